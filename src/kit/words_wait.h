#pragma once

#include "common/catalog.h"
#include "common/word_list.h"
#include "stage/shapes.h"
#include "stage/text_field.h"

namespace verbolina {

// Where a game's play would be while its words are still being downloaded: how far they have come. It tells
// `whole` once they have all come.
class WordsWait : public Clip {
 public:
  WordsWait(const WordList& words, const GameInfo& game, Action whole);

 private:
  void show(WordList::Arrival arrival);

  const WordList& words;
  Action whole;
  Box* bar;
  TextField* note;
};

}  // namespace verbolina
