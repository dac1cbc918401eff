/*
 * Connects the general leaderboard panel to the shell. It keeps no copy of the key, nickname or
 * consent but asks the shell each time, and passes the player's changes back to it.
 */
#pragma once

#include "host/host_shell.h"
#include "host/share.h"
#include "leaderboard/panel.h"

namespace verbolina {

// The host's overlay: the leaderboard of the host's current key, under the profile's nickname.
class leaderboardMain : public LeaderboardPanel {
 public:
  explicit leaderboardMain(HostShell& host) : LeaderboardPanel(host.services), host(host) {}

 private:
  LeaderboardKey key() const override { return host.key(); }
  const Module* game() const override { return host.module(); }
  std::string nick() const override { return host.nick(); }
  void saveNick(const std::string& name) override { host.saveNick(name); }
  bool consented() const override { return host.sopic.number("consent") == 1; }
  void saveConsent() override { host.saveConsent(1); }
  void close() override { host.closeLeaderboard(); }

  // An accepted total becomes the stored best, which the submit button is compared with. A game's
  // score in another mode dims that game's points button instead; the overall board in another
  // mode changes nothing.
  void accepted(int score) override {
    if (key().gameMode == LeaderboardKey::totalMode)
      host.saveLastTotal(score);
    else if (key().gameID != LeaderboardKey::overallID)
      host.disableSubmit();
  }

  void decorate() override {
    if (state() == 1 && !addressToShare(services).empty())
      add<ShareScoreButton>("btnShare", {14, 14, 52, 54}, host, services, score());
  }

  HostShell& host;
};

}  // namespace verbolina
