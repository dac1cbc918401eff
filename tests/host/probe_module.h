#pragma once

#include "player/player.h"
#include "tiles/shell.h"

namespace verbolina {

// A module with a button for each thing that a module can ask of the host.
template <int id>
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

// g7 and g5 have the ids that the host treats specially; g3 is missing.
inline std::vector<ModuleEntry> probeModules() {
  return {ModuleEntry::of<ProbeModule<308>>(9), ModuleEntry::of<ProbeModule<239>>(7),
          ModuleEntry::of<ProbeModule<289>>(5)};
}

}  // namespace verbolina
