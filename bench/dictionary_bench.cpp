#include <benchmark/benchmark.h>

#include "common/text.h"
#include "dictionary/built_dictionary.h"
#include "phrase/fixed_boards.h"
#include "phrase/solver.h"

namespace verbolina {
namespace {

// Budget: 10 ms, for a file of at most 1.5 MB.
void dictionaryLoad(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Dictionary(readDictionaryFile()).contains("kůň"));
  state.counters["bytes"] = static_cast<double>(readDictionaryFile().size());
}
BENCHMARK(dictionaryLoad)->Unit(benchmark::kMillisecond);

// Thousands of words in no order, so that the graph does not stay in the nearest cache. Half are misspelt.
std::vector<std::string> sampleWords() {
  std::vector<std::string> words;
  for (const phrase::FixedBoard& fixed : phrase::g4Boards())
    for (const auto& [word, path] : findWords(fixed.board, {czech()})) {
      words.push_back(lower(word));
      words.push_back(lower(word) + "ř");
    }
  Random(1).randomSort(words);
  return words;
}

// Budget: 100 ns.
void dictionaryLookUp(benchmark::State& state) {
  const std::vector<std::string> words = sampleWords();
  while (state.KeepRunningBatch(std::ssize(words)))
    for (const std::string& word : words) benchmark::DoNotOptimize(czech().contains(word));
}
BENCHMARK(dictionaryLookUp);

// What a tap costs: counting letters, converting case and up to two look-ups.
void dictionaryCheckWord(benchmark::State& state) {
  const std::vector<std::string> words = sampleWords();
  while (state.KeepRunningBatch(std::ssize(words)))
    for (const std::string& word : words) benchmark::DoNotOptimize(checkWord(czech(), word));
}
BENCHMARK(dictionaryCheckWord);

}  // namespace
}  // namespace verbolina
