/*
 * Lays out one word as a row of slots with its tiles beneath, spaced and scaled by the word's
 * length. The tiles, slots and hint fields are children of the parent clip; the row keeps plain
 * pointers, which hold only while those children exist. It lends the tiles to a tray through
 * traySetup and itself takes care of hints and the final flourish.
 */
#include "search/g15/word_row.h"

#include "common/text.h"
#include "search/g15/topics.h"
#include "stage/shapes.h"
#include "ui/effects.h"

namespace verbolina::g15 {
namespace {

// Across, the row is measured on a board 640 units wide.
constexpr double unit = stageArea.width / 640;
constexpr double firstX = 61;
constexpr double tileWidth = 52 * unit, tileHeight = 64 * unit;
// Already in stage units, so not multiplied by `unit` as the horizontal numbers are.
constexpr double slotsY = 364, tilesY = 458;

// Offset and pitch are in board units. Six letters start at 61 + 35 = 96 and end at 96 + 5 * 89 =
// 541.
struct Spacing {
  double offset, pitch, scale;
};

// By the word's length, from the shortest.
constexpr Spacing spacings[] = {{120, 89, 1.6}, {85, 89, 1.6}, {35, 89, 1.6}, {-8, 89, 1.6}, {0, 74, 1.35}};
static_assert(std::size(spacings) == mostTiles - fewestTiles + 1);

constexpr Rect placeAt(double x, double y) { return Rect::around({x, y}, tileWidth, tileHeight); }

}  // namespace

// Uses the letter's last byte, cast so that the index cannot be negative. The letter must not be
// empty.
TileLook letterLook(const std::string& letter) {
  constexpr Color colors[] = {palette::orange, palette::yellow, palette::pink, palette::paper, palette::blue};
  // By the letter alone, so that the colours give nothing away.
  return {letter, colors[static_cast<unsigned char>(letter.back()) % std::size(colors)]};
}

WordRow::WordRow(Clip& parent, const std::string& word, const std::function<void(int)>& tapped) {
  const std::vector<std::string> letters = lettersOf(word);
  const int length = static_cast<int>(letters.size());
  // Relies on a length from 4 to 8, which Topic::words sees to.
  const Spacing spacing = spacings[length - fewestTiles];
  scale = spacing.scale;

  // All slots come first: the tiles take their x from them and must lie above the sockets.
  for (int i = 0; i < length; ++i) addSlot(parent, (firstX + spacing.offset + i * spacing.pitch) * unit);
  for (int i = 0; i < length; ++i) {
    Tile& tile = parent.add<Tile>(numbered("L", i + 1), placeAt(slots[i].x, tilesY), letterLook(letters[i]));
    tile.setScale(scale).onDown([tapped, i] { tapped(i); });
    // Unseen at first, or the answer would flash up before the tiles have scattered.
    tile.setAlpha(0).tween({.alpha = 1}, 150, Ease::in);
    tiles.push_back(&tile);
  }
}

void WordRow::addSlot(Clip& parent, double x) {
  slots.push_back({x, slotsY});
  Box& slot = parent.add<Box>(numbered("w", static_cast<int>(slots.size())), placeAt(x, slotsY).inset(0.5),
                              {slotColor, 8});
  slot.setScale(scale);
  hints.push_back(&slot.add<TextField>("tf_hint", slot.area(), {"", 18, palette::yellow}));
  parent.add<Box>("", placeAt(x, tilesY).inset(2), {palette::panel.faded(0.6), 7}).setScale(scale);
}

TileTray::Setup WordRow::traySetup(double shuffleMs, const Action& sentHome) const {
  return {.tiles = tiles,
          .slots = slots,
          .slotScale = scale,
          .homeScale = scale,
          .shuffleMs = shuffleMs,
          .restless = 2,
          .joined = [](int) {},
          .left = [sentHome](int) { sentHome(); },
          .passed = sentHome};
}

// `tiles` keeps the word's order wherever the tiles stand, so the same index gives the slot's
// right letter.
void WordRow::showHint(int slot) {
  hints[slot]->setText(tiles[slot]->letter());
  pop(*hints[slot]);
}

void WordRow::celebrate() {
  constexpr double swell = 0.5, ms = 300;
  for (Tile* tile : tiles) {
    tile->setColor(palette::green);
    // A tile of scale 1.6 swells to 2.1 and returns. The second tween copies the scale, so it does
    // not depend on the row.
    tile->tween({.scale = scale + swell}, ms, Ease::linear,
                [tile, rest = scale] { tile->tween({.scale = rest}, ms); });
  }
}

}  // namespace verbolina::g15
