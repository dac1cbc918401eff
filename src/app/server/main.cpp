/*
 * Runs the leaderboard server until it is told to stop. The main thread reads the options, raises
 * the limit on open files, blocks the stop signals, starts the server and then sleeps in
 * `sigwait`. The first stop signal lets `main` return, which destroys the server on the way out.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "common/command_line.h"
#include "common/text.h"
#include "platform/native/assets.h"
#include "platform/sqlite/data_dir.h"
#include "service/http/http_server.h"

using namespace verbolina;

namespace {

HttpServer::Options readOptions(int argc, char** argv) {
  const std::string defaultAddress = "127.0.0.1:8080";
  const CommandLine line(
      argc, argv, "Serves Verbolina's leaderboard, and the browser app from web/ beside this program.",
      {{"--listen", "HOST:PORT",
        "where to listen (default: " + defaultAddress + "); port 0 takes any free one"},
       {"--data", "DIR", "where the scores are kept (default: " + defaultDataDir().string() + ")"},
       {"--proxy", "ADDRESS,...",
        "reverse proxies to trust, such as 127.0.0.1; their X-Forwarded-For names the player (default: "
        "none)"}});
  // The default goes through the same parser as a given address, so both arrive in one form.
  const auto address = ListenAddress::parse(line.value("--listen").value_or(defaultAddress));
  if (!address) line.reject("--listen needs HOST:PORT, such as 0.0.0.0:8080");
  std::vector<Address> proxies;
  // One unreadable entry ends the program instead of being skipped, so the server never starts
  // with a shorter list than was asked for.
  for (const std::string& text : split(line.value("--proxy").value_or(""), ',')) {
    const auto proxy = Address::parse(text);
    if (!proxy) line.reject("--proxy needs addresses, such as 127.0.0.1 or ::1, parted by commas");
    proxies.push_back(*proxy);
  }
  return {line.value("--data").value_or(defaultDataDir()), programDir() / "web", *address, {}, proxies};
}

// Each connection takes a file, and a crowd of them should find the server, not the process's limit.
void openAsManyFilesAsAllowed() {
  rlimit open{};
  if (getrlimit(RLIMIT_NOFILE, &open) != 0) return;
  // Raises the soft limit towards 65536 but never above the hard limit, and never lowers it: 1024
  // under a hard limit of 4096 becomes 4096, while 100000 stays as it is.
  open.rlim_cur = std::max(open.rlim_cur, std::min<rlim_t>(open.rlim_max, 1 << 16));
  // The result is ignored because a refusal merely leaves the old limit in force.
  setrlimit(RLIMIT_NOFILE, &open);
}

// Blocked before the server's threads start, so that they inherit the mask and only `sigwait` sees them.
sigset_t blockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) try {
  const HttpServer::Options options = readOptions(argc, argv);
  openAsManyFilesAsAllowed();
  // Has to come before the server is constructed, since a thread takes its signal mask from the
  // one that creates it.
  const sigset_t stopSignals = blockStopSignals();
  const HttpServer server(options);
  std::printf("Verbolina is at %s\n", server.url().c_str());
  // Output to a pipe or a file is buffered in blocks, and without the flush the address could stay
  // unseen for as long as the server runs.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
