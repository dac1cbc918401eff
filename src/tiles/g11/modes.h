#pragma once

#include "tiles/g11/rules.h"
#include "ui/column.h"

namespace verbolina::g11 {

struct Mode {
  const char *title, *note;
  Icon icon;
  Color color;
  ModeRules rules;
};

// Mode 1 first.
inline constexpr Mode modes[] = {
    {"LEVELY", "POUŽIJ VŠECH 25 PÍSMEN", Icon::stairs, palette::yellow, {.levels = true}},
    {"ČASOVKA", "KOMBO PŘIDÁVÁ ČAS", Icon::timer, palette::green, {.comboAddsTime = true}},
    {"RYCHLOVKA", "DVĚ MINUTY NA VŠE", Icon::bolt, palette::blue, {}},
};

// The rules of one mode, whose number is its state.
class G11ModeRules : public Page {
 public:
  G11ModeRules(int gameMode, Action start);

 private:
  void showPage(int page);

  const Mode& mode;
  Ref<Column> info;
  Ref<Button> btnPage;
};

// State 1 closed, 2 open on a mode's rules.
class G11ModePanel : public Clip {
 public:
  G11ModePanel(Action start, Action closed) : start(std::move(start)), closed(std::move(closed)) {}

  void open(int gameMode);

 private:
  Action start, closed;
};

}  // namespace verbolina::g11
