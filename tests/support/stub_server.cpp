/*
 * Runs an httplib server on its own thread and answers from a table that the test fills. Each
 * request is recorded, then matched against the table, and the reply is sent whole, cut short or
 * held back. One mutex guards both the table and the record, as the test and the server's handlers
 * use them from different threads.
 */
#include "support/stub_server.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace verbolina {

struct StubServer::State {
  Reply replyTo(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    seen.push_back({request.method, request.target, request.body});
    // For "/list?typ=paid" this looks up "/list?typ=paid" first; "/list" alone is tried only after
    // no parameter matches.
    for (const auto& [name, value] : request.params)
      if (const auto found = replies.find(request.path + "?" + name + "=" + value); found != replies.end())
        return found->second;
    const auto found = replies.find(request.path);
    return found == replies.end() ? Reply{.status = 404} : found->second;
  }

  void handle(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = replyTo(request);
    // The lock is released by now, so a held request blocks neither other requests nor the test.
    if (reply.silent) ending.wait(false);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.cutOff) return response.set_content(reply.body, "application/octet-stream");
    // Promises 100 bytes more than the body has; returning false after the write makes httplib
    // drop the connection.
    response.set_content_provider(reply.body.size() + 100, "application/octet-stream",
                                  [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(reply.body.data(), reply.body.size());
                                    return false;
                                  });
  }

  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<Seen> seen;
  std::atomic<bool> ending = false;
  httplib::Server http;
  int port = 0;
  std::thread thread;
};

StubServer::StubServer() : state(std::make_unique<State>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    state->handle(request, response);
  };
  // A connection kept alive would hold up the destructor.
  state->http.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
  state->port = state->http.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no free port on loopback");
  state->thread = std::thread([this] { state->http.listen_after_bind(); });
  while (!state->http.is_running()) std::this_thread::yield();
}

StubServer::~StubServer() {
  // Must come before the join: a silent handler still waiting would keep the server thread from
  // ending.
  state->ending = true;
  state->ending.notify_all();
  state->http.stop();
  state->thread.join();
}

void StubServer::answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(state->mutex);
  state->replies[path] = std::move(reply);
}

std::string StubServer::url() const { return "http://127.0.0.1:" + std::to_string(state->port) + "/"; }

std::vector<StubServer::Seen> StubServer::requests() const {
  const std::lock_guard lock(state->mutex);
  return state->seen;
}

}  // namespace verbolina
