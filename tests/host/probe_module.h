#pragma once

#include "kit/shell.h"
#include "player/player.h"

namespace verbolina {

// A module with a button for each thing that a module can ask of the host. With `returns` it goes back to
// its "intro" or "menu" whenever the leaderboard overlay closes.
enum class Returns { never, toIntro, toMenu };

template <int id, Returns returns = Returns::never>
class ProbeModule : public Shell {
 public:
  explicit ProbeModule(const ModuleContext& context) : Shell(context, id, "probe", {}) {
    defineScreen("menu", [this] { menu(); });
    defineScreen("intro", [] {});
    defineScreen("over", [this] {
      sopic.add("total", 50);
      hlavni.saveScore(50);
      addTotal("total");
      submitSc(50);
    });
    gotoScreen("menu");
  }

  static void picture(Clip&) {}

  std::string screenAfterLeaderboard() const override {
    constexpr const char* screens[] = {"", "intro", "menu"};
    return screens[static_cast<int>(returns)];
  }

 private:
  void menu() {
    followProfile();
    setMute(*this);
    addMenuHead();
    add<Button>("btnOver", layout::band(300, 50), {"OVER"}).onDown(goes("over"));
    add<Button>("btnLater", layout::band(360, 50), {"LATER"}).onDown([this] {
      every(1000, [this] { hlavni.submit(7, gameID, 0); });
    });
  }
};

// g3 is missing.
inline std::vector<ModuleEntry> probeModules() {
  return {ModuleEntry::of<ProbeModule<308>>(9), ModuleEntry::of<ProbeModule<239, Returns::toIntro>>(7),
          ModuleEntry::of<ProbeModule<289, Returns::toMenu>>(5)};
}

}  // namespace verbolina
