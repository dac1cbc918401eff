/*
 * Runs one game on the shell's screen, between the rules, the board and the controls. A tapped
 * block goes to the rules and then to showWord; a submitted word goes through moveDown, which
 * brings rules, board and scores up to date in turn. Blocks and timers wait until initGame gets a
 * position, newly dealt or saved. `paused` holds back new rows and the seconds, and the ways to
 * end a game meet in finish.
 */
#include "tiles/g2/play.h"

#include "kit/dialogs.h"
#include "tiles/g2/mode_looks.h"
#include "tiles/g2/shell.h"

namespace verbolina::g2 {
namespace {

constexpr Sound eraseSound{"eraseSound", Tune::erase, 150};
constexpr Sound ExploSound{"ExploSound", Tune::explosion, 10};

constexpr Color backgrounds[] = {0x0E2C40, 0x2C1846, palette::background, 0x10332E, 0x3A1830, 0x0C0D18};
constexpr double scoreRowDrop = 51;
constexpr Rect wordPanel = layout::band(563, 48);

}  // namespace

PlayerPanel::PlayerPanel(Rect box)
    : Clip(box),
      bc(add<Box>("bc", area(), {palette::quiet, height() / 2})),
      arrow(add<Glyph>("", {8, 10, 26, 26}, {Icon::play_arrow})),
      tf(add<TextField>("tf_score", {34, 0, width() - 48, height()}, {.size = 19})) {}

void PlayerPanel::show(int player, int score, bool onTurn) {
  tf.setText(numbered(numbered("P", player) + ": ", score));
  tf.setColor(onTurn ? palette::white : palette::black);
  bc.setColor(onTurn ? 0x1E66D0 : 0x8288B0);
  bc.setState(onTurn ? 1 : 2);
  arrow.setVisible(onTurn);
}

Play::Play(G2Shell& shell, const Mode& mode)
    : shell(shell),
      rules(mode, shell.services.words, shell.services.random),
      bc(shell.add<Backdrop>("bc", palette::background)),
      board(shell.add<Board>(
          "board", rules, [this](const Block& block) { wordChanged(rules.choose(block)); },
          [this](const Block& block) { checkEnd(block); })) {
  // The controls come first because the show calls below write to them: showBackground to iconBc,
  // showScores to tf_score and tf_limit, showWord to tf_word and btnSubmit.
  addTopRow();
  addScoreRow();
  addWordRows();
  explosionHolder = &shell.add<Explosions>("explosionHolder", shell.services.random, 1);
  Board::fit(*explosionHolder);
  showBackground();
  showScores();
  showWord();
  setPoints();
  shell.overlay.playLevel();
  shell.stopSounds();

  if (const auto saved = shell.savedGames.load(mode))
    offerSavedGame(*saved);
  else
    initGame(deal(mode, shell.services.random));
}

// The board calls this once a block has landed, so the game ends with the block seen at the line
// and not while it is still in the air.
void Play::checkEnd(const Block& block) {
  if (rules.touchesTop(block)) finish();
}

void Play::addTopRow() {
  addExit(shell, "btnQuit", [this] { shell.hlavni.showExit(); });
  shell.add<Button>("btnPause", layout::topLeft(1), {.icon = Icon::pause}).onDown([this] { showDialog(); });
  iconBc = &shell.add<Button>("iconBc", layout::topRight(1), {.icon = Icon::palette});
  iconBc->onDown([this] { changeBc(); });
  shell.setMute(shell);

  const ModeLook& look = lookOf(rules.mode);
  const Counter counter = addCounter(shell, "tf_limit", layout::topMiddle, look.icon);
  counter.pill.setColor(wellColor);
  // Hidden rather than left out, since showScores writes to tf_limit whatever the mode. The mode's
  // title then takes its place.
  counter.setVisible(rules.mode.limit != Limit::none);
  tf_limit = &counter.field;
  if (!tf_limit->visible()) shell.add<TextField>("tf_mode", layout::topMiddle, {look.title, 15, look.color});
}

void Play::addScoreRow() {
  const auto addButton = [this](const char* name, int place, const ButtonLook& look, void (Play::*press)()) {
    Button& button = shell.add<Button>(name, layout::topRight(place).moved(0, scoreRowDrop), look);
    button.onDown([this, press] { (this->*press)(); });
    return &button;
  };
  const bool plus = rules.mode.plusRows > 0;
  addButton("btnExit", 0, {.icon = Icon::flag}, &Play::finish);
  btnPlus = addButton("btnPlus", 1, {.icon = Icon::add}, &Play::plused);
  // Without extra rows btnPlus is hidden and this button moves into its place. It stays hidden
  // itself until moveDown has scored a word in a mode with a slot.
  btnSave = addButton("btnSave", plus ? 2 : 1, {.icon = Icon::save}, &Play::saveExit);
  btnPlus->setVisible(plus);
  btnSave->setVisible(false);

  const Rect row{layout::margin, layout::topMiddle.y + scoreRowDrop, 306, 46};
  tf_score = &shell.add<TextField>("tf_score", {row.x + 4, row.y, 196, row.height},
                                   {"", 26, palette::yellow, Font::bold, Align::left});
  tf_score->setVisible(!rules.mode.duel());
  if (rules.mode.duel())
    for (const int player : {1, 2})
      players.push_back(&shell.add<PlayerPanel>(numbered("p", player), layout::cell(row, player - 1, 2)));
}

void Play::addWordRows() {
  shell.add<Box>("", wordPanel, {wellColor});
  tf_word = &shell.add<TextField>("tf_word", wordPanel.inset(68, 0), {.size = 27});
  tf_current =
      &shell.add<TextField>("tf_current", {wordPanel.right() - 66, wordPanel.y, 54, wordPanel.height},
                            {"", 17, palette::green, Font::bold, Align::right});

  // Two buttons of 64, each followed by a gap of 8, take up the 144.
  const Rect row = layout::bottom, wide{row.x + 144, row.y, row.width - 144, row.height};
  shell.add<Button>("btnErase", {row.x, row.y, 64, row.height}, {.icon = Icon::close}).onDown([this] {
    erase();
  });
  shell.add<Button>("btnEraseLast", {row.x + 72, row.y, 64, row.height}, {.icon = Icon::backspace})
      .onDown([this] { wordChanged(rules.eraseLast()); });
  btnSubmit = &shell.add<SubmitButton>("btnSubmit", wide, "SLOŽ SLOVO", wellColor);
  btnSubmit->onDown([this] { moveDown(); });
}

// An answer may come long after this call, so `saved` is captured by value. Refusing clears the
// stored game before a new one is dealt.
void Play::offerSavedGame(const Position& saved) {
  const auto restart = [this] {
    shell.savedGames.clear(rules.mode);
    initGame(deal(rules.mode, shell.services.random));
  };
  shell.add<ResumeDialog>(
      "dialogSave", numbered(std::string(lookOf(rules.mode).title) + ", BODY: ", saved.score),
      [this, saved] { initGame(saved); }, restart);
}

// The rules start before the board, which draws from them. The timers begin here, so none runs
// while the player is still being asked about a saved game. A tick during a pause is skipped and
// not made up later.
void Play::initGame(const Position& position) {
  rules.start(position);
  board.dropNewBlocks();
  showScores();
  bonusNotice = &shell.add<Banner>("dialogSave", layout::band(200, 96).inset(20, 0), palette::yellow);
  if (rules.mode.refill == Refill::timedRows)
    tm = every(rules.rowMs, [this] {
      if (!paused) addLine();
    });
  if (rules.mode.limit == Limit::seconds) every(1000, [this] { countdownLimit(); });
}

// A change the rules turn down gives no click and no redraw.
void Play::wordChanged(bool changed) {
  if (!changed) return;
  shell.click();
  showWord();
}

void Play::erase() {
  shell.play(eraseSound);
  rules.erase();
  showWord();
}

// The rules go first and give nothing back if no word was scored. Then moveBlocks settles the old
// tiles and dropNewBlocks makes the new ones; only after that may showWord run, as it expects a
// tile for every block.
void Play::moveDown() {
  const auto scored = rules.moveDown();
  if (!scored) return;
  board.moveBlocks(scored->removed, shell.explo ? explosionHolder : nullptr);
  board.dropNewBlocks();
  showWord();
  showScores();
  pop(*tf_score);
  floatText(shell, "", wordPanel.centre() + Point{0, 24}, numbered("+", scored->points));
  btnSave->setVisible(rules.mode.slot != 0);
  if (scored->clearedBoard) {
    // With no refill a cleared board leaves nothing to play, yet the game does not end by itself,
    // so the notice points to the flag and stays for 4 seconds.
    const bool last = rules.mode.refill == Refill::nothing;
    bonusNotice->play(numbered("ČISTÁ DESKA! +", clearBonus),
                      last ? "HRU UKONČÍŠ PRAPORKEM" : "A HRAJE SE DÁL", last ? 4000 : 1400);
  }
  if (scored->spedUp) {
    tm.setInterval(rules.rowMs);
    shell.overlay.playLevel();
  }
  shell.play(ExploSound);
  // Catches a limit that reads 0 after a word; when seconds run out, countdownLimit ends the game.
  if (rules.limit == 0) finish();
}

void Play::plused() {
  shell.play(ExploSound);
  btnPlus->setVisible(rules.plused());
  board.dropNewBlocks();
}

void Play::addLine() {
  rules.addLine();
  board.dropNewBlocks();
}

void Play::countdownLimit() {
  if (paused) return;
  const bool timeUp = rules.tick();
  tf_limit->setText(rules.limit);
  if (timeUp) finish();
}

// G2OverlayPanel::close sets `paused` back.
void Play::showDialog() {
  shell.click();
  shell.overlay.showPause();
  paused = true;
}

void Play::saveExit() {
  // The block that ends the game is already on its way down.
  if (rules.overflows()) return finish();
  shell.savedGames.saveGame(rules.mode, rules.position());
  shell.gotoScreen("menu");
}

void Play::finish() { shell.showEnd({rules.score, rules.playerScores, rules.foundWords}); }

void Play::setPoints() { board.setPoints(shell.showpoints); }

void Play::changeBc() {
  // `barva` runs from 1 to 6: 3 becomes 4, and 6 becomes 6 % 6 + 1 = 1. showBackground takes 1 off
  // for the index, so it must never be 0.
  shell.barva = shell.barva % static_cast<int>(std::size(backgrounds)) + 1;
  showBackground();
}

void Play::showWord() {
  board.showChosen();
  tf_word->setText(rules.word());
  tf_current->setText(rules.pushed.empty() ? "" : numbered("+", rules.currentScore()));
  btnSubmit->offer(rules.checkWord());
}

void Play::showScores() {
  tf_score->setText(numbered("BODY: ", rules.score));
  tf_limit->setText(rules.limit);
  // `players` is empty outside a duel, and the loop then does nothing.
  for (int i = 0; i < std::ssize(players); ++i)
    players[i]->show(i + 1, rules.playerScores[i], rules.currentPlayer == i + 1);
}

void Play::showBackground() {
  bc.setColor(backgrounds[shell.barva - 1]);
  bc.setState(shell.barva);
  iconBc->setState(shell.barva);
}

}  // namespace verbolina::g2
