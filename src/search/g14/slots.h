#pragma once

#include "search/board/puzzle.h"
#include "ui/tile.h"

namespace verbolina::g14 {

// The slot of one letter. Its `bc` shows the number of its word as a colour.
class PlaceHolder14 : public Clip {
 public:
  PlaceHolder14(Rect box, int wordIndex, std::string letter);

  void showLetter() { tf_letter.setText(letter); }
  void showFound();

 private:
  std::string letter;
  Slab& bc;
  TextField& tf_letter;
};

// A hidden word as a row of slots in its own colour, empty but for the letters that are given.
class SlotRow : public Clip {
 public:
  struct Look {
    std::string word;
    int index;  // of the word on its board, from 0
    int lettersGiven;
    double slotWidth;
  };

  SlotRow(Point at, const Look& look);

  void shake(Random& random);
  void showFound();

  const std::string word;

 private:
  std::vector<PlaceHolder14*> slots;
};

// The slot rows of a level, in lines above the board. Their size is chosen to suit the words.
class SlotList : public Clip {
 public:
  SlotList(const std::vector<search::Placement>& words, int lettersGiven);

  // Hides the rows, and shows them again one by one.
  void showW(const Action& shown);
  SlotRow& row(const std::string& word) const;

 private:
  std::vector<SlotRow*> allwords;
};

}  // namespace verbolina::g14
