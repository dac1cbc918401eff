/*
 * Moves tiles between their homes and the slots of a word. `placed` holds the word as tile indices
 * in slot order, and `positions` holds each tile's current home; both change at once, while the
 * tweens catch up. A tap enters through `typeLetter`, which picks between joining, leaving and
 * hurrying home.
 */
#include "kit/tile_tray.h"

#include <algorithm>

namespace verbolina {
namespace {

constexpr double glideMs = 150;

}  // namespace

TileTray::TileTray(Setup traySetup) : setup(std::move(traySetup)) {
  for (const Tile* tile : setup.tiles) positions.push_back(tile->centre());
}

std::string TileTray::word() const {
  std::string letters;
  for (const int tile : placed) letters += setup.tiles[tile]->letter();
  return letters;
}

bool TileTray::inWord(int tile) const {
  return std::find(placed.begin(), placed.end(), tile) != placed.end();
}

void TileTray::typeLetter(int tile) {
  // Asked first, because a tile that has only just joined still stands on its home row.
  if (inWord(tile)) {
    findInWord(tile);
    deleteLetter(tile);
    return setup.left(tile);
  }
  // Only the height is compared, so a tile sliding sideways along its row in a shuffle can still
  // be tapped into the word.
  const bool onHomeRow = std::abs(setup.tiles[tile]->centre().y - positions[tile].y) < 0.01;
  if (onHomeRow) return createWord(tile);
  deleteLetter(tile);
  setup.passed();
}

void TileTray::createWord(int tile) {
  // A full word ignores the tap without calling `joined`.
  if (placed.size() == setup.slots.size()) return;
  // The size before the push is the index of the free slot: with two tiles placed, the third goes
  // to `slots[2]`.
  glide(tile, setup.slots[placed.size()], setup.slotScale, glideMs);
  placed.push_back(tile);
  setup.joined(tile);
}

// The tile must be in the word, since erasing at `end()` is undefined.
void TileTray::findInWord(int tile) { posun(std::find(placed.begin(), placed.end(), tile) - placed.begin()); }

void TileTray::posun(std::ptrdiff_t index) {
  // Taking index 1 out of {4, 1, 3} leaves {4, 3}; tile 3 glides to slot 1 and tile 4 stays put.
  const auto gap = placed.erase(placed.begin() + index);
  for (auto later = gap; later != placed.end(); ++later)
    glide(*later, setup.slots[later - placed.begin()], setup.slotScale, glideMs);
}

void TileTray::deleteLetter(int tile) { glideHome(tile, glideMs); }

void TileTray::eraseWord() {
  // `left` is not called for the tiles sent home here.
  placed.clear();
  for (int tile = 0; tile < std::ssize(positions); ++tile) deleteLetter(tile);
}

void TileTray::shuffle(Random& random) {
  // Draws again until each restless tile gets a new column, so such an order must be possible.
  // Tiles in the word stay there but receive new homes, to which they later return.
  do {
    random.randomSort(positions);
  } while (restlessTileStays());
  for (int tile = 0; tile < std::ssize(positions); ++tile)
    if (!inWord(tile)) glideHome(tile, setup.shuffleMs);
}

bool TileTray::restlessTileStays() const {
  for (int tile = 0; tile < setup.restless; ++tile)
    if (std::abs(setup.tiles[tile]->centre().x - positions[tile].x) < 0.01) return true;
  return false;
}

void TileTray::glide(int tile, Point centre, double scale, double ms) {
  Tile& clip = *setup.tiles[tile];
  clip.tween({.x = centre.x - clip.width() / 2, .y = centre.y - clip.height() / 2, .scale = scale}, ms);
}

}  // namespace verbolina
