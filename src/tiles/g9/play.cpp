/*
 * Runs one game on screen: a fixed rack of letters, a row of slots for the word, and the clock.
 * The constructor builds everything, but input is connected only in initGame(), once the starting
 * countdown is over. Tile presses go to the tray, which calls back when a tile joins or leaves the
 * word, and showWord() then asks the rules for a verdict and updates the display. Submitting takes
 * its points from the rules and clears the row, and the end of the game hands score and words to
 * the shell.
 */
#include "tiles/g9/play.h"

#include "tiles/g9/shell.h"
#include "ui/effects.h"

namespace verbolina::g9 {
namespace {

constexpr Sound ClickSound{"ClickSound", Tune::click};
constexpr Sound EraseSound{"EraseSound", Tune::erase};
constexpr Sound CorrectSound{"CorrectSound", Tune::success};
constexpr Sound Tick{"Tick", Tune::tick};
constexpr Sound Ding{"Ding", Tune::ding};

constexpr Rect wordPanel = layout::band(134, 112);
constexpr Rect rackArea = layout::band(318, 282);
// Eight tiles fit between the margins only this close, if each is to be a finger's width.
constexpr double slotGap = 0.5;
constexpr Rect slotRow{layout::margin, 150, layout::contentWidth, 47};
constexpr double dimmed = 0.5;

}  // namespace

// The group must be 1, 2 or 3, as it indexes both arrays without a check.
TileLook groupLook(const Letter& letter, int group) {
  constexpr Color colors[] = {palette::yellow, palette::blue, palette::pink};
  constexpr Mark marks[] = {Mark::dot, Mark::star, Mark::square};
  return {.letter = letter, .color = colors[group - 1], .mark = marks[group - 1], .valueName = "tf_points"};
}

Rect rackPlace(Rect rack, int index) {
  constexpr double gap = 9;
  const int row = index < 4 ? 0 : index < 7 ? 1 : 2;
  // Rows begin at index 0, 4 and 7, but 3.5 per row also centres the short one: index 4 lands in
  // column 4 - 3.5 = 0.5, index 7 in 7 - 7 = 0 and index 10 in 3.
  const double column = index - row * 3.5;
  const double width = (rack.width - 3 * gap) / 4, height = (rack.height - 2 * gap) / 3;
  return {rack.x + column * (width + gap), rack.y + row * (height + gap), width, height};
}

G9StartCountdown::G9StartCountdown(Rect box, Action submit, Action clear)
    : Countdown(box),
      cc(add<Button>("cc", area(), {"PLATÍ! KLEPNI A POTVRĎ", Icon::check_circle, palette::mint})),
      ccc(add<Button>("ccc", area(), {"UŽ BYLO, KLEPNI A SMAŽ", Icon::history, palette::coral})) {
  cc.onDown(std::move(submit));
  ccc.onDown(std::move(clear));
  prompt(Verdict::invalid);
}

// At most one of the two buttons shows, and an invalid word hides both. The state is then read
// back from what is visible.
void G9StartCountdown::prompt(Verdict verdict) {
  cc.setVisible(verdict == Verdict::fresh);
  ccc.setVisible(verdict == Verdict::repeated);
  setState(cc.visible() ? 4 : ccc.visible() ? 3 : 1);
}

// The order matters: the rules deal the letters before the tiles are made from them, and the
// fields, buttons and tray must exist before initGame() attaches handlers that use them. Leaving
// is possible during the countdown too.
game5_17::game5_17(G9Shell& shell)
    : shell(shell), rules{shell.services.words, randomletters(shell.services.random)} {
  addExit(
      *this, "btnExit", [this] { gameOver(); }, Icon::flag);
  shell.setMute(*this);
  addScores();
  addButtons();
  mcStart = &add<G9StartCountdown>(
      "mcStart", layout::band(256, 52), [this] { submitWord(); }, [this] { erase(); });

  addTray();
  mcStart->play(
      {0, 700, 1400, 2100}, [&shell] { shell.playSound(Tick); }, [this] { initGame(); });
}

void game5_17::addTray() {
  // Makes the tray's callback for a tile that joined or left: the two differ only in their sound.
  // The erase mark is hidden because the tile has moved from under it, and the word is judged
  // afresh.
  const auto changed = [this](const Sound& sound) {
    return [this, sound](int tile) {
      shell.playSound(sound);
      marks[tile]->show(false);
      showWord();
    };
  };
  const std::vector<Point> slots = addSlots();
  tiles = addTiles();
  tray.emplace(
      TileTray::Setup{.tiles = tiles,
                      .slots = slots,
                      .slotScale = layout::cell(slotRow, 0, slotCount, slotGap).width / tiles[0]->width(),
                      .joined = changed(ClickSound),
                      .left = changed(EraseSound),
                      .passed = [this] { shell.playSound(EraseSound); }});
}

void game5_17::addScores() {
  const Counter clock = addCounter(*this, "tf_limit", layout::topMiddle, Icon::timer, "tt");
  tf_limit = &clock.field;
  tf_limit->setText(rules.limit);
  // In relax mode the clock is hidden, not left out, because submitWord() writes to tf_limit in
  // both modes.
  clock.setVisible(!shell.getRelax());
  if (shell.getRelax()) addHeading(*this, "RELAX").setColor(shell.ink());

  addPanel(*this, layout::band(72, 54));
  addCaption(*this, "", {32, 72, 56, 54}, "SLOVA", Align::left);
  tf_found = &add<TextField>("tf_found", {86, 72, 60, 54}, {.text = "0", .size = 22, .align = Align::left});
  addCaption(*this, "", {203, 72, 56, 54}, "SKÓRE", Align::left);
  tf_score =
      &add<TextField>("tf_score", {258, 72, 100, 54}, {"0", 28, palette::yellow, Font::bold, Align::left});

  addPanel(*this, wordPanel);
  tf_combo =
      &add<TextField>("tf_combo", {32, 206, 120, 32}, {"", 20, palette::yellow, Font::bold, Align::left});
  tf_current =
      &add<TextField>("tf_current", {238, 206, 120, 32}, {"", 20, palette::green, Font::bold, Align::right});
}

std::vector<Point> game5_17::addSlots() {
  std::vector<Point> slots;
  for (int i = 0; i < slotCount; ++i) {
    const Rect slot = layout::cell(slotRow, i, slotCount, slotGap);
    slots.push_back(add<Box>(numbered("w", i + 1), slot.inset(1), {palette::background, 10}).centre());
  }
  return slots;
}

std::vector<Tile*> game5_17::addTiles() {
  for (int i = 0; i < tileCount; ++i)
    add<Box>("", rackPlace(rackArea, i).inset(3), {palette::quiet.faded(0.25), 16});
  std::vector<Tile*> rack;
  for (int i = 0; i < tileCount; ++i) {
    Tile& tile =
        add<Tile>(numbered("L", i + 1), rackPlace(rackArea, i), groupLook(rules.letters[i], groups[i]));
    tile.setValue(getPoints(rules.letters[i]));
    tile.valueField.setVisible(false);  // this game shows only the value of the whole word
    // Pushed in the same order as the tiles, so marks[i] belongs to tiles[i] and one index serves
    // both.
    marks.push_back(&tile.add<EraseMark>("mcX", {tile.width() - 34, 2, 32, 32}, palette::ink));
    rack.push_back(&tile);
  }
  return rack;
}

void game5_17::addButtons() {
  const Rect row = layout::bottom;
  btnErase = &add<Button>("btnErase", {row.x, row.y, 64, row.height}, {.icon = Icon::close});
  btnShuffle = &add<Button>("btnShuffle", {row.x + 72, row.y, 64, row.height}, {.icon = Icon::shuffle});
  // Takes what the two buttons of 64 and their gaps of 8 leave: 2 × (64 + 8) = 144.
  mcTick = &add<SubmitButton>("mcTick", Rect{row.x + 144, row.y, row.width - 144, row.height});
  // Looks disabled until initGame() gives it a handler and full opacity.
  btnShuffle->setAlpha(dimmed);
}

void game5_17::initGame() {
  for (int i = 0; i < tileCount; ++i) {
    tiles[i]->onDown([this, i] { tray->typeLetter(i); });
    tiles[i]->onOver([this, i] { showX(i); }).onOut([this, i] { removeX(i); });
  }
  btnErase->onDown([this] { erase(); });
  btnShuffle->setAlpha(1).onDown([this] { tray->shuffle(shell.services.random); });
  mcTick->onDown([this] { submitWord(); });
  // Without this timer nothing lowers the limit, so a relax game lasts until the player leaves.
  if (!shell.getRelax()) every(1000, [this] { countdown(); });
  shell.playSound(Ding);
}

// Only a tile in the word can be taken out of it.
void game5_17::showX(int tile) {
  // A tile counts as in the word when its centre is level with the slot row. The small tolerance
  // absorbs rounding from scaling and moving.
  marks[tile]->show(std::abs(tiles[tile]->centre().y - slotRow.centre().y) < 0.01);
}

void game5_17::removeX(int tile) { marks[tile]->show(false); }

void game5_17::showWord() {
  const Word word = tray->poradi();
  const Verdict verdict = rules.judge(word);
  // Shows the value before the multiplier, which stands beside it: +17 and 2X here become +34 when
  // the word is submitted.
  tf_current->setText(word.empty() ? "" : numbered("+", rules.wordScore(word)));
  tf_combo->setText(comboCount(word) < 2 ? "" : std::to_string(comboCount(word)) + "X");
  mcTick->offer(verdict == Verdict::fresh);
  mcStart->prompt(verdict);
}

void game5_17::submitWord() {
  const auto points = rules.submit(tray->poradi());
  // A word that isn't fresh stays in the row, untouched, for the player to change.
  if (!points) return;
  tf_score->setText(rules.score);
  tf_found->setText(rules.a_words.count());
  // Accepting a word also adds seconds, so the clock is refreshed now instead of at its next tick.
  tf_limit->setText(rules.limit);
  pop(*tf_score);
  floatText(*this, "", {wordPanel.centre().x, 222}, numbered("+", *points));
  shell.playSound(CorrectSound, 2);
  // Not erase(), which would add its own sound to the one for success.
  eraseWord();
}

void game5_17::erase() {
  // Must be asked before the row is cleared, or the sound would never play.
  if (!tray->poradi().empty()) shell.playSound(EraseSound);
  eraseWord();
}

void game5_17::eraseWord() {
  tray->eraseWord();
  for (EraseMark* mcX : marks) mcX->show(false);
  showWord();
}

void game5_17::countdown() {
  constexpr int lastSeconds = 5;
  const bool timeUp = rules.tick();
  tf_limit->setText(rules.limit);
  if (rules.limit <= lastSeconds) shell.playSound(Tick);
  if (!timeUp) return;
  // Scores a valid word still lying in the row, which has to happen before gameOver() reads the
  // score. The seconds it gains don't prolong the game, as timeUp is already decided.
  submitWord();
  gameOver();
}

// Also called straight from the exit button, in which case a word left in the row is not scored.
void game5_17::gameOver() { shell.finish(rules.score, rules.a_words); }

}  // namespace verbolina::g9
