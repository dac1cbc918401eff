/*
 * Turns the board's cells and the verdict on a word into colours, marks, sizes and labels. One
 * table of looks serves the board, the word row and the sample words, so a hue is changed in a
 * single place. The wave through the title works on its own.
 */
#include "tiles/g11/pieces.h"

#include <algorithm>
#include <numbers>

#include "common/text.h"

namespace verbolina::g11 {
namespace {

constexpr double restScale = 0.899, pushedScale = 0.5;

struct HueLook {
  Color tile;
  Mark mark;
  Color typed;
};

const HueLook& lookOf(Hue hue) {
  static constexpr HueLook looks[] = {{palette::yellow, Mark::dot, 0xFFCC00},
                                      {palette::green, Mark::square, 0xBBF900},
                                      {palette::blue, Mark::star, 0x00CCFF},
                                      {palette::paper, Mark::none, 0xFFFFFF},
                                      {palette::quiet, Mark::none, 0xFF0000}};
  // Hues count from 1 and the table from 0, so its rows must stay in the order of Hue.
  return looks[static_cast<int>(hue) - 1];
}

}  // namespace

Color typedColor(Hue hue) { return lookOf(hue).typed; }

WordLook sampleWord(const std::string& text, std::initializer_list<Hue> hues) {
  WordLook word{.text = text, .colors = {}, .marks = {}};
  // hues needs one entry for each letter of text, as the values below are counted from the letters
  // alone.
  for (const Hue hue : hues) {
    word.colors.push_back(lookOf(hue).tile);
    word.marks.push_back(lookOf(hue).mark);
  }
  for (const Letter& letter : lettersOf(text)) word.values.push_back(getPointsen(letter));
  return word;
}

// The tile is built larger than its place so that it fits exactly at restScale: a place 89.9 wide
// gives a box of 100.
Letter_61::Letter_61(Rect place)
    : Tile(Rect::around(place.centre(), place.width / restScale, place.height / restScale), {}) {}

Rect Letter_61::place(Rect board, int index) {
  constexpr double gap = 6;
  const double height = (board.height - (side - 1) * gap) / side;
  // With a side of 5, tile 7 falls in row 1, column 2.
  const int row = index / side;
  return layout::cell({board.x, board.y + row * (height + gap), board.width, height}, index % side, side,
                      gap);
}

void Letter_61::show(const Cell& cell, bool pushed) {
  setLetter(cell.letter);
  setValue(getPointsen(cell.letter));
  setColor(lookOf(cell.hue).tile, lookOf(cell.hue).mark);
  if (cell.hue == Hue::dead) valueField.setColor(palette::white);
  bc.setState(static_cast<int>(cell.hue));
  // A gone tile is only hidden, so the same object can show a new letter later.
  setScale(pushed ? pushedScale : restScale).setVisible(!cell.gone);
}

G11SubmitButton::G11SubmitButton(Rect box)
    : SubmitButton(box), info(add<Glyph>("info", child("icon")->box(), {Icon::none, palette::ink})) {
  // The base's own icon is emptied because info sits in its box and would otherwise share it.
  setIcon(Icon::none);
}

// A word scored before is offered too: a press clears it.
void G11SubmitButton::show(Verdict verdict) {
  const bool valid = verdict != Verdict::invalid, repeated = verdict == Verdict::repeated;
  setState(valid ? 2 : 1);
  setColor(repeated ? palette::coral : palette::green);
  setLabel(repeated ? "UŽ BYLO" : "POTVRDIT");
  info.setIcon(repeated ? Icon::history : Icon::check);
  info.setState(repeated ? 2 : 1);
  offer(valid);
}

G11ReturnAnimation::G11ReturnAnimation(Clip& logo) {
  constexpr int steps = 48;
  constexpr double hop = 14, hopShare = 0.4;
  // Starts are spread over the first 0.6 of the time, so the last hop ends with the animation:
  // seven tiles start 0.1 apart, the last at 0.6. The division needs two or more tiles.
  const double delay = (1 - hopShare) / static_cast<double>(logo.children().size() - 1);
  int index = 0;
  for (const auto& child : logo.children()) {
    animate(steps * stepMs,
            [tile = child.get(), home = child->position(), start = delay * index++](double share) {
              // The clamp keeps a tile at home before its turn and after it. Each step is measured
              // from home, so no error adds up.
              const double flown = std::clamp((share - start) / hopShare, 0.0, 1.0);
              tile->moveTo(home - Point{0, hop * std::sin(flown * std::numbers::pi)});
            });
  }
}

}  // namespace verbolina::g11
