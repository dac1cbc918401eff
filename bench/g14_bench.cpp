#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "game_bench.h"
#include "search/g14/rules.h"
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

// In milliseconds of this thread's own work, so that the turns of other programs on a busy machine, which can
// outlast a whole deal, are not counted.
double threadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Every level in turn, many times over. A deal that blocks itself is dealt again, so the slow ones matter
// more than the mean; a deal has a budget of 5 ms.
void levelDeal(benchmark::State& state) {
  Random random(1);
  std::vector<double> times;
  int number = 0, worstLevel = 0;
  double worst = 0;
  for (auto _ : state) {
    number = number % themedLevelCount + 1;
    const double start = threadMs();
    benchmark::DoNotOptimize(Level(number, random));
    times.push_back(threadMs() - start);
    if (times.back() > worst) {
      worst = times.back();
      worstLevel = number;
    }
  }
  state.counters["worst_level"] = worstLevel;
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = worst;
}
BENCHMARK(levelDeal)->Iterations(themedLevelCount * 250)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbolina::g14
