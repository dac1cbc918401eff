#include "phrase/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "dictionary/built_dictionary.h"
#include "phrase/deal.h"
#include "phrase/fixed_boards.h"

// A deal, or the test for a word left, has a budget of 5 ms.
namespace verbolina::phrase {
namespace {

// A deal draws until it is lucky, so the slow ones matter more than the mean.
void timeDeals(benchmark::State& state, const std::function<Board(Random&, const Referee&)>& deal) {
  using Clock = std::chrono::steady_clock;
  Random random(1);
  const Referee referee{czech()};
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(deal(random, referee));
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}

void ringDeal(benchmark::State& state) { timeDeals(state, dealRing); }
BENCHMARK(ringDeal)->Unit(benchmark::kMillisecond);

void boardDeal(benchmark::State& state, Grid grid, int leastWords) {
  timeDeals(state, [&](Random& random, const Referee& referee) {
    return dealBoard(
        grid, [&] { return Tile{getLetteren(random)}; }, referee, leastWords);
  });
}
BENCHMARK_CAPTURE(boardDeal, neighbours, Grid{6, 6, Connection::neighbours}, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(boardDeal, straight, Grid{6, 7, Connection::straight}, 10)->Unit(benchmark::kMillisecond);

// No word has 13 letters, so that case searches the whole board: the worst that a game can ask.
void wordLeft(benchmark::State& state) {
  const Referee referee{.dictionary = czech(), .shortest = static_cast<int>(state.range(0))};
  while (state.KeepRunningBatch(std::ssize(g4Boards())))
    for (const FixedBoard& fixed : g4Boards()) benchmark::DoNotOptimize(hasWord(fixed.board, referee));
}
BENCHMARK(wordLeft)->ArgName("shortest")->Arg(3)->Arg(5)->Arg(13)->Unit(benchmark::kMillisecond);

void allWords(benchmark::State& state, const std::vector<FixedBoard>& (*boards)()) {
  while (state.KeepRunningBatch(std::ssize(boards())))
    for (const FixedBoard& fixed : boards()) benchmark::DoNotOptimize(findWords(fixed.board, {czech()}));
}
BENCHMARK_CAPTURE(allWords, g4, g4Boards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allWords, g12, g12Boards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbolina::phrase
