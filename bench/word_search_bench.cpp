#include <benchmark/benchmark.h>

#include "search/board/word_search_board.h"
#include "search/g16/rules.h"
#include "search/g7/rules.h"

namespace verbolina {
namespace {

// From the list of words to the cells of a board, without drawing them.
void wordSearchDeal(benchmark::State& state, search::PuzzleRules rules) {
  Random random(1);
  for (auto _ : state) {
    search::Puzzle puzzle(rules, search::commonPool(random), random);
    search::WordSearchBoard board(puzzle, {.look = {42, {}, 34}});
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK_CAPTURE(wordSearchDeal, sixteenWords, g16::boardRules)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordSearchDeal, twentyWords, g7::boardRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbolina
