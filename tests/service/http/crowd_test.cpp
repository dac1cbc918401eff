#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <map>
#include <ranges>
#include <sstream>
#include <thread>

#include "service/http/crowd.h"
#include "service/http/http_server.h"
#include "support/loopback_client.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace testing;
using namespace client;
using namespace std::chrono;

// What a browser's first visit fetches, about as large.
const std::pair<std::string, std::size_t> site[] = {
    {"index.html", 20'000},  {"verbolina.js", 90'000}, {"verbolina.wasm", 600'000},  {"words.dawg", 400'000},
    {"plain.woff2", 60'000}, {"bold.woff2", 60'000},   {"icons.woff2", 30'000},      {"manifest.json", 500},
    {"icon.svg", 2'000},     {"boards.txt", 30'000},   {"service-worker.js", 3'000}, {"icon-192.png", 9'000},
};

void makeSite(const TempDir& dir) {
  for (const auto& [name, size] : site) dir.write("web/" + name, std::string(size, 'v'));
}

std::string get(const std::string& path, const std::string& forwardedFor = "") {
  return "GET /" + path + " HTTP/1.1\r\nHost: x\r\n" +
         (forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n") + "\r\n";
}

// How a browser's first visit comes: six connections at once, which share the files between them and are then
// kept open. Gives the number of files that arrived whole.
int visit(const std::string& from, const std::string& url, const std::string& forwardedFor,
          std::vector<std::unique_ptr<Connection>>& kept) {
  std::vector<std::future<int>> lanes;
  for (int lane = 0; lane < 6; ++lane) kept.push_back(std::make_unique<Connection>(from, url));
  for (int lane = 0; lane < 6; ++lane)
    lanes.push_back(std::async(std::launch::async, [&, lane,
                                                    connection = kept[kept.size() - 6 + lane].get()] {
      int whole = 0;
      for (std::size_t file = lane; file < std::size(site); file += 6) {
        connection->send(get(site[file].first, forwardedFor));
        const std::string reply = connection->nextReply();
        whole += reply.starts_with("HTTP/1.1 200") && reply.ends_with(std::string(site[file].second, 'v'));
      }
      return whole;
    }));
  int whole = 0;
  for (auto& lane : lanes) whole += lane.get();
  return whole;
}

// The whole of 127.0.0.0/8 reaches this machine; each test's clients take addresses of their own.
TEST(Crowd, FiftyFirstVisitsFromOneAddressAllArriveDirectOrThroughATrustedProxy) {
  const TempDir dir;
  makeSite(dir);
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {}, {*Address::parse("127.0.0.6")}}};
  // A home network's one address, and a proxy that every player reaches the server through.
  const std::pair<std::string, std::string> ways[] = {{"127.0.0.5", ""}, {"127.0.0.6", "192.0.2.7"}};
  for (const auto& [from, forwardedFor] : ways) {
    SCOPED_TRACE(from);
    std::vector<std::vector<std::unique_ptr<Connection>>> kept(50);
    std::vector<std::future<int>> visits;
    for (auto& connections : kept)
      visits.push_back(
          std::async(std::launch::async, visit, from, server.url(), forwardedFor, std::ref(connections)));
    int whole = 0;
    for (auto& each : visits) whole += each.get();
    EXPECT_EQ(whole, 50 * std::ssize(site));
  }
}

// Where each connection sends what it sends at once, and nothing more: the head of a request, or part of one.
struct Held {
  std::string from;
  std::string sent;
  std::unique_ptr<Connection> connection;
};

