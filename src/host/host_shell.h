#pragma once

#include "common/module.h"

namespace verbolina {

class Dialog;
class GameCarousel;
class leaderboardMain;
class OptionsMenu;
class TextField;

// The app's root: the profile, the menu, the one loaded module, and the leaderboard overlay above it.
class HostShell : public Screens, public HostOperations {
 public:
  HostShell(const Services& services, std::vector<ModuleEntry> modules);

  // For modules.
  void submit(int score, int gameID, int gameMode) override;
  void showRes(LeaderboardKey key) override;
  void saveScore(int points) override;
  void ukonci() override;
  void showExit() override;
  bool muted() const override { return sopic.number("mute") == 1; }
  void setMuted(bool muted) override { sopic.set("mute", muted ? 1 : 0); }

  // For the overlay.
  LeaderboardKey key() const { return {gameID, gameMode}; }
  std::string nick() const { return sopic["nick"].text().value_or("GUEST"); }
  void saveNick(const std::string& name) { sopic.set("nick", name); }
  void saveConsent(int value) { sopic.set("consent", value); }
  void saveLastTotal(int value);
  void disableSubmit();
  void closeLeaderboard();

  // For the menu's widgets.
  const ModuleEntry* entry(int number) const;
  void playScreen();
  void showCarousel(bool shown);
  void markHelped();
  void rate(Clip& button);
  void exitApp();

  // For the app.
  void _onKeyDown(Key key);
  // The window's close button.
  void closeWindow() { exitApp(); }
  void deactivateHandler();
  void activateHandler();
  // Once an event's writes have been tried: leaves, if the player asked to and nothing is held any more, and
  // tells the player, once each, when progress cannot be kept or was lost; play goes on beneath.
  void writesTried();
  // Another copy of the app, in another window or tab, has written to the records: the menu shows what it
  // earned.
  void recordsChangedElsewhere();
  const Module* module() const { return loadedModule.get(); }
  bool loading() const { return load.running(); }

  const Services& services;
  Record sopic;

 private:
  void prepareScreen() override;
  void enterMenu();
  void addTotal();
  void showTotal();
  void addIcons();
  void addExitDialog();
  void closeExit();
  void quitMenu();
  void tellOfStorage();
  void askToLeave();
  void stay();
  void leave();
  void checkTotal();

  void chooseGame(int number);
  void removeItems();
  void loadGame(int number);
  void loaded();
  bool hraju() const { return bool(loadedModule); }

  leaderboardMain& openLeader(LeaderboardKey key);

  std::vector<ModuleEntry> modules;
  // The board of the overlay.
  int gameID = LeaderboardKey::overallID;
  int gameMode = 1;
  // The number of the module that is being loaded.
  int chosenModule = 0;
  int overall = 0;
  bool origSound = true;
  // In this event, the player asked to leave while the store held back some writes.
  bool askedToLeave = false;
  Timer load;

  Ref<Module> loadedModule;
  Ref<leaderboardMain> leader;
  Ref<GameCarousel> btnScreens;
  Ref<OptionsMenu> btnMenu;
  Ref<Dialog> mcUpdate, mcExit, mcLeave;
  Ref<TextField> tf_overall;
  Ref<> holder, kryt, btnSubmit, mcHelp;
};

}  // namespace verbolina
