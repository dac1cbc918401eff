#pragma once

#include "kit/wallpaper.h"
#include "ui/column.h"

namespace verbolina::g7 {

// All dark, since the list is white.
inline constexpr Wallpaper::Pattern backgrounds[] = {
    {0x14325C, 0x1B3F70, Icon::waves, Icon::sailing},
    {0x0D4348, 0x145359, Icon::anchor, Icon::bubble_chart},
    {0x35245E, 0x432F74, Icon::nightlight, Icon::star},
    {0x1D4229, 0x275334, Icon::park, Icon::eco},
    {0x55203A, 0x682A49, Icon::local_florist, Icon::favorite},
    {palette::background, palette::panel, Icon::explore, Icon::diamond},
};

// The tile beneath a letter, or the water between the islands.
class Ctverec77 : public Clip {
 public:
  enum State { normal = 1, blank, selected, found };

  Ctverec77(Rect box, State state);

  // Only a found tile keeps its state in a selection, and shows `over` instead.
  void show(bool isFound, bool isSelected);

 private:
  void showState() override;
  void paint(const Painter& painter) override;

  Slab& slab;
  Box& over;
};

// A picture of some islands, as large as fits. `marks` is laid out like `rows`: '+' found, '*' selected.
void addIslands(Clip& parent, Rect box, const std::vector<std::string>& rows,
                const std::vector<std::string>& marks);

// State 1 closed, 2 open.
class G7HelpPanel : public Page {
 public:
  G7HelpPanel();

  void open(int chosenBc);

 private:
  Wallpaper& bc;
};

}  // namespace verbolina::g7