TEST(Crowd, APlayerIsTheAddressThatATrustedProxyNames) {
  const TempDir dir;
  const HttpServer server{
      {dir.path(), dir.path() / "web", {}, {.grace = 100ms}, {*Address::parse("127.0.0.6")}}};
  const std::string halfSent = "POST /submitAir.php HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n";
  const auto from = [&](const std::string& forwardedFor) {
    return halfSent + "X-Forwarded-For: " + forwardedFor + "\r\n\r\nnickname=EVA";
  };
  struct Group {
    const char* what;
    std::string from;
    std::function<std::string(int)> sends;
    long open;
  };
  const Group groups[] = {
      {"one player through the proxy", "127.0.0.6", [&](int) { return from("192.0.2.1"); }, 32},
      {"forty players through the proxy", "127.0.0.6",
       [&](int i) { return from("198.51.100.9, 192.0.2." + std::to_string(10 + i)); }, 40},
      {"the proxy's own, idle", "127.0.0.6", [](int) { return ""; }, 40},
      {"one that names others, not trusted", "127.0.0.7",
       [&](int i) { return from("192.0.2." + std::to_string(100 + i)); }, 32},
      {"one that names the proxy in the header it sets", "127.0.0.6",
       [&](int) { return from("127.0.0.6, 192.0.2.2, 127.0.0.6"); }, 32},
  };
  std::vector<std::vector<std::unique_ptr<Connection>>> connections(std::size(groups));
  for (std::size_t g = 0; g < std::size(groups); ++g)
    for (int i = 0; i < 40; ++i) {
      connections[g].push_back(std::make_unique<Connection>(groups[g].from, server.url()));
      connections[g].back()->send(groups[g].sends(i));
    }
  const auto open = [&](std::size_t g) {
    return std::ranges::count_if(connections[g], [](const auto& c) { return !c->closedWithin(0ms); });
  };
  // Until the grace has passed for each group that holds too many, within the time for a whole request.
  for (const auto start = steady_clock::now(); steady_clock::now() - start < 5s;) {
    std::this_thread::sleep_for(200ms);
    if (std::ranges::all_of(std::views::iota(0u, std::size(groups)),
                            [&](std::size_t g) { return open(g) <= 32 || groups[g].open > 32; }))
      break;
  }
  for (std::size_t g = 0; g < std::size(groups); ++g) EXPECT_EQ(open(g), groups[g].open) << groups[g].what;
}

TEST(Crowd, APlainRequestIsAnsweredWhileThousandsOfConnectionsHangOn) {
  constexpr int crowd = 4000, addresses = 128;
  ASSERT_TRUE(mayOpenFiles(2 * crowd + 200)) << "this system lets a process open too few files";
  const TempDir dir;
  const HttpServer server{{dir.path(), dir.path() / "web"}};
  const std::string dripped = postRequest("nickname=EVA&score=1&gameid=308");
  std::vector<std::unique_ptr<Connection>> hanging;
  for (int i = 0; i < crowd; ++i) {
    hanging.push_back(std::make_unique<Connection>(
        "127.1." + std::to_string(i % addresses / 64) + "." + std::to_string(1 + i % addresses % 64),
        server.url()));
    // A third idle, a third with half a request, and a third that trickles it.
    if (i % 3 == 1) hanging.back()->send(dripped.substr(0, 30));
  }
  for (int round = 0; round < 5; ++round) {
    for (int i = 2; i < crowd; i += 3) hanging[i]->send(dripped.substr(round, 1));
    EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest), StartsWith("HTTP/1.1 200"));
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_EQ(std::ranges::count_if(hanging, [](const auto& c) { return !c->closedWithin(0ms); }), crowd);
}

