/*
 * Runs a game on six columns of letter blocks without drawing anything. start() stacks a Position
 * into the columns, choose() gathers blocks in `pushed`, and moveDown() turns a valid word into
 * points, takes its blocks out, refills and ends the turn. addRow() puts a block on top of its
 * column, so a block's index in the column is also the number of blocks beneath it.
 */
#include "tiles/g2/rules.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::g2 {
namespace {

constexpr int gameSeconds = 90, gameWords = 10;
constexpr int wordsToSpeedUp = 5, speedUpMs = 150, fastestRowMs = 5000;

}  // namespace

Position deal(const Mode& mode, Random& random) {
  Position position;
  for (auto& column : position.letters)
    for (int i = 0; i < mode.startBlocks; ++i) column.push_back(getLetteren(random));
  return position;
}

// The arguments are kept by reference and must outlive this object. A mode without a limit gets
// gameWords too, but endTurn() never lowers it.
Rules::Rules(const Mode& mode, const WordList& words, Random& random)
    : mode(mode),
      limit(mode.limit == Limit::seconds ? gameSeconds : gameWords),
      words(words),
      random(random) {}

// Adds to the columns without emptying them first, so it expects a new Rules.
void Rules::start(const Position& position) {
  score = position.score;
  for (int column = 0; column < columnCount; ++column)
    for (const Letter& letter : position.letters[column]) addRow(column, letter);
}

Position Rules::position() const {
  Position position{.score = score};
  for (int column = 0; column < columnCount; ++column)
    for (const Block& block : columns[column]) position.letters[column].push_back(block.letter);
  return position;
}

bool Rules::choose(const Block& block) {
  if (chosen(block)) return eraseSingle(block);
  if (pushed.size() == longestWord) return false;
  pushed.push_back(block);
  return true;
}

// back() needs a word that is not empty; choose() sees to that by asking chosen() first.
bool Rules::eraseSingle(const Block& block) { return block == pushed.back() && eraseLast(); }

bool Rules::eraseLast() {
  if (pushed.empty()) return false;
  pushed.pop_back();
  return true;
}

// The id takes part in the comparison, so two blocks with the same letter stay distinct.
bool Rules::chosen(const Block& block) const {
  return std::find(pushed.begin(), pushed.end(), block) != pushed.end();
}

std::string Rules::word() const {
  std::string text;
  for (const Block& block : pushed) text += block.letter;
  return text;
}

// Letters worth 1, 2 and 3 give (1 + 2 + 3) * 3 = 18; an empty word gives 0.
int Rules::currentScore() const {
  int value = 0;
  for (const Block& block : pushed) value += getPointsen(block.letter);
  return value * static_cast<int>(pushed.size());
}

bool Rules::checkWord() const { return verbolina::checkWord(words, word()); }

std::optional<Scored> Rules::moveDown() {
  if (!checkWord()) return std::nullopt;
  // Copied while `pushed` is whole. moveBlocks() and word() read it as well, so it is cleared only
  // after them.
  Scored scored{pushed, currentScore()};
  const std::vector<int> touched = moveBlocks();
  // Must come before refill(), which may put blocks back. The bonus counts in `score` but not in
  // the player's own score.
  scored.clearedBoard = columns == Columns{};
  score += scored.points + (scored.clearedBoard ? clearBonus : 0);
  playerScores[currentPlayer - 1] += scored.points;
  foundWords.addWord(word(), scored.points);
  pushed.clear();

  refill(touched, static_cast<int>(scored.removed.size()));
  scored.spedUp = mode.refill == Refill::timedRows && speedUp();
  endTurn();
  return scored;
}

std::vector<int> Rules::moveBlocks() {
  std::vector<int> touched;
  for (int column = 0; column < columnCount; ++column)
    if (std::erase_if(columns[column], [this](const Block& block) { return chosen(block); }) > 0)
      touched.push_back(column);
  return touched;
}

void Rules::refill(const std::vector<int>& touched, int letters) {
  const auto scatter = [this](int blocks) {
    while (blocks-- > 0) addRow(random.below(columnCount));
  };
  switch (mode.refill) {
    case Refill::nothing:
    case Refill::timedRows: return;
    case Refill::row: return addLine();
    case Refill::asMany: return scatter(letters);
    case Refill::oneMore:
      for (const int column : touched) addRow(column);
      // Five letters from three columns bring 3 blocks here and 5 - 3 + 1 = 3 at random, six in
      // all.
      return scatter(letters - static_cast<int>(touched.size()) + 1);
    case Refill::touchedAndTwo:
      for (const int column : touched) addRow(column);
      std::array order{0, 1, 2, 3, 4, 5};
      // Taking the first two of a shuffled list gives two different columns.
      random.randomSort(order);
      addRow(order[0]);
      addRow(order[1]);
  }
}

bool Rules::speedUp() {
  if (++count < wordsToSpeedUp) return false;
  count = 0;
  // From 10000 ms, 33 speed-ups lead to 5050, and the next stops at 5000 instead of 4900.
  rowMs = std::max(rowMs - speedUpMs, fastestRowMs);
  return true;
}

void Rules::endTurn() {
  if (mode.duel()) currentPlayer = 3 - currentPlayer;
  // A duel's round is over when the turn returns to player 1, so both players get equally many
  // words.
  if (mode.limit == Limit::words || (mode.duel() && currentPlayer == 1)) --limit;
}

void Rules::addLine() {
  for (int column = 0; column < columnCount; ++column) addRow(column);
}

bool Rules::plused() {
  addLine();
  // With plusRows 2 the first call gives true and the second false. The row is added in either
  // case.
  return ++plusCount < mode.plusRows;
}

bool Rules::tick() { return --limit == 0; }

void Rules::addRow(int column, Letter letter) { columns[column].push_back({nextId++, std::move(letter)}); }

bool Rules::touchesTop(const Block& block) const {
  return std::any_of(columns.begin(), columns.end(), [&](const auto& column) {
    const auto place = std::find(column.begin(), column.end(), block);
    // Index 9 is the tenth block, the first above the line.
    return place != column.end() && place - column.begin() >= columnHeight;
  });
}

bool Rules::overflows() const {
  return std::any_of(columns.begin(), columns.end(),
                     [](const auto& column) { return column.size() > columnHeight; });
}

}  // namespace verbolina::g2
