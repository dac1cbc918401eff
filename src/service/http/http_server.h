#pragma once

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

// The service and the browser app over HTTP. It serves on threads of its own for as long as it lives.
class HttpServer {
 public:
  struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path webDir;
    ListenAddress address;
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
