/*
 * A depth-first walk starts at each cell and follows the dictionary one letter at a time, so a
 * trail is dropped as soon as its letters begin no word. One path serves the whole recursion: each
 * call takes its own cell off again before it returns.
 */
#include "phrase/solver.h"

#include "common/text.h"
#include "phrase/trail.h"

namespace verbolina::phrase {
namespace {

// Walks the board and the dictionary together, turning back where no word goes on.
class Search {
 public:
  Search(const Board& board, const Referee& referee, int enough)
      : board(board), referee(referee), enough(enough), letters(board.cells()), links(board.cells()) {
    for (int cell = 0; cell < board.cells(); ++cell) {
      letters[cell] = lower(board.tiles[cell].letter);
      for (int next = 0; next < board.cells(); ++next)
        if (board.connects(cell, next)) links[cell].push_back(next);
    }
  }

  Solutions run() && {
    for (int cell = 0; cell < board.cells(); ++cell) enter(cell, WordList::start);
    return std::move(found);
  }

 private:
  void enter(int cell, WordList::Prefix before) {
    const auto prefix = referee.dictionary.follow(before, letters[cell]);
    // Tested on each entry, so that once `enough` words are found, the rest of the walk unwinds
    // without adding more.
    if (!prefix || std::ssize(found) >= enough || !canExtend(board, path, cell)) return;
    path.push_back(cell);
    if (std::ssize(path) >= referee.shortest && referee.dictionary.isWord(*prefix)) collect();
    if (std::ssize(path) < referee.longest)
      for (const int next : links[cell]) enter(next, *prefix);
    path.pop_back();
  }

  void collect() {
    std::string word = board.wordOf(path);
    // A word that two paths spell keeps the first path found and counts once towards `enough`.
    if (!referee.used.contains(word)) found.try_emplace(std::move(word), path);
  }

  const Board& board;
  const Referee& referee;
  int enough;
  std::vector<std::string> letters;
  std::vector<std::vector<int>> links;
  Path path;
  Solutions found;
};

}  // namespace

Solutions findWords(const Board& board, const Referee& referee, int enough) {
  return Search(board, referee, enough).run();
}

}  // namespace verbolina::phrase
