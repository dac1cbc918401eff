#pragma once

#include "common/record.h"
#include "ui/chrome.h"
#include "ui/sound.h"

namespace verbolina::g15 {

// A sound switch of the module's own, behind a button. State 1 closed, 2 open.
class G15PopupMenu : public Clip {
 public:
  G15PopupMenu(Record& sopic, Speaker& speaker);

 private:
  void showState() override;
  void addSwitch();
  bool muted() const { return sopic.number("mute") == 1; }

  Record& sopic;
  Speaker& speaker;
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
