#pragma once

#include "common/module.h"
#include "leaderboard/panel.h"

namespace verbolina::promo {

// A leaderboard that works for the module that holds it as its child `leader`, rather than for the host.
class leaderboard : public LeaderboardPanel {
 public:
  struct Variant;

  leaderboard(Module& module, int score);

 private:
  LeaderboardKey key() const override;
  const Module* game() const override { return &module; }
  std::string nick() const override { return module.nick(); }
  void saveNick(const std::string& name) override { module.saveNick(name); }
  bool consented() const override;
  void saveConsent() override;
  void accepted(int score) override;
  void close() override { module.closeLeaderboard(); }
  void decorate() override;
  void decorateRow(Entry& row, int index) override;

  bool relaxing() const;
  bool totalAlreadySent() const;
  void addNext();

  Module& module;
  const Variant& variant;
};

}  // namespace verbolina::promo
