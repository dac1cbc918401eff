/*
 * Draws a grid of coloured blocks, turns single blocks into letter tiles and lets new blocks fall
 * in. Board holds a pointer to the block of each slot. refill() changes those pointers at once but
 * leaves the pictures where they are, and moveBlocks() then glides each block down to the row its
 * slot now has. So refills come first, and one moveBlocks() after them.
 */
#include "tiles/g6/board.h"

#include <algorithm>

#include "common/text.h"
#include "ui/chrome.h"
#include "ui/effects.h"

namespace verbolina::g6 {
namespace {

constexpr double size = 54, spacing = 55, offsetY = 190;
// Divided by the scale, so that the shrunken board spans the full stage width again.
constexpr double lanesWidth = stageArea.width / boardScale;
// Centres the columns: all pitches but the last, plus one block, make up their width.
constexpr double offsetX = (lanesWidth - (numCols - 1) * spacing - size) / 2;
constexpr double glideMs = 200, shakeMs = 200;
constexpr double markShare = 0.42;
// Where the blocks show: the rows, and room for the corners of a shaking block.
constexpr double lanesHeight = numRows * spacing + 20;
constexpr Rect lanesBox{0, offsetY - 10, lanesWidth, lanesHeight};

// Among the lanes.
constexpr double rowY(int row) { return row * spacing + offsetY - lanesBox.y; }

}  // namespace

// The type must be from 1 to colourCount, as it is not checked; type 3 gives blue with a star.
TileLook blockLook(int type) {
  constexpr Color colors[colourCount] = {palette::orange, palette::green, palette::blue, palette::violet};
  constexpr Mark marks[colourCount] = {Mark::dot, Mark::square, Mark::star, Mark::heart};
  return {.color = colors[type - 1], .mark = marks[type - 1]};
}

TileLook letterLook(const Letter& letter) {
  return {.letter = letter, .value = getPointsen(letter), .letterName = "letter", .valueName = "value"};
}

void addBlocks(Clip& parent, Rect box, const std::vector<std::string>& rows) {
  // The smaller pitch keeps the cells square and inside the box: four columns and three rows in
  // 200 by 90 give min(50, 30) = 30, a picture of 120 by 90 in the centre. The first row sets the
  // width, so there must be one, and it must not be empty.
  const double pitch =
      std::min(box.width / letterCount(rows[0]), box.height / static_cast<double>(rows.size()));
  const Rect all =
      Rect::around(box.centre(), pitch * letterCount(rows[0]), pitch * static_cast<double>(rows.size()));
  Rect place = Rect{0, all.y, pitch, pitch}.inset(1.5);
  for (const std::string& row : rows) {
    place.x = all.x + 1.5;
    for (const std::string& cell : lettersOf(row)) {
      if (const auto type = parseNumber(cell))
        parent.add<BlockPuzzle>("", place, static_cast<int>(*type));
      else
        parent.add<Tile>("", place, letterLook(cell));
      place.x += pitch;
    }
    place.y += pitch;
  }
}

// `cc` is placed by the face of `bc`, so `bc` has to stay declared before it.
BlockPuzzle::BlockPuzzle(Rect box, int type)
    : Clip(box),
      bc(add<Slab>("bc", area().inset(0.75), blockLook(type).color)),
      cc(add<Glyph>(
          "cc", Rect::around(bc.face().centre() + bc.position(), width() * markShare, width() * markShare),
          {iconOf(blockLook(type).mark), bc.color().mixed(palette::ink, 0.42)})),
      tf_letter(add<TextField>("tf_letter", {2, 1, width() - 4, bc.face().height}, {"", 29, palette::ink})) {
  setState(type);
}

void BlockPuzzle::reveal(const Letter& letter) {
  // Hidden rather than removed, because the references stay in use: shake() still turns `bc`.
  bc.setAlpha(0);
  cc.setAlpha(0);
  paper = &add<Slab>("", bc.box(), palette::paper);
  add<TextField>("tf_count", {width() - 24, height() - 20, 19, 15},
                 {std::to_string(getPointsen(letter)), 11, palette::quietInkOn(palette::paper), Font::bold,
                  Align::right});
  tf_letter.setText(letter);
  // The paper was added after the letter and would cover it.
  tf_letter.raise();
  pop(tf_letter);
}

// Ink on paper could hardly be read at half strength, so a chosen tile turns dark.
void BlockPuzzle::setChosen(bool chosen) {
  // A block that is still a colour has no paper and ignores the choice.
  if (!paper) return;
  setAlpha(chosen ? 0.5 : 1);
  paper->setColor(chosen ? palette::quiet : palette::paper);
  tf_letter.setColor(palette::inkOn(paper->color()));
}

void BlockPuzzle::shake() {
  const auto rotBack = [this] { bc.tween({.rotation = 0}, shakeMs); };
  // Turns to 60 degrees and back, 400 ms in all.
  bc.tween({.rotation = 60}, shakeMs, Ease::linear, rotBack);
}

// Starts from where the block is now, so a call during a glide carries on without a jump. Every
// distance takes the same glideMs, so blocks sent off together land together. Rows lie on whole
// units, so the rounding still ends exactly on the row.
void BlockPuzzle::glideDown(double y) {
  glide.stop();
  glide = animate(glideMs, [this, from = position(), y](double share) {
    moveTo({from.x, std::round(std::lerp(from.y, y, share))});
  });
}

Board::Board(const Rules& rules, std::function<void(Slot, Point)> clickBlock)
    : clickBlock(std::move(clickBlock)), lanes(add("lanes", lanesBox).mask()) {
  setScale(boardScale);
  for (int col = 0; col < numCols; ++col)
    for (int row = 0; row < numRows; ++row)
      blocks[col][row] = &addBlock(col, rowY(row), rules.at({col, row}).type);
}

BlockPuzzle& Board::addBlock(int col, double y, int type) {
  auto& block = lanes.add<BlockPuzzle>("", {col * spacing + offsetX, y, size, size}, type);
  block.onDown([this, col, &block](Point touch) {
    // The row is looked up at the touch, since refill() moves blocks to other rows; the column
    // never changes.
    const auto row = std::find(blocks[col].begin(), blocks[col].end(), &block) - blocks[col].begin();
    clickBlock({col, static_cast<int>(row)}, block.toStage().apply(touch));
  });
  return block;
}

// Goes over all slots, so blocks that are no longer chosen get their normal look back.
void Board::showChosen(const Rules& rules) const {
  for (int col = 0; col < numCols; ++col)
    for (int row = 0; row < numRows; ++row) at({col, row}).setChosen(rules.isChosen({col, row}));
}

void Board::refill(const Refill& change) {
  const auto [col, row] = change.from;
  at(change.from).remove();
  // With row 3 emptied, the blocks of rows 0, 1 and 2 become rows 1, 2 and 3. With row 0 nothing
  // moves, and the front is simply replaced.
  std::move_backward(blocks[col].begin(), blocks[col].begin() + row, blocks[col].begin() + row + 1);
  // It waits out of sight above the lanes, on top of any block that waits there already, and the glide brings
  // them in together.
  const double above = blocks[col][1]->position().y - spacing;
  // If the old top block rests at 10, `above` is -45 and the new one waits at -54, just out of
  // sight. A second one in the same column then waits at -54 - 55 = -109.
  blocks[col].front() = &addBlock(col, std::min(-size, above), change.type);
}

bool Board::moveBlocks() const {
  bool moving = false;
  for (int col = 0; col < numCols; ++col) {
    for (int row = 0; row < numRows; ++row) {
      BlockPuzzle& block = at({col, row});
      // A block at its row is left alone; one still above it gets a new glide to its current row.
      if (block.position().y >= rowY(row)) continue;
      block.glideDown(rowY(row));
      moving = true;
    }
  }
  return moving;
}

}  // namespace verbolina::g6
