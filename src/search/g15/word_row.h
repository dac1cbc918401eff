#pragma once

#include "kit/tile_tray.h"

namespace verbolina::g15 {

inline constexpr Color slotColor = palette::quiet.faded(0.7);

TileLook letterLook(const std::string& letter);

// One word's slots `w1`... and, beneath them, its tiles `L1`..., as children of the clip given.
class WordRow {
 public:
  // The tiles stand in the word's order until the tray is shuffled.
  WordRow(Clip& parent, const std::string& word, const std::function<void(int tile)>& tapped);

  // A tray for these tiles; `sentHome` runs for a tap on any tile that is not at home.
  TileTray::Setup traySetup(double shuffleMs, const Action& sentHome) const;
  void showHint(int slot);
  void celebrate();

 private:
  // With the socket that a tile leaves behind beneath it.
  void addSlot(Clip& parent, double x);

  std::vector<Tile*> tiles;
  std::vector<Point> slots;
  std::vector<TextField*> hints;
  double scale;
};

}  // namespace verbolina::g15