TEST(Crowd, BeyondWhatTheServerHoldsSomeAreDroppedOrToldToComeBack) {
  const TempDir dir;
  dir.write("web/big.bin", std::string(16 << 20, 'b'));
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {.connections = 100}}};
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < 150; ++i)
    idle.push_back(std::make_unique<Connection>("127.0.3." + std::to_string(1 + i % 10), server.url()));
  EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest), StartsWith("HTTP/1.1 200"));
  // All but the board's request.
  EXPECT_EQ(std::ranges::count_if(idle, [](const auto& c) { return !c->closedWithin(0ms); }), 99);

  // When all of them are being answered, one more is told so. The server reads the file before.
  idle.clear();
  ask("127.0.0.2", server.url(), "HEAD /big.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::vector<std::unique_ptr<Connection>> reading;
  for (int i = 0; i < 100; ++i) {
    reading.push_back(
        std::make_unique<Connection>("127.0.4." + std::to_string(1 + i % 10), server.url(), 4096));
    reading.back()->send(get("big.bin"));
  }
  for (const auto& connection : reading) ASSERT_TRUE(connection->heardWithin(10s));
  EXPECT_EQ(std::ranges::count_if(reading, [](const auto& c) { return !c->closedWithin(0ms); }), 100);

  EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest),
              AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("Retry-After: 1"),
                    EndsWith("\r\n\r\nthe server is full; try again soon\n")));
  // Once they have gone, the server takes connections again.
  reading.clear();
  std::string reply;
  for (const auto start = steady_clock::now();
       steady_clock::now() - start < 5s && !reply.starts_with("HTTP/1.1 200");)
    reply = ask("127.0.0.2", server.url(), boardRequest);
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
}

// The rules on a clock that the test moves. Each case is a line of steps:
//   A1   connection 1 opens, counted against player A while it waits; _1 against nobody, as a proxy's
//   s1   its request begins to arrive        1=B  its request names player B
//   w1   its request has arrived whole       r1   its reply has gone
//   h1   its client has hung up              x1   it has closed
//   +N   the clock moves N ms                ?    when the crowd would be asked next
// It gives what happened: after an opening and a move of the clock, "step:" and what was dropped then, in
// order; "step!" for one turned away; and "?N" for the next time, N ms from now.
std::string played(const std::string& steps) {
  const Crowd::Limits limits{.waitingPerPlayer = 2, .grace = 2s, .requestTime = 10s, .connections = 4};
  Crowd crowd(limits);
  Crowd::Clock::time_point now{};
  std::map<int, std::optional<Address>> players;
  const auto player = [](char name) {
    return name == '_' ? std::nullopt : Address::parse("192.0.2." + std::to_string(name));
  };
  const auto id = [](int n) { return reinterpret_cast<Crowd::Id>(static_cast<std::uintptr_t>(n)); };
  std::string trace;
  std::istringstream words(steps);
  for (std::string step; words >> step;) {
    const int n = std::isdigit(step.back()) ? std::stoi(step.substr(step.find_first_of("0123456789"))) : 0;
    bool asked = true;
    if (step == "?") {
      const auto next = crowd.next();
      trace += " ?" + (next ? std::to_string(duration_cast<milliseconds>(*next - now).count()) : "none");
      continue;
    }
    if (step[0] == '+') {
      now += milliseconds(n);
    } else if (std::isupper(step[0]) || step[0] == '_') {
      players[n] = player(step[0]);
      if (!crowd.opened(id(n), players[n], now)) trace += " " + step + "!";
    } else if (step.find('=') != std::string::npos) {
      players[std::stoi(step)] = player(step.back());
      crowd.sentBy(id(std::stoi(step)), *players[std::stoi(step)]);
      asked = false;
    } else {
      asked = false;
      switch (step[0]) {
        case 's': crowd.begun(id(n)); break;
        case 'w': crowd.answering(id(n)); break;
        case 'r': crowd.answered(id(n), players[n], now); break;
        case 'h': crowd.hungUp(id(n)); break;
        case 'x': crowd.closed(id(n)); break;
        default: throw std::invalid_argument("no such step: " + step);
      }
    }
    if (!asked) continue;
    std::string dropped;
    for (const Crowd::Id each : crowd.due(now))
      dropped += "," + std::to_string(reinterpret_cast<std::uintptr_t>(each));
    if (!dropped.empty()) trace += " " + step + ":" + dropped.substr(1);
  }
  return trace.empty() ? "" : trace.substr(1);
}

