/*
 * Runs a game in which words are spelled from letter tiles. The constructor calls start, which
 * offers a saved game or goes through getReady to the first word, and dealWord lays out the screen
 * for each word. Typed letters go into `tray`, and once they spell rules.guessing_word, showNext
 * scores the word and either moves on or waits for the Next button, counting a level's bonus
 * through finishLevel. Score, hints and time live in `rules`, and the show methods redraw from it.
 * Quitting and running out of time both end in gameOver.
 */
#include "search/g15/play.h"

#include "common/text.h"
#include "kit/resume_page.h"
#include "kit/time_text.h"
#include "search/g15/shell.h"
#include "ui/effects.h"

namespace verbolina::g15 {
namespace {

constexpr Sound ClickSoundWS{"ClickSoundWS", Tune::click};
constexpr Sound SuccessSound{"SuccessSound", Tune::success};
constexpr Sound JokerSound2{"JokerSound2", Tune::joker};
constexpr Sound BonusSound{"BonusSound", Tune::bonus};
constexpr Sound Tick{"Tick", Tune::tick};

constexpr Rect topicPanel = layout::band(134, 120);
// Centred on the panel's lower edge at 254, so its height of 34 reaches from 237 to 271, clear of
// the word line at 280.
constexpr Rect ribbonPlace = Rect::around({topicPanel.centre().x, topicPanel.bottom()}, 180, 34);
constexpr Rect wordLine = layout::band(280, 44);
// Clear of the Next button, so that a double tap on that one spends no hint or skip.
constexpr Rect helperRow = layout::band(540, 68);
// Shares its place with the hint and skip buttons, which showNext hides before a ribbon appears
// here.
constexpr Rect rewardPlace = helperRow.inset(30, 12);

std::string costText(int points) { return "−" + counted(points, pointsNoun); }

}  // namespace

// Mode and difficulty count from 1 in the shell and from 0 in the tables.
game_wsa_WH_25::game_wsa_WH_25(G15Shell& shell, Clip& btnMute)
    : shell(shell),
      btnMute(btnMute),
      rules(modes[shell.gameMode - 1], difficulties[shell.diff() - 1], shell.services.random),
      slot(shell, rules.mode, shell.diff()) {
  defineScreen("game", [this] { dealWord(); });
  definePassage("next", "game");
  start();
}

void game_wsa_WH_25::start() {
  // Hidden through the offer and the get-ready page; dealWord shows it again.
  btnMute.setVisible(false);
  const std::optional<Progress> saved = slot.load();
  saved ? askToContinue(*saved) : getReady();
}

void game_wsa_WH_25::askToContinue(Progress saved) {
  Clip& loadDialog = add<ResumePage>(
      "loadDialog", shell.info, modeLook(shell.gameMode),
      std::vector<Stat>{
          {"tf_savedLevel", rules.mode.levels ? "LEVEL" : "SLOVA", std::to_string(saved.uroven)},
          {"tf_savedScore", "SKÓRE", std::to_string(saved.score)}});
  ResumePage::addContinue(loadDialog, "btn1").onDown([this, saved] { loadGame(saved); });
  ResumePage::addNewGame(loadDialog, "btn2").onDown([this] { newGame(); });
}

void game_wsa_WH_25::loadGame(Progress saved) {
  // The saved progress goes into `rules` before the first deal, which getReady sets going a second
  // later.
  rules.resume(saved);
  getReady();
}

void game_wsa_WH_25::newGame() {
  // `rules` still stands as the constructor made it, so dropping the save is enough to begin
  // afresh.
  slot.erase();
  getReady();
}

void game_wsa_WH_25::getReady() {
  // Takes away the offer to continue, if there was one.
  removeChildren();
  const ButtonLook& mode = modeLook(shell.gameMode);
  Clip& cc = add("cc", layout::band(230, 210));
  pop(cc.add<Glyph>("", {0, 0, cc.width(), 72}, {mode.icon, mode.color}));
  addTileTitle(cc, "", {0, 92, cc.width(), 56}, "PŘIPRAV SE", shell.info.accent);
  addCaption(cc, "", {0, 164, cc.width(), 22}, mode.note);
  after(1000, [this] { gotoScreen("game"); });
}

void game_wsa_WH_25::dealWord() {
  // Comes first, because the topic, the stage and the tiles below are read from `rules` for the
  // word just dealt.
  rules.deal();
  btnMute.setVisible(true);
  addScores();
  addButtons();
  addHelpers();

  row.emplace(*this, rules.guessing_word, [this](int tile) { typeLetter(tile); });
  // The tray's setup comes from the row, so the row has to be built before it.
  tray.emplace(row->traySetup(rules.mode.levels ? 20 : 200, [this] { shell.playSound(ClickSoundWS); }));
  tray->shuffle(shell.services.random);
  tray->eraseWord();

  if (!rules.mode.levels) shell.playSound(JokerSound2);
  // A mode without a clock starts no timer here, so countdown does not end its game.
  if (rules.mode.clock) tm = every(1000, [this] { countdown(); });
}

void game_wsa_WH_25::addScores() {
  tf_limit =
      &addCounter(*this, "tf_limit", layout::topMiddle, shell.getRelax() ? Icon::spa : Icon::timer).field;
  showClock();

  addPanel(*this, layout::band(72, 54));
  add<TextField>("tf_found", {32, 72, 120, 54},
                 {.text = numbered("L:", rules.stage()), .size = 22, .align = Align::left});
  addCaption(*this, "", {203, 72, 56, 54}, "SKÓRE", Align::left);
  tf_score = &add<TextField>("tf_score", {258, 72, 100, 54},
                             {std::to_string(rules.score), 28, palette::yellow, Font::bold, Align::left});

  addTopic(*this, topicPanel, rules.deck.topic().title);
  tf_current = &add<TextField>("tf_current", wordLine, {.size = 28});
  // Modes without levels get a banner instead and leave `mcTodo` unset, so code that uses it must
  // be reached in modes with levels only.
  if (rules.mode.levels)
    mcTodo = &add<Ribbon>("mcTodo", ribbonPlace, palette::blue, numbered("ZBÝVÁ SLOV: ", rules.target),
                          "tf_target");
  else
    add<G15LevelBanner>("mcLevel", ribbonPlace, rules.stage());
}

void game_wsa_WH_25::addButtons() {
  addExit(
      *this, "btnQuit", [this] { gameOver(); }, Icon::flag);
  // With helpers, the shuffle button takes the other half of the bottom row; without them this one
  // fills it.
  btnErase =
      &add<Button>("btnErase", rules.difficulty.helpers ? layout::cell(layout::bottom, 0, 2) : layout::bottom,
                   {"SMAZAT", Icon::backspace});
  btnErase->onDown([this] { erase(); });
  // Covers the same row as erase and shuffle, so it stays hidden until showNext has cleared them
  // away.
  btnNext = &add<Button>("btnNext", layout::bottom, {"DÁL", Icon::arrow_forward});
  btnNext->setFaces({{Icon::arrow_forward, palette::green}, {Icon::hourglass_bottom}}).setVisible(false);
  // State 2 shows the hourglass while the bonus is counted, and a tap then does nothing.
  btnNext->onDown([this] {
    if (btnNext->state() == 1) gotoScreen("next");
  });
}

void game_wsa_WH_25::addHelpers() {
  // The helper buttons are built even at a difficulty that hides them, so that showNext can
  // address all of them without a check.
  btnShuffle = &add<Button>("btnShuffle", layout::cell(layout::bottom, 1, 2), {"ZAMÍCHAT", Icon::shuffle});
  btnShuffle->setVisible(rules.difficulty.helpers).onDown([this] { shuffle(); });

  btnHint = &add<Button>("btnHint", layout::cell(helperRow, 0, 2),
                         {"POMOC", Icon::lightbulb, palette::yellow, costText(hintCost), 16});
  btnHint->onDown([this] { useHint(); });
  showHints();

  btnSkip = &add<Button>("btnSkip", layout::cell(helperRow, 1, 2),
                         {"PŘESKOČIT", Icon::skip_next, palette::quiet, costText(skipCost), 16});
  btnSkip->setVisible(rules.difficulty.helpers && rules.skips > 0).onDown([this] { nextWord(); });
  // The skips left, light enough to read beside the cost on the quiet button.
  for (int life = 1; life <= rules.skips; ++life)
    btnSkip->add<Glyph>(numbered("life", life), {112 + 12.0 * life, 37, 12, 12},
                        {Icon::favorite, palette::coral.mixed(palette::white, 0.3)});
}

void game_wsa_WH_25::typeLetter(int tile) {
  // While `rules.allow` is false, a tap neither sounds nor reaches the tray.
  if (!rules.allow) return;
  shell.playSound(ClickSoundWS);
  tray->typeLetter(tile);
  showWord();
  // Compared after each letter, so the word is accepted the moment it is complete, with no button
  // to confirm it.
  if (tray->word() == rules.guessing_word) showNext();
}

void game_wsa_WH_25::erase() {
  shell.playSound(ClickSoundWS);
  // Read before eraseWord, while the tray still holds what was typed.
  if (!tray->poradi().empty()) shell.playSound(ClickSoundWS);
  tray->eraseWord();
  showWord();
}

void game_wsa_WH_25::shuffle() {
  tray->shuffle(shell.services.random);
  shell.playSound(ClickSoundWS);
  rules.payShuffle();
  showScore();
}

void game_wsa_WH_25::useHint() {
  const std::optional<int> revealed = rules.useHint();
  // With no hint to be had, nothing sounds and nothing is redrawn.
  if (!revealed) return;
  shell.playSound(ClickSoundWS);
  row->showHint(*revealed);
  showHints();
  showScore();
}

void game_wsa_WH_25::nextWord() {
  rules.skip();
  // Saved after skip(), so that the save is taken with the skip already spent.
  saveGame();
  gotoScreen("next");
}

void game_wsa_WH_25::showWord() {
  const std::string word = tray->word();
  // Wrong means full length and still different. For a five-letter word, three letters stay white,
  // while five that do not match turn coral and shake.
  const bool wrong = word != rules.guessing_word && letterCount(word) == letterCount(rules.guessing_word);
  tf_current->setText(word);
  tf_current->setColor(wrong ? palette::coral : palette::white);
  if (wrong) shake(*tf_current);
}

void game_wsa_WH_25::showHints() {
  btnHint->setLabel(numbered("POMOC (", rules.maxHints) + ")");
  // Hidden once the last hint is spent, and from the start at a difficulty without helpers.
  btnHint->setVisible(rules.difficulty.helpers && rules.maxHints > 0);
}

void game_wsa_WH_25::showScore() {
  tf_score->setText(rules.score);
  pop(*tf_score);
}

void game_wsa_WH_25::showClock() {
  tf_limit->setText(shell.getRelax() ? "RELAX" : convertToHHMMSS(rules.limit));
}

void game_wsa_WH_25::showNext() {
  shell.playSound(SuccessSound, 2);
  tm.stop();
  // Copied now, because the next deal replaces guessing_word while the floating text below still
  // needs the old one.
  const std::string solved = rules.guessing_word;
  const int points = rules.solve();
  // Within a level the next word comes at once. Score and floating text follow the change of
  // screen, so that they belong to the new one.
  if (rules.mode.levels && !rules.levelDone()) {
    gotoScreen("next");
    showScore();
    floatText(*this, "", wordLine.centre() + Point{0, 14}, solved + numbered(" +", points));
    return;
  }

  // From here on the solved word stays until Next is tapped: at the end of a level, or after each
  // word in a mode without levels.
  showScore();
  row->celebrate();
  // Next takes the place of erase and shuffle, and the reward ribbon that of hint and skip.
  for (Button* button : {btnErase, btnShuffle, btnHint, btnSkip}) button->setVisible(false);
  btnNext->setVisible(true);
  tf_current->setText("SUPER!");
  tf_current->setColor(palette::green);
  // A finished level is saved in allowNext instead, once its bonus has been counted.
  if (rules.levelDone()) return finishLevel();
  pop(add<Ribbon>("mcPoints", rewardPlace, palette::panel, "+" + counted(points, pointsNoun)));
  saveGame();
}

void game_wsa_WH_25::finishLevel() {
  shell.playSound(JokerSound2);
  mcTodo->setVisible(false);
  rules.nextLevel();
  // Without a bonus there is nothing to count, so Next opens at once. Otherwise it waits in state
  // 2 until the count is over.
  if (!rules.earnsBonus()) return allowNext();
  mcBonus = &add<Ribbon>("mcBonus", rewardPlace, palette::panel, "");
  btnNext->setState(2);
  tmBonus = every(40, [this] { countBonus(); });
}

void game_wsa_WH_25::countBonus() {
  // The last step is drawn like the others before allowNext runs, since its points are already in
  // `rules`.
  const bool more = rules.countBonus();
  shell.playSound(BonusSound);
  mcBonus->tf.setText(numbered("BONUSOVÉ BODY: +", rules.bonus));
  showScore();
  showClock();
  if (!more) allowNext();
}

void game_wsa_WH_25::allowNext() {
  tmBonus.stop();
  // Comes before the save, so that the save is taken from rules that are ready for the next level.
  rules.levelReady();
  btnNext->setState(1);
  saveGame();
}

void game_wsa_WH_25::countdown() {
  constexpr int tickingSeconds = 5;
  // Runs before the sound and the redraw, so both go by the new limit. From 5 seconds down, a tick
  // is heard.
  const bool timeUp = rules.countdown();
  if (rules.limit <= tickingSeconds) shell.playSound(Tick);
  showClock();
  if (timeUp) gameOver();
}

void game_wsa_WH_25::gameOver() {
  // If take gives nothing, 0 is earned. keepHanded follows it, so the slot records the state after
  // this hand-over, before the shell finishes the game.
  const int earned = rules.handOff.take(rules.score).value_or(0);
  slot.keepHanded(rules.handOff.handed());
  shell.finish(rules.score, earned);
}

}  // namespace verbolina::g15
