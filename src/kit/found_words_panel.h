#pragma once

#include "kit/found_words.h"
#include "ui/column.h"

namespace verbolina {

// A game's best words, in the columns `tf_words` and `tf_wordsscore`. Both are children of `parent`.
class WordColumns {
 public:
  // Without a `pitch`, the rows and the captions' line share the height of the box.
  WordColumns(Clip& parent, Rect box, const FoundWords& found, int rowLimit, double pitch = 0);

  static double pitchFor(double height, int rowLimit);

  // Lists the sorted rows from `first` on, up to the limit.
  void showWords(int first = 0);

 private:
  std::vector<FoundWord> rows;
  int rowLimit;
  TextField *tf_words, *tf_wordsscore;
};

// A page of those columns, on a panel that ends below the last row. It waits out of view, and `btnExit2`
// sends it there again.
class FoundWordsPanel : public Page {
 public:
  FoundWordsPanel(const FoundWords& found, int rowLimit);

  void bringIn() { moveTo({0, 0}).raise(); }
  void sendAway() { moveTo({3000, 0}); }
  void showWords(int first = 0) { columns.showWords(first); }

  Button& btnExit2;

 private:
  WordColumns columns;
};

}  // namespace verbolina
