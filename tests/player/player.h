#pragma once

#include "drive/driver.h"
#include "support/temp_dir.h"

namespace verbolina {

struct PlayerSetup {
  std::uint64_t seed = 1;
  Settings settings;
  const WordList* words = nullptr;  // null: the real dictionary
  std::vector<ModuleEntry> modules = allModules();
  // The page's address, for an app that runs in a browser.
  std::string page;
  // Another player's folder, for a second copy of the app on one device; else a folder of its own.
  std::filesystem::path dataDir;
};

// Someone with the app on a device of their own, for tests and benchmarks. Starts on the app's menu, with the
// welcome closed. Whatever is not on the screen when it is needed throws.
class Player {
 public:
  explicit Player(PlayerSetup setup = {});

  // Ends the app and starts it again with the same data, up to its menu; `meanwhile` runs between.
  void restart(const std::function<void()>& meanwhile = {});
  // Replaces a stored record with any text; the app reads it when its owner next opens it.
  void store(const std::string& owner, const std::string& name, const std::string& json);

  // From the app's menu to the game's.
  void open(int number);
  // From anywhere in a game to the app's menu, by Back and the exit dialog.
  void quit();
  void tap(std::string_view path) { driver().tap(path); }
  void tap(Point at) { driver().tap(at); }
  // Two taps at the clip's centre, `gapMs` apart: the second one comes before the player could see anything
  // new.
  void doubleTap(std::string_view path, double gapMs = 100);
  void drag(const std::vector<Point>& through);
  // Drums where the name entry's keys and buttons come, as the clock runs out, until a second after the name
  // entry shows, and waits a second.
  void drumAcrossTheEnd();
  void back() { app().key(Key::back); }
  void wait(double ms) { driver().wait(ms); }
  // At name entry: sends the score, agrees if asked, closes the overlay, and gives the best score of the
  // board.
  int sendScore();
  // At a board's results: closes the overlay, and gives the board's best score, or nothing for an empty
  // board.
  std::optional<int> readBoard();

  const std::string& screen() { return app().screen(); }
  bool sees(std::string_view path) { return driver().find(path).has_value(); }
  ClipInfo clip(std::string_view path) { return driver().clip(path); }
  // Every visible clip whose path ends in these names, in drawing order.
  std::vector<ClipInfo> all(std::string_view path);
  std::string text(std::string_view path) { return clip(path).text.value(); }
  // The last whole number in a text, as in "CELKEM: 120".
  int number(std::string_view path);
  Record record(const std::string& owner, const std::string& name) { return {driver().storage, owner, name}; }
  int lifetimeScore() { return record("host", "verbolina").number("score"); }
  // The texts of the events of one kind; all events up to now are forgotten.
  std::vector<std::string> events(Event::Kind kind);
  std::vector<std::string> sounds() { return events(Event::Kind::sound); }

  // Draws the screen as it is. With VERBOLINA_SHOTS set to a folder, also keeps it there as <name>.png.
  void shot(const std::string& name);

  const std::filesystem::path& dataDir() const { return folder; }
  Driver& driver() { return *running; }
  App& app() { return running->app; }
  const WordList& words() { return running->words; }

 private:
  PlayerSetup setup;
  TempDir data;
  std::filesystem::path folder = setup.dataDir.empty() ? data.path() : setup.dataDir;
  std::optional<Driver> running;
};

// The indices into `letters` that spell a word of the list for which `wanted` holds, each used once.
std::optional<std::vector<int>> findWord(
    const WordList& words, const std::vector<std::string>& letters,
    const std::function<bool(const std::string& word, const std::vector<int>& tiles)>& wanted);

}  // namespace verbolina