TEST(Crowd, DropsWhomItsRulesSayWhenTheySay) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"a player's beyond the limit go once they have waited the grace, the longest waiting first",
       "A1 +10 A2 +10 A3 +10 A4 ? +1969 +1 ? +10 ?", "?1970 +1:1 ?10 +10:2 ?8010"},
      {"an idle one goes before one whose request is on its way", "A1 s1 +10 A2 +10 A3 +2000", "+2000:2"},
      {"then the longest sending", "A1 s1 +10 A2 s2 +10 A3 s3 +1990", "+1990:1"},
      {"players are counted apart", "A1 A2 B3 B4 +2000", ""},
      {"one that names nobody counts against nobody until its request names a player",
       "_1 _2 _3 +2000 1=B 2=B 3=B +0", "+0:1"},
      {"a request answered begins the wait anew", "A1 A2 A3 +1000 s1 w1 +1500 r1 +0", "+0:2"},
      {"a connection waits for a whole request at most the request time", "A1 ? +9999 s1 +1", "?10000 +1:1"},
      {"but not while it is answered", "A1 s1 w1 ? +20000 r1 +9999 ? +1", "?none ?1 +1:1"},
      {"beyond the connections in all, the longest waiting goes", "A1 +1 B2 +1 C3 +1 D4 +1 w1 E5", "E5:2"},
      {"one that finds every other being answered is turned away", "A1 w1 B2 w2 C3 w3 D4 w4 E5", "E5!"},
      {"a client that hangs up goes at once, idle or halfway", "A1 A2 s2 B3 h1 h2 +0", "+0:1,2"},
      {"or once it is answered", "A1 s1 w1 h1 +0 +100 r1 +0", "+0:1"},
      {"an id dropped and closed before it was told of is another connection's when it opens again",
       "A1 w1 h1 r1 x1 B1 +0", ""},
  };
  for (const auto& [what, steps, happened] : cases)
    EXPECT_EQ(played(steps), happened) << what << ": " << steps;
}

}  // namespace
}  // namespace verbolina

namespace verbolina {
namespace {

TEST(Address, APlayerIsAnIpv4AddressOrAnIpv6Network) {
  const auto address = [](const char* text) { return Address::parse(text).value(); };
  EXPECT_EQ(address("192.0.2.1"), address("::ffff:192.0.2.1"));
  EXPECT_NE(address("192.0.2.1").player(), address("192.0.2.2").player());
  EXPECT_EQ(address("2001:db8:1:2:aaaa::1").player(), address("2001:db8:1:2:bbbb::2").player());
  EXPECT_NE(address("2001:db8:1:2::1").player(), address("2001:db8:1:3::1").player());
  for (const char* text : {"", "localhost", "192.0.2", "192.0.2.1:80", "[::1]", "::g"})
    EXPECT_FALSE(Address::parse(text)) << text;
}

TEST(Address, AProxysHeaderNamesTheLastAddressThatNoTrustedProxyWrote) {
  const std::vector<Address> proxies{*Address::parse("10.0.0.1"), *Address::parse("::1")};
  const std::pair<const char*, const char*> cases[] = {
      {"192.0.2.7", "192.0.2.7"},
      {" 198.51.100.1 , 192.0.2.7 ", "192.0.2.7"},
      {"192.0.2.7, 10.0.0.1, ::1", "192.0.2.7"},
      {"192.0.2.7:5000", "192.0.2.7"},
      {"[2001:db8::7]:443, ::1", "2001:db8::7"},
      {"2001:db8::7", "2001:db8::7"},
      // What a player wrote before the proxy's entry is not read.
      {"unknown, 192.0.2.7", "192.0.2.7"},
      {"192.0.2.7, unknown", nullptr},
      {"10.0.0.1", nullptr},
      {"", nullptr},
      {" , ", nullptr},
  };
  for (const auto& [header, player] : cases)
    EXPECT_EQ(forwardedFor(header, proxies), player ? Address::parse(player) : std::nullopt) << header;
}

}  // namespace
}  // namespace verbolina
