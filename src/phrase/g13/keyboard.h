#pragma once

#include "phrase/g13/rules.h"
#include "ui/chrome.h"

namespace verbolina::g13 {

// Where each of the `charkeys` lies. Every row takes the whole width.
std::vector<Rect> keyPlaces(Rect keyboard);

// The keys of a round, and then what came of it: state 1 keys, 2 round won, 3 game won, 4 game lost.
class Keyb_34 : public Clip {
 public:
  Keyb_34(const Rules& rules, const std::function<void(const std::string& letter)>& writeChar);

  // `goOn` runs for `btnNext` after a round, and for `btnSubmit` after the game.
  void showOutcome(Action goOn);

 private:
  void addKeys(const std::function<void(const std::string&)>& writeChar);
  void addStars(bool lit);

  const Rules& rules;
  std::vector<Clip*> keys;
};

}  // namespace verbolina::g13
