#include "game_bench.h"

namespace verbolina::g6 {
namespace {

// On a patterned background, with the transition about to end.
void prepare(Player& player) {
  player.tap("btnSettings");
  player.wait(500);
  player.tap("btnBc");
  player.tap("help.btnExit");
  player.wait(200);
  player.tap("g6.btn2");
  player.wait(500);
  player.tap("btnStart");
  player.wait(375);
}

// Every block is tapped at once: groups turn into letters and all the others shake, under the transition.
void stir(Player& player) {
  for (const ClipInfo& block : player.all("cc"))
    if (block.path.find(".blocks.") != std::string::npos) player.tap(block.box.centre());
  player.wait(100);
}

const bool registered = benchGame(
    {.number = 6, .prepare = prepare, .deal = [](Player& player) { player.wait(25); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g6
