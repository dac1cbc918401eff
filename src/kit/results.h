#pragma once

#include "ui/chrome.h"

// The pieces of a results screen, from the top down.
namespace verbolina {

// A title in tiles and a panel with `tf_score`; they end at y 318.
TextField& addFinalScore(Clip& parent, int score, Color accent, std::string title = "KONEC HRY");
// "NOVÝ REKORD!", across the lower edge of the score's panel.
Clip& addRecordBadge(Clip& parent, std::string name);

struct Stat {
  std::string name;  // of the value's text field
  std::string caption;
  std::string value;
  Color color = palette::white;
};

// A row of small panels, each a caption over a value.
void addStats(Clip& parent, const std::vector<Stat>& stats, Rect row = layout::band(346, 84));

// `btnAgain` and `btnExit2`, from y 548 down.
void addAgainAndMenu(Clip& parent, Action again, Action menu);

}  // namespace verbolina
