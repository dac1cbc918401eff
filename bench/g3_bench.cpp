/*
 * Benchmarks game 3, which deals straight from its menu and is drawn while a word crosses a 6 by 6
 * board.
 */
#include "game_bench.h"
#include "word_drag.h"

namespace verbolina::g3 {
namespace {

void stir(Player& player) {
  player.wait(250);
  dragWord(player, {6, 6, phrase::Connection::neighbours});
}

const bool registered =
    benchGame({.number = 3, .deal = [](Player& player) { player.tap("btn15"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g3
