#pragma once

#include "tiles/found_words.h"
#include "ui/column.h"

namespace verbolina {

// A page of a game's best words, in `tf_words` and `tf_wordsscore`. It waits out of view, and `btnExit2`
// sends it there again.
class FoundWordsPanel : public Page {
 public:
  FoundWordsPanel(const FoundWords& found, int rowLimit);

  void bringIn() { moveTo({0, 0}).raise(); }
  void sendAway() { moveTo({3000, 0}); }
  // Lists the sorted rows from `first` on, up to the limit.
  void showWords(int first = 0);

  Button& btnExit2;

 private:
  std::vector<FoundWord> rows;
  int rowLimit;
  TextField *tf_words, *tf_wordsscore;
};

}  // namespace verbolina
