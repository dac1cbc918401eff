#include "game_bench.h"

namespace verbolina::g13 {
namespace {

void deal(Player& player) {
  player.tap("btnStart");
  player.wait(900);
}

// The commonest vowels swell all over the saying.
void stir(Player& player) {
  for (const char* key : {"keyb.btn14", "keyb.btn20", "keyb.btn22"}) player.tap(key);
  player.wait(75);
}

const bool registered = benchGame({.number = 13, .deal = deal, .stir = stir});

}  // namespace
}  // namespace verbolina::g13
