#include "game_bench.h"
#include "search/reader/shown_board.h"

namespace verbolina::g16 {
namespace {

// Every word but one has its stroke.
void stir(Player& player) {
  const search::ShownBoard board(player);
  board.take({board.words.begin() + 1, board.words.end()});
}

const bool registered =
    benchGame({.number = 16, .deal = [](Player& player) { player.tap("g16.btnStart"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g16
