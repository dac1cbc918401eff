#include "game_bench.h"

namespace verbolina::g10 {
namespace {

// The first game opens under the how-to page, so the deal that is timed is that of a second one.
void prepare(Player& player) {
  player.tap("btnStart");
  player.tap("btnEasy");
  player.wait(500);
  for (const char* path : {"mcHow.btnExit", "g10.btnExit", "mcOver.btnYes"}) player.tap(path);
  player.back();
}

// A locked cage makes 65 tiles translucent, and the fourth letter's bonus flies over them.
void stir(Player& player) {
  player.wait(600);
  for (const int tile : {13, 13, 12, 14, 24}) player.tap(numbered("g10.holder.#", tile));
  player.wait(75);
}

const bool registered = benchGame(
    {.number = 10, .prepare = prepare, .deal = [](Player& player) { player.tap("btnAgain"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g10
