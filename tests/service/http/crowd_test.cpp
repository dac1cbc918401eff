#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <ranges>
#include <thread>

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

// Behind one address, a player's request on its way outlasts the idle connections of the others.
TEST(Crowd, APlayerKeepsARequestOnItsWayOverIdleConnections) {
  const TempDir dir;
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {.grace = 100ms}}};
  const std::string form = "nickname=EVA&score=1&gameid=308";
  Connection sending("127.0.0.8", server.url());
  sending.send(postRequest(form).substr(0, postRequest(form).size() - 5));
  std::this_thread::sleep_for(50ms);
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < 40; ++i) idle.push_back(std::make_unique<Connection>("127.0.0.8", server.url()));
  const auto open = [&] {
    return std::ranges::count_if(idle, [](const auto& c) { return !c->closedWithin(0ms); });
  };
  for (const auto start = steady_clock::now(); open() > 31 && steady_clock::now() - start < 5s;)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(open(), 31);
  sending.send(form.substr(form.size() - 5));
  EXPECT_THAT(sending.reply(), StartsWith("HTTP/1.1 200"));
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
    const auto start = steady_clock::now();
    EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest), StartsWith("HTTP/1.1 200"));
    EXPECT_LT(duration_cast<milliseconds>(steady_clock::now() - start).count(), 1000);
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_EQ(std::ranges::count_if(hanging, [](const auto& c) { return !c->closedWithin(0ms); }), crowd);
}

TEST(Crowd, BeyondWhatTheServerHoldsTheLongestWaitingGoFirst) {
  const TempDir dir;
  dir.write("web/big.bin", std::string(16 << 20, 'b'));
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {.connections = 100}}};
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < 150; ++i) {
    idle.push_back(std::make_unique<Connection>("127.0.3." + std::to_string(1 + i % 10), server.url()));
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest), StartsWith("HTTP/1.1 200"));
  std::vector<bool> open;
  for (const auto& connection : idle) open.push_back(!connection->closedWithin(0ms));
  // All but the board's request, and the newest first.
  EXPECT_EQ(std::ranges::count(open, true), 99);
  EXPECT_TRUE(std::is_sorted(open.begin(), open.end()));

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
