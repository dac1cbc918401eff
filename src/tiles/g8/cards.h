#pragma once

#include "tiles/g8/rules.h"
#include "ui/chrome.h"

namespace verbolina::g8 {

inline constexpr int styleCount = 5;
inline constexpr Rect cardArea{0, 0, 42, 64};

// Fills `parent` with `card.styl`, a card's back in a style from 1.
void addBack(Clip& parent, int style);

// One of the four colours, by its state: a slab `bc` and the colour's `symbol`, both in state 2 when
// selected.
class ColourFace : public Clip {
 public:
  explicit ColourFace(Rect box);

  void highlight(bool selected);
  Color lesserInk() const;

 private:
  void showState() override;

  Slab& bc;
  Glyph& symbol;
  Box& rim;
};

// A card. It starts face down and has no face until it is turned up.
class LetterStack : public Clip {
 public:
  LetterStack(Rect box, int style);

  void showCard(const Card& card);
  // Face down for a moment.
  void flip();
  void highlight(bool selected);

 private:
  void addFace();

  Clip& blocker;
  ColourFace* face = nullptr;
  TextField *tf_letter = nullptr, *tf_value = nullptr;
};

// A column for a picture: its last card lies at `foot`, and each one on it `step` higher.
void addPile(Clip& parent, Point foot, const Card& top, int beneath = 0, double step = 0);

// The columns `h1` to `h8`, kept in step with the rules.
class Table {
 public:
  // `touched` is given the column.
  Table(Clip& parent, Rect box, const Rules& rules, int style, const std::function<void(int)>& touched);

  void showSelection();
  void turnUp(int column);
  // The cards that these columns have just lost.
  void flyOff(const std::vector<int>& columns);
  // The top cards turn over, and come back as the rules have them now.
  void flip();
  // Hides at once every card that has been used.
  void sweep();

 private:
  // Null for an empty column.
  LetterStack* mc(int column) const;

  const Rules& rules;
  std::array<std::vector<LetterStack*>, columnCount> cards;
};

}  // namespace verbolina::g8
