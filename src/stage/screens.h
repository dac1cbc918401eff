#pragma once

#include <map>

#include "stage/clip.h"

namespace verbolina {

// A clip that shows one of several labelled screens.
class Screens : public Clip {
 public:
  const std::string& screen() const { return current; }
  // Drops the children and the timers of the screen shown, and runs the new one's set-up before it returns.
  void gotoScreen(std::string label);

 protected:
  void defineScreen(const std::string& label, Action setUp) { setUps[label] = std::move(setUp); }
  // A screen that only passes on to another.
  void definePassage(const std::string& label, const std::string& target) {
    defineScreen(label, [this, target] { gotoScreen(target); });
  }
  // Places what every screen begins with.
  virtual void prepareScreen() {}

 private:
  std::map<std::string, Action> setUps;
  std::string current;
};

}  // namespace verbolina
