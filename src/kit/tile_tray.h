#pragma once

#include "common/random.h"
#include "ui/tile.h"

namespace verbolina {

// Tiles that are tapped from a rack into the next free slot of a word row, and tapped again to go back.
// Tiles are known by their index. The word changes at the tap; the glides only follow it.
class TileTray {
 public:
  struct Setup {
    std::vector<Tile*> tiles;  // each is at home where it stands now
    std::vector<Point> slots;  // their centres; a word holds as many tiles as there are slots
    double slotScale = 1;      // of a tile in the word
    double homeScale = 1;
    double shuffleMs = 200;
    int restless = 0;  // so many of the first tiles always change their column in a shuffle
    std::function<void(int tile)> joined, left;
    Action passed;  // a tile was tapped on its way home
  };

  explicit TileTray(Setup setup);

  void typeLetter(int tile);
  void eraseWord();
  void shuffle(Random& random);

  // The tiles of the word, in slot order.
  const std::vector<int>& poradi() const { return placed; }
  std::string word() const;
  bool inWord(int tile) const;

 private:
  void createWord(int tile);
  // Takes a tile out of the word; the later tiles close the gap.
  void findInWord(int tile);
  void posun(std::ptrdiff_t index);
  // Sends a tile home.
  void deleteLetter(int tile);
  bool restlessTileStays() const;
  void glideHome(int tile, double ms) { glide(tile, positions[tile], setup.homeScale, ms); }
  void glide(int tile, Point centre, double scale, double ms);

  Setup setup;
  std::vector<Point> positions;  // the centres of the tiles' homes
  std::vector<int> placed;
};

}  // namespace verbolina
