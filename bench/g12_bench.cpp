/*
 * Benchmarks game 12, whose timed frame falls while a word is dragged across a 5 by 5 board.
 */
#include "game_bench.h"
#include "word_drag.h"

namespace verbolina::g12 {
namespace {

void stir(Player& player) {
  player.wait(1000);
  dragWord(player, {5, 5, phrase::Connection::neighbours});
}

const bool registered = benchGame({.number = 12,
                                   .deal =
                                       [](Player& player) {
                                         player.tap("deska1");
                                         // The extra press is made only if the intro screen shows,
                                         // and it then counts towards the deal's time.
                                         if (player.screen() == "intro") player.tap("mcResume.btn2");
                                       },
                                   .stir = stir});

}  // namespace
}  // namespace verbolina::g12
