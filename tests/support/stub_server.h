#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verbolina {

// An HTTP server on a free loopback port that gives the replies it is told to, and 404 otherwise.
class StubServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // for a redirect
    bool cutOff = false;   // the connection ends before the promised length
    bool silent = false;   // no reply comes while the server lives
  };

  struct Seen {
    std::string method;
    std::string target;  // the path with its query
    std::string body;

    bool operator==(const Seen&) const = default;
  };

  StubServer();
  ~StubServer();

  // `path` begins with "/". With a query of one parameter, as in "/list?typ=paid", it answers only requests
  // that carry that parameter, before the answer for the path alone.
  void answer(const std::string& path, Reply reply);
  // "http://127.0.0.1:PORT/"
  std::string url() const;
  std::vector<Seen> requests() const;

  // An address like `url` that refuses every connection.
  static std::string refusingUrl() { return "http://127.0.0.1:1/"; }

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace verbolina
