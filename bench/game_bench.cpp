/*
 * Turns a game's steps into three benchmarks by stacking them: open, prepare, deal, stir. The open
 * and deal runs time one step and its frame from a fresh game each round, while the frame run sets
 * the scene once and then times frame after frame.
 */
#include "game_bench.h"

#include <benchmark/benchmark.h>

namespace verbolina {
namespace {

// Times `step` and the frame after it, each time in a freshly opened game.
void timeStep(benchmark::State& state, const std::function<void(Player&)>& before,
              const std::function<void(Player&)>& step) {
  Player player;
  for (auto _ : state) {
    state.PauseTiming();
    // No game is open in the first round; later rounds must leave the one from the round before.
    if (player.app().module()) player.quit();
    before(player);
    state.ResumeTiming();
    step(player);
    player.driver().frame();
  }
}

void timeFrame(benchmark::State& state, const std::function<void(Player&)>& before) {
  Player player;
  before(player);
  for (auto _ : state) player.driver().frame();
}

}  // namespace

bool benchGame(const GameBench& game) {
  const auto open = [game](Player& player) { player.open(game.number); };
  const auto prepare = [game, open](Player& player) {
    open(player);
    if (game.prepare) game.prepare(player);
  };
  const auto stir = [game, prepare](Player& player) {
    prepare(player);
    game.deal(player);
    game.stir(player);
  };
  const auto add = [&](const char* what, const std::function<void(benchmark::State&)>& run) {
    const std::string name = numbered("g", game.number) + "/" + what;
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond)->Iterations(100);
  };
  // The benchmarks run after benchGame has returned, so these closures copy the steps they need.
  add("open", [=](auto& state) {
    timeStep(
        state, [](Player&) {}, open);
  });
  add("deal", [=](auto& state) { timeStep(state, prepare, game.deal); });
  add("frame", [=](auto& state) { timeFrame(state, stir); });
  // The result lets a game's file register itself by initialising a constant.
  return true;
}

}  // namespace verbolina
