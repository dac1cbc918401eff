/*
 * Benchmarks game 5, drawn while a word is dragged in a straight line on a 6 by 7 board.
 */
#include "game_bench.h"
#include "word_drag.h"

namespace verbolina::g5 {
namespace {

void stir(Player& player) {
  player.wait(1475);
  dragWord(player, {6, 7, phrase::Connection::straight});
}

const bool registered = benchGame({.number = 5,
                                   .prepare = [](Player& player) { player.tap("btn30"); },
                                   .deal =
                                       [](Player& player) {
                                         player.tap("btnStart");
                                         // This wait is part of the timed step, so what the game
                                         // does meanwhile counts towards the deal.
                                         player.wait(20);
                                       },
                                   .stir = stir});

}  // namespace
}  // namespace verbolina::g5
