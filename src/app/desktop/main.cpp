/*
 * Starts the app in a desktop window: reads the options, builds the word list and the back-end
 * objects, joins them in an `App` and hands that to the event loop. Everything lives in `main`'s
 * own frame, and `App` is built last, so it is destroyed before the objects it was given.
 */
#include <iostream>
#include <random>

#include "app/app.h"
#include "common/command_line.h"
#include "kit/dictionary.h"
#include "platform/cairo/image.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/event_loop.h"
#include "platform/native/assets.h"
#include "platform/sqlite/data_dir.h"
#include "platform/sqlite/sqlite_storage.h"
#include "service/local_service.h"

using namespace verbolina;

namespace {

struct Options {
  std::filesystem::path dataDir;
  std::string server;
};

Options readOptions(int argc, char** argv) {
  const CommandLine line(
      argc, argv, "Sixteen Czech word games in a window. Escape is the Back key.",
      {{"--data", "DIR", "where records and scores are kept (default: " + defaultDataDir().string() + ")"},
       {"--server", "URL", "a leaderboard server, in place of the app's own service"}});
  const auto server = line.value("--server");
  // `reject` ends the program, so past this line `server` is either absent or a web address;
  // absent becomes the empty string.
  if (server && !isWebAddress(*server)) line.reject("--server takes an http or https address");
  return {line.value("--data").value_or(defaultDataDir()), server.value_or("")};
}

}  // namespace

int main(int argc, char** argv) try {
  const Options options = readOptions(argc, argv);
  const Dictionary words(readAsset("czech.dawg"));
  CairoFonts fonts;
  Window window(appTitle, fonts);
  SdlAudio audio;
  SqliteStorage storage(options.dataDir);
  CurlNetwork outside(decodeImage);
  LocalService network(options.dataDir, outside);
  DesktopDevice device;

  // The seed is drawn anew for each run, and the game's random numbers all follow from it.
  App app({fonts, audio, storage, network, device},
          {.settings = {.server = options.server}, .seed = std::random_device()(), .words = words});
  runEventLoop(app, window, audio, {[&] { return network.busy(); }, [&] { network.poll(); }});
} catch (const std::runtime_error& error) {
  // The locals of `main` are already destroyed when this handler runs, as in any function try
  // block, so it can use only the error.
  std::cerr << "verbolina: " << error.what() << '\n';
  return 1;
}
