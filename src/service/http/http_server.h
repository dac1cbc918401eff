#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/http/address.h"

namespace verbolina {

struct ListenAddress {
  std::string host = "127.0.0.1";
  int port = 0;  // 0 takes any free one

  // "HOST:PORT", with an IPv6 host in brackets.
  static std::optional<ListenAddress> parse(std::string_view text);
  std::string text() const;
};

// The service and the browser app over HTTP. It serves on a thread of its own for as long as it lives, and
// waits for no client: a slow one holds only its own connections.
class HttpServer {
 public:
  // What one player, and all of them, may hold of the server.
  struct Limits {
    // Connections that a player keeps idle or half-sent for longer than `grace`; beyond them, the one that
    // has waited longest is dropped. A browser opens about six, and many players can share one address.
    int waitingPerPlayer = 32;
    std::chrono::milliseconds grace{2'000};
    // From when a connection opens, or its last reply has gone, until its next request has arrived whole. A
    // reply that moves no byte for as long is dropped too.
    std::chrono::milliseconds requestTime{10'000};
    // Connections in all; 0 for as many as the process may open. Beyond them, the one that has waited longest
    // is dropped, and a connection that finds all the others being answered is told to come back.
    int connections = 0;
  };

  struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path webDir;
    ListenAddress address;
    Limits limits;
    // Where a request from one of these comes from is read from its X-Forwarded-For.
    std::vector<Address> proxies;
    // By which the boards' days turn.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
  };

  // Throws std::runtime_error, with a message for the user, if it cannot listen or cannot store scores.
  explicit HttpServer(const Options& options);
  ~HttpServer();

  // "http://HOST:PORT/", with the port that it really has.
  std::string url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace verbolina
