#pragma once

#include "search/board/star_burst.h"
#include "search/board/word_columns.h"
#include "search/g7/pieces.h"
#include "search/g7/rules.h"

namespace verbolina::g7 {

class WordSearchWordFill;

// One game. It holds the board and the list, 600 units wide, and places the screen's other pieces on the
// shell, beneath itself.
class Play : public Clip {
 public:
  explicit Play(WordSearchWordFill& shell);

 private:
  void addTopRow();
  void addBoard();

  Ctverec77*& tile(search::GridPoint at) { return tiles[at.x][at.y]; }
  void select(std::vector<search::GridPoint> cells);
  void deselect();
  void highlightWord(const std::string& letters);
  void foundWord(const std::string& word, const search::Selection& run);
  void showCount();
  // An entry's line on the shell.
  Rect lineOnShell(const TextField& entry) const { return toParent().apply(list->lineOf(entry)); }

  WordSearchWordFill& shell;
  Rules rules;
  std::vector<search::GridPoint> current;  // the selected tiles
  Ctverec77* tiles[boardRules.puzzleSize][boardRules.puzzleSizeY];

  TextField *tf_score, *tf_count, *tf_res;
  search::WordBar* high;
  search::StarBurst* star;
  search::WordColumns* list;
  Clip *wordPlate, *mcSkrty;
};

}  // namespace verbolina::g7
