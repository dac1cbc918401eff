#include "game_bench.h"

namespace verbolina::g9 {
namespace {

// Every tile is on its way: three into the word, the others to new homes.
void stir(Player& player) {
  player.wait(2100);
  for (const char* path : {"game.L1", "game.L2", "game.L3", "btnShuffle"}) player.tap(path);
  player.wait(75);
}

const bool registered =
    benchGame({.number = 9, .deal = [](Player& player) { player.tap("g9.btn1"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g9
