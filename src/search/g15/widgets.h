#pragma once

#include "ui/chrome.h"

namespace verbolina::g15 {

// A sound switch behind a button. State 1 closed, 2 open.
class G15PopupMenu : public Clip {
 public:
  // The switch shows `soundOn` and turns it with `switchSound`.
  G15PopupMenu(std::function<bool()> soundOn, Action switchSound);

 private:
  void showState() override;
  void addSwitch();

  std::function<bool()> soundOn;
  Action switchSound;
};

// A short text on a coloured pill.
class Ribbon : public Box {
 public:
  Ribbon(Rect box, Color color, std::string text, std::string textName = "tf");

  TextField& tf;
};

// Announces a word's number, and fades away.
class G15LevelBanner : public Ribbon {
 public:
  G15LevelBanner(Rect box, int number);
};

// The word's topic, `tf_nadpis`, on a panel.
void addTopic(Clip& parent, Rect box, std::string title);

}  // namespace verbolina::g15
