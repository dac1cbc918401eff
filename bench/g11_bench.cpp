#include "game_bench.h"

namespace verbolina::g11 {
namespace {

// A word is under way while the level's banner still grows.
void stir(Player& player) {
  for (int tile = 1; tile <= 8; ++tile) player.tap(numbered("g11.L", tile));
  player.wait(75);
}

const bool registered = benchGame({.number = 11,
                                   .prepare = [](Player& player) { player.tap("g11.btn1"); },
                                   .deal = [](Player& player) { player.tap("mod.btnPress"); },
                                   .stir = stir});

}  // namespace
}  // namespace verbolina::g11
