#include "search/g14/rules.h"

namespace verbolina::g14 {
namespace {

struct Difficulty {
  int side;  // of the board, and the length of the longest word
  int words;
  int lettersGiven;
};

constexpr Difficulty difficulties[] = {{5, 3, 2}, {7, 4, 1}, {9, 5, 0}};

const Difficulty& difficultyOf(const ThemedLevel& theme) {
  return difficulties[static_cast<int>(theme.difficulty)];
}

search::Puzzle deal(const ThemedLevel& theme, Random& random) {
  const Difficulty& diff = difficultyOf(theme);
  return {{diff.side, diff.side, diff.words}, theme.list.distinctWords(3, diff.side), random};
}

}  // namespace

std::string Mode::progress(int level) const {
  return std::to_string(within(level)) + "/" + std::to_string(maxLevels());
}

std::optional<SavedGame> SavedGame::read(const Value& stored, Mode mode) {
  const auto pair = stored.numbers();
  if (!pair || pair->size() != 2 || pair->front() < mode.first || pair->front() >= mode.last)
    return std::nullopt;
  return SavedGame{pair->front(), pair->back()};
}

Level::Level(int number, Random& random)
    : theme(themedLevel(number)),
      puzzle(deal(theme, random)),
      hints_nr(static_cast<int>(puzzle.placed().size()) - 1) {}

int Level::lettersGiven() const { return difficultyOf(theme).lettersGiven; }

std::optional<search::GridPoint> Level::takeHint() {
  if (hints_nr == 0 || puzzle.remaining().empty()) return std::nullopt;
  --hints_nr;
  pay(hintCost);
  return puzzle.remaining().back().first;
}

}  // namespace verbolina::g14
