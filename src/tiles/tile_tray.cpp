/*
 * Moves letter tiles between a home row and the slots of a word. `placed` holds tile indices in
 * word order, so the tile at `placed[i]` belongs in slot i, while `positions` holds each tile's
 * home. `typeLetter` sends a tile into the word, out of it or back home.
 */
#include "tiles/tile_tray.h"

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
  if (inWord(tile)) return posun(tile);
  const bool onHomeRow = std::abs(setup.tiles[tile]->centre().y - positions[tile].y) < 0.01;
  if (onHomeRow) return createWord(tile);
  glideHome(tile, glideMs);
  setup.passed();
}

void TileTray::createWord(int tile) {
  // A full word ignores the tile, without a call to `setup.passed`.
  if (placed.size() == setup.slots.size()) return;
  glide(tile, setup.slots[placed.size()], setup.slotScale, glideMs);
  placed.push_back(tile);
  setup.joined(tile);
}

void TileTray::posun(int tile) {
  // The tile must be in `placed`, as `typeLetter` checks. Taking 1 out of {4, 1, 6} sends tile 6
  // from slot 2 to slot 1.
  const auto gap = placed.erase(std::find(placed.begin(), placed.end(), tile));
  for (auto later = gap; later != placed.end(); ++later)
    glide(*later, setup.slots[later - placed.begin()], setup.slotScale, glideMs);
  glideHome(tile, glideMs);
  setup.left(tile);
}

void TileTray::eraseWord() {
  placed.clear();
  for (int tile = 0; tile < std::ssize(positions); ++tile) glideHome(tile, glideMs);
}

void TileTray::shuffle(Random& random) {
  do {
    // Deals the homes anew; a tile in the word stays in its slot and goes to its new home once it
    // leaves.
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
