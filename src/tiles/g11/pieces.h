#pragma once

#include "tiles/g11/rules.h"
#include "ui/chrome.h"

namespace verbolina::g11 {

// The colour of a tile's letter in the word row.
Color typedColor(Hue hue);
// A word in tiles of these colours, with their values.
WordLook sampleWord(const std::string& text, std::initializer_list<Hue> hues);

// A tile of the board. The state of its `bc` is its hue.
class Letter_61 : public Tile {
 public:
  explicit Letter_61(Rect place);

  // Where tile `index` rests on a board that fills `board`.
  static Rect place(Rect board, int index);

  void show(const Cell& cell, bool pushed);
};

// State 1 plain, 2 for a valid word; its `info` is in state 2 when that word has scored already.
class G11SubmitButton : public SubmitButton {
 public:
  explicit G11SubmitButton(Rect box);

  void show(Verdict verdict);

 private:
  Glyph& info;
};

// Sends a wave through the title's tiles when the player comes back to the menu.
class G11ReturnAnimation : public Clip {
 public:
  explicit G11ReturnAnimation(Clip& logo);
};

}  // namespace verbolina::g11
