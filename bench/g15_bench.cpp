#include "game_bench.h"

namespace verbolina::g15 {
namespace {

void deal(Player& player) {
  player.tap("g15.b1");
  player.wait(1000);
}

// Every tile is on its way: one into the word, the others to new homes.
void stir(Player& player) {
  player.wait(150);
  for (const char* path : {"game.L1", "btnHint", "btnShuffle"}) player.tap(path);
  player.wait(75);
}

const bool registered = benchGame({.number = 15, .deal = deal, .stir = stir});

}  // namespace
}  // namespace verbolina::g15
