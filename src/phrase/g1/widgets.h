#pragma once

#include "phrase/pages.h"

namespace verbolina::g1 {

class G1Shell;

// The colours of a colour theme, by its number: 1 light, 2 dark.
struct G1Theme {
  Color ground;    // of screens and pages
  Color overlay;   // of the panels that follow the theme
  Color ink;       // of headings
  Color quietInk;  // of prose
};
const G1Theme& themeOf(int theme);

// Pages are made dark; this gives them the colours of the theme, back and forth.
void followTheme(Page& page, int theme);

// The state of each of these two is the number of the colour theme.

class G1ThemedBackdrop : public Backdrop {
 public:
  G1ThemedBackdrop() : Backdrop(palette::background) {}

 private:
  void showState() override;
};

class G1ThemedOverlay : public Box {
 public:
  G1ThemedOverlay(Rect box, double radius) : Box(box, {palette::panel, radius}) {}

 private:
  void showState() override;
};

// A panel that stays dark in both themes.
class G1FixedThemeBox : public Clip {
 public:
  explicit G1FixedThemeBox(Rect box);
};

// A mode's rules with its start and its leaderboard. Closed in state 1, open in state 2.
class G1ModePanel : public Page {
 public:
  explicit G1ModePanel(G1Shell& shell);

  void open(const phrase::Mode& mode);

 private:
  void showState() override;
  // The rules of every mode, in the colours of the theme.
  void addHelp();

  G1Shell& shell;
  Clip& bc;
  Ref<Column> help;
};

// A button in state 1; once pressed it is the switch of the flying tiles, `btnEffect`.
class G1EffectsSettings : public Clip {
 public:
  G1EffectsSettings(Rect box, bool& explosions);
};

// What is new in this version. It rests out of view.
class Kopiebc_extra_42 : public Dialog {
 public:
  Kopiebc_extra_42();
};

}  // namespace verbolina::g1
