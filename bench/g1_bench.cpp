/*
 * Benchmarks game 1, whose timed frame falls while a word is dragged round a 7 by 1 ring, after a
 * wait of 1850 from the deal.
 */
#include "game_bench.h"
#include "word_drag.h"

namespace verbolina::g1 {
namespace {

void stir(Player& player) {
  player.wait(1850);
  dragWord(player, {7, 1, phrase::Connection::ring});
}

const bool registered = benchGame({.number = 1,
                                   .prepare = [](Player& player) { player.tap("btnFast"); },
                                   .deal = [](Player& player) { player.tap("btnStart"); },
                                   .stir = stir});

}  // namespace
}  // namespace verbolina::g1
