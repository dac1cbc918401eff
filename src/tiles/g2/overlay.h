#pragma once

#include "ui/column.h"

namespace verbolina::g2 {

class G2Shell;

// Keeps `mcEnd` on the shell's screen: one dialog or page at a time, each with its own state number.
class G2OverlayPanel {
 public:
  explicit G2OverlayPanel(G2Shell& shell) : shell(shell) {}

  void showPause();
  void showSettings();
  void showHelp();
  void playLevel();
  void close();

 private:
  enum State { closed = 1, pause, settings, help, more, level };

  template <class T, class... Args>
  T& show(State state, Args&&... args);
  void showWords();
  void addSwitch(Dialog& dialog, std::string name, std::string label, std::string note, bool& on);
  // To the pause dialog during a game, and otherwise shut.
  void back();
  Action clicking(void (G2OverlayPanel::*step)());

  G2Shell& shell;
  Ref<> mcEnd;
};

}  // namespace verbolina::g2
