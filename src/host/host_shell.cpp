#include "host/host_shell.h"

#include <algorithm>

#include "common/text.h"
#include "host/carousel.h"
#include "host/intro.h"
#include "host/leaderboard_main.h"
#include "host/widgets.h"
#include "ui/effects.h"

namespace verbolina {

HostShell::HostShell(const Services& services, std::vector<ModuleEntry> modules)
    : services(services), sopic(services.storage, "host", "verbolina"), modules(std::move(modules)) {
  sopic.defaults({{"nick", "GUEST"}, {"score", 0}, {"best", 0}, {"consent", 0}, {"rated", 0}});
  sopic.defaults({{"screensOpened", 0}});
  sopic.defaults({{"mute", 0}});

  defineScreen("intro", [this] { add<IntroAnimation>("intro", [this] { gotoScreen("menu"); }); });
  defineScreen("menu", [this] { enterMenu(); });
  definePassage("restart", "menu");
  gotoScreen("intro");
}

void HostShell::prepareScreen() { add<Backdrop>("ground", palette::background); }

const ModuleEntry* HostShell::entry(int number) const {
  const auto found = std::find_if(modules.begin(), modules.end(),
                                  [number](const ModuleEntry& entry) { return entry.number == number; });
  return found == modules.end() ? nullptr : &*found;
}

void HostShell::chooseGame(int number) {
  removeItems();
  loadGame(number);
}

void HostShell::playScreen() {
  if (loading()) return;
  sopic.set("screensOpened", btnScreens->state());
  loadGame(btnScreens->gm());
}

void HostShell::loadGame(int number) {
  chosenModule = number;
  // The holder covers the menu at once, so nothing else can start meanwhile.
  holder->add<Backdrop>("blocker", Color{0, 0});
  holder->raise();
  load = after(0, [this] { loaded(); });
}

void HostShell::loaded() {
  const ModuleEntry* row = entry(chosenModule);
  if (!row) {
    services.device.debug(numbered("cannot load g", chosenModule));
    return gotoScreen("restart");
  }
  std::unique_ptr<Module> module = row->make({*this, services, row->number});
  loadedModule = *module;
  holder->removeChildren();
  holder->add("loader").adopt(numbered("g", row->number), std::move(module));
  kryt->raise();
}

void HostShell::ukonci() {
  services.storage.retry();
  gameID = LeaderboardKey::overallID;
  services.speaker.stopAll();
  gotoScreen("restart");
}

void HostShell::saveScore(int points) {
  services.device.debug(numbered("saving score:", points));
  sopic.add("score", points);
}

// The game waits under the dialog, as it does in the background.
void HostShell::showExit() {
  mcExit->suit(loadedModule ? loadedModule->ground() : palette::background);
  mcExit->show();
  if (loadedModule) loadedModule->setPaused(true);
}

void HostShell::closeExit() {
  mcExit->hide();
  if (loadedModule) loadedModule->setPaused(false);
}

void HostShell::quitMenu() {
  closeExit();
  ukonci();
}

leaderboardMain& HostShell::openLeader(LeaderboardKey key) {
  gameID = key.gameID;
  gameMode = key.gameMode;
  if (leader) leader->remove();
  leader = add<leaderboardMain>("leader", *this);
  kryt->raise();
  return *leader;
}

void HostShell::submit(int score, int gameID, int gameMode) {
  openLeader({gameID, gameMode}).askName(score);
  closeExit();
}

void HostShell::showRes(LeaderboardKey key) { openLeader(key).showResults(); }

void HostShell::saveLastTotal(int value) {
  if (gameID == LeaderboardKey::overallID)
    sopic.set("best", value);
  else if (loadedModule)
    loadedModule->sopic.set("best", value);
}

void HostShell::disableSubmit() {
  if (Clip* btnPoints = loadedModule ? loadedModule->child("btnPoints") : nullptr) btnPoints->setAlpha(0.5);
}

void HostShell::closeLeaderboard() {
  if (leader) leader->remove();
  if (gameID == LeaderboardKey::overallID) return checkTotal();
  if (!loadedModule) return;
  if (loadedModule->child("btnSubmit")) loadedModule->checkTotal();
  if (const std::string next = loadedModule->screenAfterLeaderboard(); !next.empty())
    loadedModule->gotoScreen(next);
}

void HostShell::rate(Clip& button) {
  if (button.state() == 2) return;
  button.setState(2);
  sopic.set("rated", 1);
  services.device.openLink(storeLink(services.settings.storeId));
  services.device.debug("rate me");
}

// What the store refused would be lost: the player hears what, and may stay.
void HostShell::exitApp() {
  // Tried once the event is over; if the store then takes it all, the app leaves before the dialog is seen.
  services.storage.retry();
  if (services.storage.behind()) return askToLeave();
  leave();
}

void HostShell::leave() {
  services.speaker.stopAll();
  services.device.exit();
}

void HostShell::askToLeave() {
  askedToLeave = true;
  if (mcLeave) return mcLeave->show();
  const int points = sopic.number("score") - sopic.storedNumber("score");
  mcLeave = add<Dialog>("mcLeave", "POSTUP NENÍ ULOŽENÝ", Icon::save, palette::coral);
  mcLeave->paragraph("ZÁZNAMY SE TEĎ NEDAJÍ ULOŽIT. KDYŽ ODEJDEŠ, PŘIJDEŠ O " +
                         (points > 0 ? counted(points, pointsNoun) : "TO, CO SE NEULOŽILO") + ".",
                     "tf_lost");
  mcLeave->paragraph("ZŮSTAŇ A ULOŽÍ SE, JAKMILE TO PŮJDE.");
  mcLeave->button("btnStay", {.label = "ZŮSTAT", .color = palette::green}).onDown([this] { stay(); });
  mcLeave->button("btnLeave", {"ODEJÍT"}).onDown([this] { leave(); });
  if (loadedModule) {
    mcLeave->hidePlay();
    loadedModule->setPaused(true);
  }
  mcLeave->suit(loadedModule ? loadedModule->ground() : palette::background);
}

void HostShell::stay() {
  mcLeave->remove();
  if (loadedModule && !mcExit->visible()) loadedModule->setPaused(false);
}

void HostShell::_onKeyDown(Key key) {
  // Menu and Search do nothing.
  if (key != Key::back) return;
  if (mcLeave) return stay();
  if (leader) return closeLeaderboard();
  if (screen() != "menu" || loading()) return;
  if (hraju()) return showExit();
  if (mcUpdate->visible()) return mcUpdate->hide();
  if (btnMenu->open()) return btnMenu->closeMenu();
  if (btnScreens->open()) return btnScreens->exit();
  exitApp();
}

void HostShell::deactivateHandler() {
  // Some modules' switches tell the profile only at their next screen, so in a module the volume knows best.
  origSound = hraju() ? !services.speaker.silent() : !muted();
  services.speaker.setVolume(0);
  // The system may end an app in the background without a word.
  services.storage.retry();
}

void HostShell::activateHandler() {
  if (origSound) services.speaker.setVolume(1);
}

void HostShell::writesTried() {
  // The store took what it held at the last moment.
  if (std::exchange(askedToLeave, false) && !services.storage.behind()) {
    mcLeave->remove();
    return leave();
  }
  tellOfStorage();
}

void HostShell::tellOfStorage() {
  constexpr double noticeMs = 4500;
  // Not over the intro, which would take the notice with it.
  if (screen() != "menu") return;
  // One notice at a time; a second trouble waits for the first to go.
  if (const Clip* shown = kryt->child("mcStorage"); shown && shown->visible()) return;
  const Storage::Trouble trouble = services.storage.untold();
  if (trouble == Storage::Trouble::none) return;
  if (Clip* earlier = kryt->child("mcStorage")) earlier->remove();
  const bool afresh = trouble == Storage::Trouble::startedAfresh;
  kryt->add<Banner>("mcStorage", layout::band(14, 64), palette::coral)
      .play(afresh ? "ULOŽENÝ POSTUP SE NEDAL PŘEČÍST" : "POSTUP SE TEĎ NEUKLÁDÁ",
            afresh ? "ZAČÍNÁŠ ZNOVU OD NULY" : "HRAJ DÁL, ULOŽÍ SE, JAKMILE TO PŮJDE", noticeMs);
}

}  // namespace verbolina
