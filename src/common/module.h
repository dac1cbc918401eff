#pragma once

#include "common/catalog.h"
#include "common/leaderboard_key.h"
#include "common/record.h"
#include "common/services.h"
#include "stage/screens.h"
#include "stage/shapes.h"

namespace verbolina {

// The host, as a module sees it.
class HostOperations {
 public:
  virtual ~HostOperations() = default;

  // Open the leaderboard overlay: at name entry with a score, or at a board's results.
  virtual void submit(int score, int gameID, int gameMode) = 0;
  virtual void showRes(LeaderboardKey key) = 0;
  // Adds to the player's lifetime total.
  virtual void saveScore(int points) = 0;
  // Quits the module.
  virtual void ukonci() = 0;
  virtual void showExit() = 0;
  // The app shows no adverts.
  void showAd() {}

  // The profile's `mute`, the only key of the profile that modules touch.
  virtual bool muted() const = 0;
  virtual void setMuted(bool muted) = 0;
};

struct ModuleContext {
  HostOperations& hlavni;
  const Services& services;
  int number;
};

// One game. Its constructor is its start-up and ends on its first screen.
class Module : public Screens {
 public:
  Module(const ModuleContext& context, int gameID, const std::string& recordName);

  std::string moduleName() const { return numbered("g", number); }
  // A further record of this module's own.
  Record openRecord(const std::string& name) const { return {services.storage, moduleName(), name}; }

  Color ground() const { return groundColor; }
  // The background of this screen and of all that follow.
  void setGround(Color color);

  // Called when the leaderboard overlay closes over a screen with a `btnSubmit`.
  virtual void checkTotal() {}
  // The screen to which the module goes whenever the leaderboard overlay closes over it; empty to stay.
  virtual std::string screenAfterLeaderboard() const { return {}; }
  // What the module's menu calls the mode or difficulty of its board `gameMode`, for the board's heading;
  // empty for a board that has no name of its own.
  virtual std::string modeName(int /*gameMode*/) const { return {}; }

  // What the pieces of `promo/` ask of the module that holds them. Each module offers only some of it.

  // The module's own leaderboard panel:
  virtual std::string nick() const { return ""; }
  virtual void saveNick(const std::string&) {}
  virtual void saveConsent(int) {}
  virtual bool pointsOn() const { return true; }
  virtual void savelastsubmit(int /*total*/) {}
  virtual void closeLeaderboard() {}
  virtual void removeL() {}
  virtual void startFromLeader() {}
  // The bottom bar and the promotion pieces:
  virtual void showMoreGames() {}
  virtual void showMenu() {}
  virtual void removeMenu() {}
  virtual void rate() {}
  virtual void exitApp() {}
  virtual void initMore(Clip& /*button*/) {}
  virtual void closeOur() {}

  HostOperations& hlavni;
  const Services& services;
  const int number;
  const GameInfo& info;
  const int gameID;
  int gameMode = 1;
  // The module's main record; the host writes its `best` once a running total has been sent.
  Record sopic;

 private:
  void prepareScreen() override;

  Color groundColor = palette::background;
  Backdrop* backdrop = nullptr;
};

// The title of row `number`, from 1, of a module's table of modes; empty if there is no such row.
template <class Rows>
std::string titleOf(const Rows& rows, int number) {
  return number >= 1 && number <= std::ssize(rows) ? std::string(std::data(rows)[number - 1].title) : "";
}

// A row of the table from which the host makes modules.
struct ModuleEntry {
  // The size of the clip that `picture` fills with a still of the game's board, for the carousel.
  static constexpr Rect pictureArea{0, 0, 326, 340};

  int number;
  std::unique_ptr<Module> (*make)(const ModuleContext& context);
  void (*picture)(Clip& frame);

  template <class T>
  static ModuleEntry of(int number) {
    return {
        number,
        [](const ModuleContext& context) -> std::unique_ptr<Module> { return std::make_unique<T>(context); },
        T::picture};
  }
};

}  // namespace verbolina
