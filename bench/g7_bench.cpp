#include "game_bench.h"
#include "search/reader/shown_board.h"

namespace verbolina::g7 {
namespace {

// All words but one are struck out, stars fly, and the finger holds the last word.
void stir(Player& player) {
  const search::ShownBoard board(player);
  board.take({board.words.begin() + 1, board.words.end()});
  player.wait(100);
  const search::Path run = board.run(board.words[0]);
  player.driver().down(run.front());
  player.driver().move(run.back());
}

const bool registered =
    benchGame({.number = 7, .deal = [](Player& player) { player.tap("g7.btnStart"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g7
