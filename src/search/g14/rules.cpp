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

// Random placement can block itself: words that cross badly leave the last one no room, on small boards with
// long words in about a third of deals. Such a deal is dealt again. Every eligible word is as long as the
// board's side at most, and the cap is below it, so a full deal is always possible, and likely at each try.
search::Puzzle deal(const ThemedLevel& theme, Random& random) {
  constexpr int mostDeals = 64;
  const Difficulty& diff = difficultyOf(theme);
  const std::vector<std::string> pool = theme.list.distinctWords(3, diff.side);
  const std::size_t full = std::min<std::size_t>(diff.words, pool.size());
  std::optional<search::Puzzle> fullest;
  for (int dealt = 0; dealt < mostDeals; ++dealt) {
    search::Puzzle puzzle({diff.side, diff.side, diff.words}, pool, random);
    if (puzzle.placed().size() == full) return puzzle;
    if (!fullest || puzzle.placed().size() > fullest->placed().size()) fullest = std::move(puzzle);
  }
  return std::move(*fullest);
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
