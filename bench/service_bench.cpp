#include <benchmark/benchmark.h>

#include <cstdlib>

#include "common/random.h"
#include "platform/sqlite/sqlite_storage.h"
#include "service/scores.h"
#include "service/service.h"

namespace verbolina {
namespace {

constexpr std::time_t now = 1'700'000'000;

struct Scratch {
  Scratch() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~Scratch() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "verbolina-XXXXXX";
};

// The hardest case: all in one board, each from another player, half of them today and half yesterday.
struct MillionScores : Scratch {
  MillionScores() {
    Database database(path + "/scores.db");
    scores::createTables(database);
    database.run("PRAGMA cache_size = -300000");
    database.run("BEGIN");
    Random random(1);
    for (int i = 0; i < 1'000'000; ++i)
      scores::add(database, {308, 1}, scores::localDay(now) - i % 2,
                  {"HRÁČ" + std::to_string(i), random.below(100'000)});
    database.run("COMMIT");
  }
};

Service serviceWithAMillionScores() {
  static const MillionScores store;
  return Service(store.path, [] { return now; });
}

void boardOfAMillionScores(benchmark::State& state, const std::string& period) {
  Service service = serviceWithAMillionScores();
  const Request request{"loadAir.php?gameid=308&mod=1" + period};
  if (!service.answer(request)->body.starts_with("cant=100&")) state.SkipWithError("the board is not full");
  for (auto _ : state) benchmark::DoNotOptimize(service.answer(request));
}
BENCHMARK_CAPTURE(boardOfAMillionScores, allTime, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(boardOfAMillionScores, today, "&datum=1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(boardOfAMillionScores, yesterday, "&datum=2")->Unit(benchmark::kMillisecond);

void submitToAMillionScores(benchmark::State& state) {
  Service service = serviceWithAMillionScores();
  static int score = 0;
  for (auto _ : state)
    service.answer({"submitAir.php", "gameid=308&gameMode=1&nickname=EVA&score=" + std::to_string(++score)});
}
BENCHMARK(submitToAMillionScores)->Unit(benchmark::kMillisecond);

void writeADozenRecords(benchmark::State& state) {
  const Scratch dir;
  SqliteStorage storage(dir.path);
  int version = 0;
  for (auto _ : state)
    for (int i = 0; i < 12; ++i)
      storage.write("g2", "save", std::string(500, 'x') + std::to_string(++version));
}
BENCHMARK(writeADozenRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbolina
