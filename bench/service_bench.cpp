#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "common/random.h"
#include "platform/sqlite/sqlite_storage.h"
#include "service/http/http_server.h"
#include "service/scores.h"
#include "service/service.h"
#include "support/loopback_client.h"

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

using namespace std::chrono;

// A player's own loopback address, as the server tells players apart.
std::string playerAddress(int network, int player) {
  return "127." + std::to_string(network) + "." + std::to_string(player / 250) + "." +
         std::to_string(1 + player % 250);
}

struct Figures {
  double perSecond, medianMs, p99Ms;
  int failed = 0;  // clients that had a request go unanswered, and stopped
};

Figures figuresOf(std::vector<double> ms, double seconds) {
  std::ranges::sort(ms);
  if (ms.empty()) return {0, 0, 0};
  return {static_cast<double>(ms.size()) / seconds, ms[ms.size() / 2], ms[ms.size() * 99 / 100]};
}

// Each client sends its requests one after the other on a connection that it keeps, as the app does.
Figures underLoad(const std::string& url, int clients, const std::function<std::string(int, int)>& request,
                  steady_clock::duration span) {
  const auto end = steady_clock::now() + span;
  std::vector<std::vector<double>> times(clients);
  std::atomic<int> failed = 0;
  std::vector<std::thread> threads;
  for (int client = 0; client < clients; ++client)
    threads.emplace_back([&, client] {
      client::Connection connection(playerAddress(2, client), url);
      for (int n = 0; steady_clock::now() < end; ++n) {
        const auto start = steady_clock::now();
        connection.send(request(client, n));
        if (!connection.nextReply().starts_with("HTTP/1.1 200")) {
          ++failed;
          return;
        }
        times[client].push_back(duration<double, std::milli>(steady_clock::now() - start).count());
      }
    });
  for (auto& thread : threads) thread.join();
  std::vector<double> all;
  for (const auto& some : times) all.insert(all.end(), some.begin(), some.end());
  Figures figures = figuresOf(all, duration<double>(span).count());
  figures.failed = failed;
  return figures;
}

std::string sendRequest(int client, int n) {
  const std::string form = "gameid=308&gameMode=1&nickname=HR%C3%81%C4%8C" + std::to_string(client) +
                           "&score=" + std::to_string(n);
  return "POST /submitAir.php HTTP/1.1\r\nHost: x\r\nContent-Type: " + client::formType +
         "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
}

std::string readRequest(int, int) { return "GET /loadAir.php?gameid=308&mod=1 HTTP/1.1\r\nHost: x\r\n\r\n"; }

void setFigures(benchmark::State& state, const Figures& figures) {
  state.counters["per_second"] = figures.perSecond;
  state.counters["median_ms"] = figures.medianMs;
  state.counters["p99_ms"] = figures.p99Ms;
  state.counters["failed"] = figures.failed;
}

// Sends or reads of many players at once, each on a connection of its own, on a board of 100 rows. With
// VERBOLINA_SERVER set to its address, of a server that runs apart, such as another build.
void leaderboardServer(benchmark::State& state, bool sends) {
  const Scratch dir;
  const char* apart = std::getenv("VERBOLINA_SERVER");
  std::optional<HttpServer> server;
  if (!apart) server.emplace(HttpServer::Options{dir.path, dir.path + "/web"});
  const std::string url = apart ? apart : server->url();
  underLoad(url, 150, sendRequest, 300ms);
  const auto span = 2s;
  for (auto _ : state) {
    const Figures figures =
        underLoad(url, static_cast<int>(state.range(0)), sends ? sendRequest : readRequest, span);
    state.SetIterationTime(duration<double>(span).count());
    setFigures(state, figures);
  }
}
BENCHMARK_CAPTURE(leaderboardServer, sends, true)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(leaderboardServer, reads, false)->Arg(64)->Arg(256)->UseManualTime()->Iterations(1);

