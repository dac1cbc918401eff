/*
 * Benchmarks game 4 on a 7 by 11 board. The press on btnStart is preparation, so the deal's time
 * covers only btnGo and the frame after it.
 */
#include "game_bench.h"
#include "word_drag.h"

namespace verbolina::g4 {
namespace {

void stir(Player& player) {
  player.wait(250);
  dragWord(player, {7, 11, phrase::Connection::neighbours});
}

const bool registered = benchGame({.number = 4,
                                   .prepare = [](Player& player) { player.tap("btnStart"); },
                                   .deal = [](Player& player) { player.tap("btnGo"); },
                                   .stir = stir});

}  // namespace
}  // namespace verbolina::g4
