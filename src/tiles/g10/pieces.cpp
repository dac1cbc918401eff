/*
 * Draws the pieces of the board and the bars that fall over the screen. Tiles and frame are told
 * how to look by their caller, while the bubble reads the cage's letters from the rules itself.
 * The frame and the bars paint themselves from one stored value each; the tiles and the bubble are
 * put together from child clips.
 */
#include "tiles/g10/pieces.h"

#include <algorithm>

#include "common/text.h"

namespace verbolina::g10 {
namespace {

// Both are seen at half opacity, where paper would turn a dull grey.
constexpr Color usedColor = 0x9A5CFF, outsideColor = 0x5962A9;

constexpr Point tileMargin{2, 1.5};
constexpr double previewPitch = 30, previewPadding = 5;
// Three fields of 30 and a padding of 5 on both sides make 100.
constexpr double previewSide = cageSide * previewPitch + 2 * previewPadding;
constexpr double transitionMs = 250;

}  // namespace

Tlacitko10::Tlacitko10(Rect cell, const Letter& letter)
    : Tile(cell.inset(tileMargin.x, tileMargin.y), {.letter = letter, .valueName = "tf_point"}),
      erase(add<EraseMark>("erase", {width() - 16, 1, 15, 15}, palette::white)) {
  // The tile was laid out in the smaller inset box. Its box now grows to the whole cell, whose
  // origin lies further up and left, so the children move by the margin to stay where they were.
  // The cross is among them already; a child added later would not be shifted.
  for (const auto& child : children()) child->moveTo(child->position() + tileMargin);
  setBox(cell);
}

void Tlacitko10::show(Use use, bool dim) {
  const bool used = use == Use::used;
  // A used letter keeps its own colour even inside the cage, and `dim` matters only for a free
  // one.
  setColor(used ? usedColor : use == Use::caged ? palette::violet : dim ? outsideColor : palette::paper);
  bc.setState(static_cast<int>(use));
  erase.show(used);
  // A tile outside the locked cage says so by its colour alone, so that its letter can still be read.
  setAlpha(used ? 0.5 : 1);
}

Template::Template(Rect corner) : Clip({corner.x, corner.y, cageSide * pitch, cageSide * pitch}) {}

void Template::paint(const Painter& painter) {
  constexpr double line = 4, arm = 30;
  if (locked) return painter.strokeRect(area(), 12, line, palette::yellow);
  for (const double x : {0.0, width()}) {
    for (const double y : {0.0, height()}) {
      // The absolute value turns each arm inwards: with a side of 150, the arm from 0 ends at 30
      // and the one from 150 ends at 120.
      const Point corner[] = {{x, std::abs(y - arm)}, {x, y}, {std::abs(x - arm), y}};
      painter.strokeLine(corner, line, LineCap::round, palette::yellow);
    }
  }
}

Preview::Preview() : Box({0, 0, previewSide, previewSide}, {palette::background, 14}) {
  add<Box>("", area(), {palette::yellow, 14, 3});
  for (int i = 0; i < cageSide * cageSide; ++i) {
    // The fields run down each column, so i = 5 is column 1, row 2. `show` pairs them by index
    // with the cage's tiles, so the two orders must agree.
    const int column = i / cageSide, row = i % cageSide;
    const Rect box{previewPadding + column * previewPitch, previewPadding + row * previewPitch, previewPitch,
                   previewPitch};
    fields.push_back(&add<TextField>(numbered("c", i + 1), box, {.size = 20}));
  }
}

// The rules must have a cage, since it is read without a test. With `top` at 66, a cage that
// starts at 200 puts the bubble's upper edge at 94, above the cage; one that starts at 160 would
// put it at 54, so the bubble goes beside.
void Preview::show(const Rules& rules, Rect cageBox, double top) {
  constexpr double gap = 6;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Cell& cell = rules.arr_letters[(*rules.cage())[i]];
    fields[i]->setText(cell.gone ? "-" : cell.letter);
  }
  const Point centre = cageBox.centre();
  const double above = cageBox.y - gap - height() / 2, aside = (cageBox.width + width()) / 2 + gap;
  if (above - height() / 2 >= top)
    centreOn({centre.x, above});
  else  // towards the middle of the board, where there is room
    centreOn({centre.x < stageArea.centre().x ? centre.x + aside : centre.x - aside, centre.y});
}

void G10Transition::cover(Action covered) {
  // A lift still under way would end by hiding the bars, so it is stopped before they fall.
  stopTweens();
  add<Backdrop>("blocker", palette::background.faded(0));
  setState(2).setVisible(true);
  animate(
      transitionMs, [this](double share) { change(fallen, share); }, std::move(covered));
}

void G10Transition::fadeout() {
  setState(3).setVisible(true);
  animate(
      transitionMs, [this](double share) { change(fallen, 1 - share); },
      [this] { setState(1).setVisible(false); });
}

void G10Transition::paint(const Painter& painter) {
  constexpr int bars = 6;
  constexpr double lag = 0.12;
  const double barWidth = width() / bars, radius = barWidth / 2;
  for (int i = 0; i < bars; ++i) {
    // Each bar starts a little after the one to its left, and the stretched range lets the last
    // one finish too. At half way the first bar has a share of 0.8 and the sixth 0.2; at 1 all are
    // full.
    const double share = std::clamp(fallen * (1 + lag * (bars - 1)) - lag * i, 0.0, 1.0);
    // The extra radius carries the round ends below the screen, so that no gaps remain between
    // them.
    const double length = eased(Ease::inOut, share) * (height() + radius);
    painter.fillRect({i * barWidth, -barWidth, barWidth, barWidth + length}, radius,
                     i % 2 == 0 ? palette::quiet : palette::panel);
  }
}

Clip& addSampleBoard(Clip& parent, std::string name, Rect box, int rowCount) {
  constexpr int columnCount = 5;
  const std::vector<Letter> letters = lettersOf("DUŘEMPKLÁNOSECÍVATOZJÝRŠB");
  // Three rows show rows 1 to 3 of the five, thus letters 5 to 19. The caged block is those same
  // rows, so fewer than three would cut it off.
  const int firstRow = (columnCount - rowCount) / 2;
  Clip& board =
      parent.add(std::move(name), Rect::around(box.centre(), columnCount * pitch, rowCount * pitch));
  board.setScale(box.width / board.width());
  for (int i = firstRow * columnCount; i < (firstRow + rowCount) * columnCount; ++i) {
    const int column = i % columnCount, row = i / columnCount;
    const bool caged = std::abs(column - 2) <= 1 && std::abs(row - 2) <= 1;
    board.add<Tlacitko10>("", cellBox(column, row - firstRow), letters[i])
        .show(caged ? Tlacitko10::Use::caged : Tlacitko10::Use::free, !caged);
  }
  // Added after the tiles, so that the frame lies over them.
  board.add<Template>("", cellBox(1, 1 - firstRow)).setLocked(true);
  return board;
}

}  // namespace verbolina::g10