// A plain request from another address, while thousands of connections from 128 others hang on: a third idle,
// a third with half a request, a third that trickles one.
void plainRequestUnderACrowd(benchmark::State& state) {
  constexpr int crowd = 4000, addresses = 128;
  if (!client::mayOpenFiles(2 * crowd + 200)) return state.SkipWithError("too few files may be open");
  const Scratch dir;
  // The crowd hangs on for the whole run.
  const HttpServer server({dir.path, dir.path + "/web", {}, {.requestTime = 10min}});
  const std::string dripped = "GET / HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(1000, 'x');
  std::vector<std::unique_ptr<client::Connection>> hanging;
  for (int i = 0; i < crowd; ++i) {
    hanging.push_back(std::make_unique<client::Connection>(playerAddress(3, i % addresses), server.url()));
    if (i % 3 == 1) hanging.back()->send(dripped.substr(0, 30));
  }
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    for (std::size_t at = 0; !done && at < dripped.size(); ++at) {
      for (int i = 2; i < crowd; i += 3) hanging[i]->send(dripped.substr(at, 1));
      std::this_thread::sleep_for(100ms);
    }
  });
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = steady_clock::now();
    if (!client::ask("127.0.0.2", server.url(), client::boardRequest).starts_with("HTTP/1.1 200"))
      state.SkipWithError("no answer");
    const duration<double> took = steady_clock::now() - start;
    state.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
    std::this_thread::sleep_for(10ms);
  }
  done = true;
  trickle.join();
  const auto held = std::ranges::count_if(hanging, [](const auto& c) { return !c->closedWithin(0ms); });
  const Figures figures = figuresOf(ms, 1);
  state.counters["median_ms"] = figures.medianMs;
  state.counters["max_ms"] = *std::ranges::max_element(ms);
  state.counters["crowd_held"] = static_cast<double>(held);
}
BENCHMARK(plainRequestUnderACrowd)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbolina

namespace verbolina {
namespace {

// The real program, apart, so that its memory is its own.
class ServerProgram {
 public:
  explicit ServerProgram(const std::string& dataDir) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "verbolina-server";
    const std::string command =
        "echo $$; exec '" + program.string() + "' --listen 127.0.0.1:0 --data '" + dataDir + "'";
    output = popen(command.c_str(), "r");
    pid = std::stoi(line());
    const std::string said = line();
    url = said.substr(std::min(said.find("http://"), said.size()));
  }
  ~ServerProgram() {
    kill(pid, SIGTERM);
    pclose(output);
  }

  // In MiB, as the system counts it: "VmRSS", or "VmHWM" for the most that it has been.
  double memory(const std::string& kind) const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(kind + ":")) return std::stod(line.substr(kind.size() + 1)) / 1024;
    return 0;
  }

  int openFiles() const {
    const auto folder = "/proc/" + std::to_string(pid) + "/fd";
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  std::string url;

 private:
  std::string line() {
    char text[512] = "";
    return fgets(text, sizeof text, output) ? text : "";
  }

  FILE* output;
  pid_t pid;
};

// Rounds of 100,000 connections from 4,000 addresses, 9,000 of them at a time, each of which sends half a
// request and hangs up: how much the server holds once each round has gone, and at most.
void memoryAfterACrowd(benchmark::State& state) {
  constexpr int perRound = 100'000, atOnce = 9'000, addresses = 4'000;
  if (!client::mayOpenFiles(atOnce + 200)) return state.SkipWithError("too few files may be open");
  const Scratch dir;
  ServerProgram server(dir.path);
  if (server.url.empty()) return state.SkipWithError("the server did not start");
  const std::string half = client::postRequest("nickname=EVA&score=1&gameid=308").substr(0, 90);
  const double before = server.memory("VmRSS");
  double after = 0, mostAfter = 0;
  int leftOpen = 0;
  for (auto _ : state) {
    for (int sent = 0; sent < perRound;) {
      std::vector<std::unique_ptr<client::Connection>> crowd;
      for (; sent < perRound && std::ssize(crowd) < atOnce; ++sent) {
        crowd.push_back(std::make_unique<client::Connection>(playerAddress(4, sent % addresses), server.url));
        crowd.back()->send(half);
      }
    }
    // Gone once the server holds no more than its own files.
    const auto start = steady_clock::now();
    while (server.openFiles() > 16 && steady_clock::now() - start < 15s) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(100ms);
    leftOpen = server.openFiles();
    after = server.memory("VmRSS");
    mostAfter = std::max(mostAfter, after);
  }
  state.counters["start_mib"] = before;
  state.counters["after_mib"] = after;
  state.counters["most_after_mib"] = mostAfter;
  state.counters["peak_mib"] = server.memory("VmHWM");
  state.counters["files_after"] = leftOpen;
}
BENCHMARK(memoryAfterACrowd)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace verbolina
