/*
 * Draws the rules' columns as tiles and matches the two by block id. The rules change first; then
 * moveBlocks takes off used tiles and settles the rest, dropNewBlocks makes tiles for blocks not
 * seen before, and showChosen marks the word. Taps and landings go back to the owner through the
 * two handlers.
 */
#include "tiles/g2/board.h"

#include "stage/shapes.h"

namespace verbolina::g2 {
namespace {

constexpr Rect well{20, 133, 440, 539};
constexpr double padding = 7, gap = 2.5;
// Each column carries its gap on the right, so one gap is added back to let the last block end
// exactly at the padding. The bottom line lies at 133 + 539 - 7 = 665.
constexpr double difX = (well.width - 2 * padding + gap) / columnCount, difY = 57;
constexpr double bottomLine = well.bottom() - padding, topLine = bottomLine - columnHeight * difY - 8;
constexpr double fallMs = 200;
constexpr Color chosenColor = 0x5A64B4;

Rect slotBox(int column, int slot) {
  return {well.x + padding + column * difX, bottomLine - (slot + 1) * difY, difX - gap, difY - gap};
}

// The same place among the lanes, whose corner is the well's.
Rect inLanes(Rect box) { return box.moved(-well.x, -well.y); }

}  // namespace

TileLook blockLook(const Letter& letter) {
  return {.letter = letter,
          .color = jeSamohl(letter) ? palette::yellow : palette::paper,
          .value = getPointsen(letter),
          .letterName = "tf_nr"};
}

Board::Board(const Rules& rules, BlockHandler tapped, BlockHandler landed)
    : rules(rules), tapped(std::move(tapped)), landed(std::move(landed)) {
  fit(*this);
  add<Box>("", well, {wellColor, 20});
  for (int column = 0; column < columnCount; ++column) {
    const Rect lane = unite(slotBox(column, 0), slotBox(column, columnHeight - 1));
    warnings.push_back(&add<Box>("warning", lane, {palette::coral.faded(0.3), 14}).setVisible(false));
  }
  // New blocks come out from under the well's top edge, and never pass over what lies above it.
  lanes = &add("lanes", well).mask();
  add<Box>("BorderUp", {well.x + 14, topLine, well.width - 28, 4}, {palette::coral, 2});
  add<Box>("Border", {well.x + 14, bottomLine, well.width - 28, 3}, {palette::quietText.faded(0.5), 2});
}

void Board::fit(Clip& clip) { clip.moveTo({0, 10}).setScale(stageArea.width / 480); }

void Board::eachBlock(const std::function<void(const Block&, int, int)>& visit) const {
  for (int column = 0; column < columnCount; ++column)
    for (int slot = 0; slot < std::ssize(rules.columns[column]); ++slot)
      visit(rules.columns[column][slot], column, slot);
}

void Board::dropNewBlocks() {
  // eachBlock goes from the bottom slot up, so the first new block met in a column is its lowest
  // and sets the fall for those above. In slot 3 its bottom rests at 491.5, which gives a fall of
  // 491.5 - 133 = 358.5.
  std::array<std::optional<double>, columnCount> fall;
  eachBlock([this, &fall](const Block& block, int column, int slot) {
    if (all.contains(block.id)) return;
    // The new blocks of a column fall together, the lowest from just above the well.
    if (!fall[column]) fall[column] = slotBox(column, slot).bottom() - well.y;
    drop(block, column, slot, *fall[column]);
  });
  showDanger();
}

void Board::drop(const Block& block, int column, int slot, double fall) {
  const Rect rest = inLanes(slotBox(column, slot));
  Tile& tile = lanes->add<Tile>("block", rest, blockLook(block.letter));
  all[block.id] = &tile;
  if (!showpoints) tile.setValue(0);
  tile.onDown([this, block] { tapped(block); });
  // With timed rows a block in slot 0 appears in place, with no fall and no call of `landed`.
  if (slot == 0 && rules.mode.refill == Refill::timedRows) return;

  tile.moveTo({rest.x, rest.y - fall}).tween({.y = rest.y}, fallMs);
  // Apart from the tween, which closing up may cut short.
  tile.after(fallMs, [this, block] { landed(block); });
}

// Each removed block must have a tile here, and the rules must have dropped it already, or the
// remaining tiles would be set to their old slots.
void Board::moveBlocks(const std::vector<Block>& removed, Explosions* explosions) {
  for (const Block& block : removed) {
    Tile& tile = *all.extract(block.id).mapped();
    const Color color = palette::accents[block.id % palette::accents.size()];
    if (explosions)
      explosions->explode(tile.box().moved(well.x, well.y),
                          {.letter = block.letter, .color = color, .letterName = "tf_nr"});
    tile.remove();
  }
  // Blocks without a tile are left to dropNewBlocks. Stopping the tweens keeps a block that is
  // still falling from being carried on to its old slot.
  eachBlock([this](const Block& block, int column, int slot) {
    if (all.contains(block.id)) all[block.id]->setBox(inLanes(slotBox(column, slot))).stopTweens();
  });
}

// Ink on paper could hardly be read at half strength, so a chosen block turns dark.
void Board::showChosen() {
  eachBlock([this](const Block& block, int, int) {
    // at() throws for a block without a tile, so after blocks are added dropNewBlocks has to run
    // before this.
    Tile& tile = *all.at(block.id);
    const bool chosen = rules.chosen(block);
    tile.setAlpha(chosen ? 0.5 : 1);
    tile.setColor(chosen ? chosenColor : blockLook(block.letter).color);
  });
}

void Board::setPoints(bool shown) {
  showpoints = shown;
  for (const auto& [id, tile] : all) tile->setValue(shown ? getPointsen(tile->letter()) : 0);
}

// One slot short of full is enough for a warning. Only dropNewBlocks calls this, so it has to
// follow moveBlocks for a lowered column to lose its warning.
void Board::showDanger() {
  const bool grows = rules.mode.refill != Refill::nothing;
  for (int column = 0; column < columnCount; ++column)
    warnings[column]->setVisible(grows && rules.columns[column].size() >= columnHeight - 1);
}

}  // namespace verbolina::g2
