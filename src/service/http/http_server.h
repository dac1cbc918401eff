#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  // What one client may hold of the server.
  struct Limits {
    // A browser opens about six; a home network behind one address holds several browsers.
    int connectionsPerAddress = 32;
    // From when a connection opens, or its last reply has gone, until its next request has arrived whole. A
    // reply that moves no byte for as long is dropped too.
    std::chrono::milliseconds requestTime{10'000};
  };

  struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path webDir;
    ListenAddress address;
    Limits limits;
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
