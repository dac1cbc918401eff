#include "game_bench.h"

namespace verbolina::g8 {
namespace {

void startTower(Player& player) {
  player.tap("g8.b4");
  if (player.sees("btnPlay")) player.tap("btnPlay");
  player.wait(1250);
}

// The tower's 156 cards, with the joker under way and every column in the word.
void stir(Player& player) {
  player.tap("game.btnNew");
  player.wait(225);
  for (int column = 1; column <= 8; ++column) player.tap(numbered("game.h", column));
}

const bool registered = benchGame(
    {.number = 8, .prepare = startTower, .deal = [](Player& player) { player.wait(25); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g8
