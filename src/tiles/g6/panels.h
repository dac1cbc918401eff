#pragma once

#include "tiles/g6/rules.h"
#include "ui/column.h"

namespace verbolina::g6 {

class G6Shell;

// How the screens present a mode.
struct Choice {
  const char *title, *note;
  Icon icon;
  Color color;
  const char* rule;
};

const Choice& modeChoice(int mode);

// The panel that slides up over the menu: state 1 is the rules of the chosen mode, state 2 the settings.
class help_42 : public Box {
 public:
  explicit help_42(G6Shell& shell);

  void showRules(Action start);
  void showSettings();

 private:
  void open(int page, std::string title);
  void closeHelp();
  void addPreview();

  G6Shell& shell;
};

// A finished game in figures. State 1 closed, 2 open.
class G6StatsPanel : public Dialog {
 public:
  G6StatsPanel(G6Shell& shell, const Rules& rules);

 private:
  void showWords(const FoundWords& found);
  void showState() override;
};

}  // namespace verbolina::g6
