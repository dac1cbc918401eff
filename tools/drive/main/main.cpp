/*
 * Drives the app from standard input: options are checked first, then one dictionary and one
 * driver serve the whole session, with each input line answered in turn until input ends.
 */
#include <iostream>

#include "common/command_line.h"
#include "common/text.h"
#include "drive/commands.h"
#include "kit/dictionary.h"
#include "platform/native/assets.h"
#include "platform/sqlite/data_dir.h"

using namespace verbolina;

int main(int argc, char** argv) try {
  const CommandLine options(
      argc, argv,
      "Verbolina without a screen. Reads one command a line and answers each with a line of JSON:\n"
      "  tap X Y, tap PATH, down X Y, move X Y, up, type TEXT, key back|menu|search, background,\n"
      "  foreground, wait MS, tree, record OWNER NAME, events, word TEXT, shot FILE",
      {{"--data", "DIR", "where records and scores are kept"},
       {"--seed", "N", "the seed of all chance"},
       {"--server", "URL", "a leaderboard server, in place of the app's own service"}});
  const auto seed = parseNumber(options.value("--seed").value_or("1"));
  // reject must not return here, since *seed is read below without another check.
  if (!seed) options.reject("--seed takes a whole number");
  const auto server = options.value("--server");
  if (server && !isWebAddress(*server)) options.reject("--server takes an http or https address");

  // Declared before the driver, so it is destroyed after it.
  const Dictionary words(readAsset("czech.dawg"));
  Driver driver(options.value("--data").value_or(defaultDataDir()),
                {.settings = {.server = server.value_or("")},
                 .seed = static_cast<std::uint64_t>(*seed),
                 .words = words});
  for (std::string line; std::getline(std::cin, line);) {
    // getline drops only the newline, so "back\r\n" arrives as "back\r".
    if (line.ends_with('\r')) line.pop_back();
    // endl flushes, so a caller on a pipe gets this answer before sending its next command.
    std::cout << runCommand(driver, line) << std::endl;
  }
} catch (const std::runtime_error& error) {
  // A runtime_error escaping a command also lands here, ending the session with status 1.
  std::cerr << "verbolina-drive: " << error.what() << '\n';
  return 1;
}
