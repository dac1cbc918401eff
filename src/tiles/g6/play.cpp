/*
 * Runs one game: it turns touches into calls on Rules and then brings the clips into line with
 * what Rules holds. A touch on a coloured block takes its group, a touch on a letter tile adds it
 * to rules.a_letters, and the submit button trades those tiles for points and new blocks. `limit`
 * counts down by words or by seconds, and at 0 the shell is told to leave the game screen.
 */
#include "tiles/g6/play.h"

#include <algorithm>

#include "kit/time_text.h"
#include "tiles/g6/panels.h"
#include "tiles/g6/shell.h"
#include "ui/effects.h"

namespace verbolina::g6 {
namespace {

constexpr Sound secSound{"secSound", Tune::tick};
constexpr Sound tick{"tick", Tune::success};
constexpr Sound Stone{"Stone", Tune::place};

constexpr Rect wordPanel = layout::band(110, 56);
constexpr Rect noticeRow = layout::band(552, 56);
constexpr Point offScreen{2000, 0};
constexpr int warningSeconds = 5;

}  // namespace

// Modes count from 1, and at() throws on a number outside `modes`. showWord() comes last because
// it uses the board, the displays and the buttons made before it.
Play::Play(G6Shell& shell, Rules& rules, bool withHint)
    : shell(shell), rules(rules), mode(modes.at(shell.gameMode - 1)), limit(mode.amount) {
  addDisplays();
  addButtons();
  addLimit();
  joker = &shell.add<G6JokerIndicator>("joker", noticeRow, rules.jokers);
  if (withHint) mcHelp = shell.add<Hint>("mcHelp", noticeRow);
  board = &shell.add<Board>("blocks", rules, [this](Slot slot, Point touch) { clickBlock(slot, touch); });
  explosions = &shell.add<Explosions>("", shell.services.random);

  mcCurr = &shell.add("mcCurr", {0, 0, 64, 36}).moveTo(offScreen);
  mcCurr->add<Box>("", mcCurr->area(), {palette::ink, 18});
  tf_floating = &mcCurr->add<TextField>("tf_score", mcCurr->area().inset(8, 0), {"", 24, palette::yellow});
  showWord();
}

void Play::addDisplays() {
  tf_score = &shell.add<TextField>("tf_score", {110, 66, 170, 40}, {"0", 32, palette::yellow});
  addPanel(shell, wordPanel);
  tf_word = &shell.add<TextField>("tf_word", wordPanel.inset(70, 0), {.size = 28});
  mcScore = &shell.add("mcScore", {wordPanel.right() - 68, wordPanel.y, 54, wordPanel.height});
  tf_wordscore = &mcScore->add<TextField>("tf_wordscore", mcScore->area(),
                                          {"", 22, palette::green, Font::bold, Align::right});
}

void Play::addButtons() {
  const Rect row = layout::bottom;
  // Two buttons 64 wide, each followed by a gap of 8, take 2 × 72 = 144; the submit button gets
  // the rest of the row.
  const Rect eraser{row.x, row.y, 64, row.height}, submit{row.x + 144, row.y, row.width - 144, row.height};
  // These two places stay marked while their buttons are away.
  addPanel(shell, eraser.inset(1)).add<Glyph>("", {17, 15, 28, 28}, {Icon::close, palette::quiet});

  btnErase = &shell.add("btnErase", eraser);
  btnErase->add<Button>("btnErase", btnErase->area(), {.icon = Icon::close}).onDown([this] { erase(); });
  shell.add<Button>("btnEraseLetter", eraser.moved(72, 0), {.icon = Icon::backspace}).onDown([this] {
    eraseLetter();
  });
  btnSub = &shell.add<SubmitButton>("btnSub", submit, "SLOŽ SLOVO\nO 3 AŽ 10 PÍSMENECH");
  btnSub->onDown([this] { removeLetters(); });
}

void Play::addLimit() {
  const bool timed = mode.limit == Mode::Limit::seconds;
  const Counter counter =
      addCounter(shell, "tf_time", layout::topMiddle, timed ? Icon::timer : Icon::spellcheck, "cc");
  counter.setVisible(mode.limit != Mode::Limit::none);
  if (mode.limit == Mode::Limit::none) addHeading(shell, modeChoice(shell.gameMode).title);
  // Without a limit the counter is hidden, but its field is still kept, as showLimit() writes to
  // it in that mode too.
  tf_time = &counter.field;
  showLimit();
  if (timed) shell.every(1000, [this] { clock(); });
}

// Taking a group sets checkColumns, and the search for further groups follows at once unless
// moveBlocks() returns true. In that case the flag stays up, and a later touch on a coloured block
// makes the search.
void Play::clickBlock(Slot slot, Point touch) {
  if (rules.at(slot).taken()) return chooseLetter(slot);
  findAndRemoveMatches(slot, touch);
  if (board->moveBlocks() || !checkColumns) return;
  checkColumns = false;
  rules.checkForGameOver();
  showJoker();
}

void Play::findAndRemoveMatches(Slot slot, Point touch) {
  // The group is read before take(), which turns its blocks into letter tiles that testBlock() no
  // longer follows.
  const std::vector<Slot> group = rules.testBlock(slot);
  if (const int points = rules.take(group); points > 0) {
    for (const Slot member : group) board->at(member).reveal(rules.at(member).letter);
    joker->setJokers(rules.jokers);
    addScore(points, touch - Point{0, 20 * boardScale});
    tf_wordscore->setText(points);
    // The group's points fade out in the place of the word's value, which showValue() then brings
    // back.
    mcScore->setAlpha(1).tween({.alpha = 0}, 1000, Ease::linear, [this] { showValue(); });
    checkColumns = true;
  } else {
    if (rules.jokers == 0) joker->nojokers();
    for (const Slot member : group) board->at(member).shake();
  }
  if (group.size() >= smallestGroup)
    shell.playSound(clickSound);
  else
    shell.playSound(secSound, 2);
}

void Play::chooseLetter(Slot slot) {
  // A full choice ignores the touch without a sound; a tile already chosen only clicks, so no tile
  // counts twice in a word.
  if (rules.a_letters.size() == longestChoice) return;
  shell.playSound(clickSound);
  if (rules.isChosen(slot)) return;
  rules.a_letters.push_back(slot);
  showWord();
}

void Play::eraseLetter() {
  if (rules.a_letters.empty()) return;
  shell.playSound(clickSound);
  rules.a_letters.pop_back();
  showWord();
}

void Play::erase() {
  shell.playSound(clickSound);
  rules.a_letters.clear();
  showWord();
}

void Play::removeLetters() {
  shell.playSound(tick, 2);
  shell.playSound(Stone);
  // Score, place and looks are read first, since rules.removeLetters() clears the choice and
  // replaces the tiles. a_letters must not be empty here, as back() is read.
  const int points = rules.wordScore();
  const Point last = board->at(rules.a_letters.back()).stageBox().origin();
  for (const Slot tile : rules.a_letters)
    explosions->explode(board->at(tile).stageBox(), letterLook(rules.at(tile).letter));

  for (const Refill& change : rules.removeLetters()) board->refill(change);
  board->moveBlocks();
  // Rules::removeLetters() has already searched the new board, so a search still due from an
  // earlier group is dropped.
  checkColumns = false;
  showJoker();
  addScore(points, last + Point{20, -20} * boardScale);
  showWord();

  if (mode.limit != Mode::Limit::words) return;
  --limit;
  showLimit();
  if (limit == 0) shell.exitMenu();
}

void Play::clock() {
  --limit;
  showLimit();
  // Sounds with 5, 4, 3, 2, 1 and 0 seconds left.
  if (limit <= warningSeconds) shell.playSound(secSound, 2);
  if (limit == 0) shell.exitMenu();
}

// Has to follow a change of a_letters: the marks on the board, the word, its value and the buttons
// are all set from it here.
void Play::showWord() {
  board->showChosen(rules);
  tf_word->setText(rules.word());
  showValue();
  btnErase->setVisible(!rules.a_letters.empty());
  btnSub->offer(rules.checkWord());
}

void Play::showValue() {
  // A fade of group points may still be running; it is stopped so that the word's value stays
  // visible.
  mcScore->setAlpha(1).stopTweens();
  tf_wordscore->setText(rules.a_letters.empty() ? "" : std::to_string(rules.wordScore()));
}

void Play::showLimit() {
  tf_time->setText(mode.limit == Mode::Limit::seconds ? convertToHHMMSS(limit) : std::to_string(limit));
}

void Play::showJoker() {
  // The hint lies over the indicator.
  if (rules.jokerOffered && mcHelp) mcHelp->closeH();
  joker->offer(rules.jokerOffered);
}

void Play::addScore(int points, Point from) {
  tf_score->setText(rules.score());
  pop(*tf_score);
  if (!shell.scoringEffect()) return;
  tf_floating->setText(points);
  // Over an outer column it rises beside the touch rather than crossing the margin.
  const double half = mcCurr->width() / 2 + layout::margin;
  // The clip is 64 wide, so its centre keeps at least 32 plus the margin from either edge.
  mcCurr->centreOn({std::clamp(from.x, half, stageArea.width - half), from.y});
  mcCurr->glideTo(mcCurr->position() - Point{0, 75 * boardScale}, 750, Ease::linear, [this] { hideScore(); });
}

void Play::hideScore() { mcCurr->moveTo(offScreen); }

}  // namespace verbolina::g6
