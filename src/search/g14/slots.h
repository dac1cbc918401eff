#pragma once

#include "search/board/puzzle.h"
#include "ui/tile.h"

namespace verbolina::g14 {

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
  struct Slot {
    Slab* bc;
    TextField* tf_letter;
  };
  std::vector<Slot> slots;
};

// The slot rows of a level, in lines above the board.
class SlotList : public Clip {
 public:
  SlotList(const std::vector<search::Placement>& words, int lettersGiven, double slotWidth);

  // Hides the rows, and shows them again one by one.
  void showW(const Action& shown);
  SlotRow& row(const std::string& word) const;

 private:
  std::vector<SlotRow*> allwords;
};

}  // namespace verbolina::g14
