#include "game_bench.h"
#include "search/lists/categories.h"
#include "search/reader/shown_board.h"

namespace verbolina::g14 {
namespace {

// The largest board is solved, and the level's panel fades in over it.
void stir(Player& player) {
  player.wait(1900);
  search::ShownBoard(player).take(category(1).words);
  player.wait(600);
}

const bool registered =
    benchGame({.number = 14, .deal = [](Player& player) { player.tap("g14.b4"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g14
