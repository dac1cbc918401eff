#pragma once

#include "tiles/g2/rules.h"
#include "ui/icon.h"
#include "ui/palette.h"

namespace verbolina::g2 {

// What the menu and the help say about a mode.
struct ModeLook {
  const char* title;
  Icon icon;
  Color color;
  const char *refill, *end, *tip;
  const char* sample;   // a word for the worked example
  const char* outcome;  // what follows that word
};

const ModeLook& lookOf(const Mode& mode);

}  // namespace verbolina::g2
