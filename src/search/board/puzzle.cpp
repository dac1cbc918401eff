/*
 * Hides words in a grid of letters and tells which word a run of cells spells. The random
 * constructor tries words through placeLetters and place, copies the placements to `usedWords` and
 * then fills the blank cells; the other constructor takes a finished grid. After that the grid and
 * `hints` stay as they are, and checkWord shortens `usedWords` as words are found.
 */
#include "search/board/puzzle.h"

#include <algorithm>

#include "common/text.h"
#include "platform/utf8.h"
#include "search/lists/common_words.h"

namespace verbolina::search {
namespace {

constexpr char32_t blank = U' ';

int sign(int number) { return (number > 0) - (number < 0); }

GridPoint along(GridPoint from, GridPoint step, int count) {
  return {from.x + count * step.x, from.y + count * step.y};
}

// Works on whole code points, because reversing the bytes of UTF-8 would break accented letters.
std::string reversed(const std::string& word) {
  std::u32string letters = decodeUtf8(word);
  std::reverse(letters.begin(), letters.end());
  return encodeUtf8(letters);
}

}  // namespace

// From 1, 1 the cell 4, 4 is valid, being 3 away both ways, but 3, 2 is not. A cell is in range of
// itself.
bool isValidRange(GridPoint start, GridPoint end) {
  return start.x == end.x || start.y == end.y || std::abs(start.x - end.x) == std::abs(start.y - end.y);
}

// `rules` is declared before `grid`, so columns() and rows() have their values when the grid is
// sized.
Puzzle::Puzzle(PuzzleRules rules, std::vector<std::string> wordList, Random& random)
    : rules(rules), grid(columns() * rows(), blank) {
  placeLetters(std::move(wordList), random);
  usedWords = hints;
  if (!rules.filler) return;
  // Filling has to wait for the last word, since place takes a blank cell as free.
  for (char32_t& letter : grid)
    if (letter == blank) letter = U'A' + random.below(26);
}

// There must be at least one row, and all rows need the length of the first, because index()
// counts in that width.
Puzzle::Puzzle(const std::vector<std::string>& rows, std::vector<Placement> words, bool reversedCounts)
    : rules{.puzzleSize = letterCount(rows.front()),
            .puzzleSizeY = static_cast<int>(rows.size()),
            .reversedCounts = reversedCounts},
      grid(decodeUtf8(joined(rows))),
      hints(std::move(words)),
      usedWords(hints) {}

void Puzzle::placeLetters(std::vector<std::string> wordList, Random& random) {
  // A failed try costs an attempt too, but leaves its word in the list for another.
  for (int left = rules.attempts; left > 0 && !wordList.empty() && std::ssize(hints) < rules.wordLimit;
       --left) {
    const auto word = wordList.begin() + random.below(static_cast<int>(wordList.size()));
    const GridPoint first{random.below(columns()), random.below(rows())};
    const GridPoint step{random.below(3) - 1, random.below(3) - 1};
    // A step of 0, 0 would put all letters of the word on one cell.
    if (step != GridPoint{0, 0} && place(*word, first, step)) wordList.erase(word);
  }
}

bool Puzzle::place(const std::string& word, GridPoint first, GridPoint step) {
  const std::u32string letters = decodeUtf8(word);
  // Checks the whole word before anything is written, so a refused word leaves the grid untouched.
  // Words may cross where their letters agree. On 10 columns, 5 letters going right from column 7
  // would reach 11 and are refused.
  for (int k = 0; k < std::ssize(letters); ++k) {
    const GridPoint at = along(first, step, k);
    if (at.x < 0 || at.x >= columns() || at.y < 0 || at.y >= rows()) return false;
    if (grid[index(at)] != blank && grid[index(at)] != letters[k]) return false;
  }
  for (int k = 0; k < std::ssize(letters); ++k) grid[index(along(first, step, k))] = letters[k];
  hints.push_back({word, first});
  return true;
}

std::string Puzzle::letter(GridPoint at) const {
  return grid[index(at)] == blank ? "" : encodeUtf8(grid[index(at)]);
}

// The cells must pass isValidRange: from 0, 0 to 2, 1 the step is 1, 1, which never meets `end`,
// and the walk could leave the grid. Equal cells give a run of one.
Selection Puzzle::getSelectedWord(GridPoint start, GridPoint end) const {
  const GridPoint step{sign(end.x - start.x), sign(end.y - start.y)};
  Selection run;
  for (GridPoint at = start; grid[index(at)] != blank; at = along(at, step, 1)) {
    run.cells.push_back(at);
    run.letters += letter(at);
    if (at == end) break;
  }
  return run;
}

std::optional<std::string> Puzzle::match(const std::string& letters) const {
  const std::string otherReading = rules.reversedCounts ? reversed(letters) : letters;
  for (const Placement& each : usedWords)
    if (each.word == letters || each.word == otherReading) return each.word;
  return std::nullopt;
}

std::optional<std::string> Puzzle::checkWord(const std::string& letters) {
  const auto word = match(letters);
  // An empty `word` equals no placement, so a miss removes nothing. A word placed twice loses both
  // entries at once.
  std::erase_if(usedWords, [&word](const Placement& each) { return each.word == word; });
  return word;
}

std::vector<std::string> commonPool(Random& random, std::size_t most) {
  std::vector<std::string> pool = czechWords();
  std::erase_if(pool, [](const std::string& word) { return letterCount(word) < 3 || letterCount(word) > 7; });
  // Shuffling before the cut makes the choice random. Sorting comes next because unique drops only
  // neighbouring duplicates; the result can therefore be shorter than `most`.
  random.randomSort(pool);
  pool.resize(std::min(pool.size(), most));
  std::sort(pool.begin(), pool.end());
  pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
  return pool;
}

}  // namespace verbolina::search
