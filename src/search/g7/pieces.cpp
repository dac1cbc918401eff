/*
 * Draws the letter tiles of the island boards, the small sample pictures made from them, and the
 * help panel, which shows one such picture. A tile's look follows its state: show() picks the
 * state from two flags and showState() turns it into a colour. addIslands() builds its tiles blank
 * and calls show() just for cells with a letter.
 */
#include "search/g7/pieces.h"

#include "search/board/word_search_board.h"

namespace verbolina::g7 {

// `over` is sized from the slab, so the slab must stay declared first in the class.
Ctverec77::Ctverec77(Rect box, State state)
    : Clip(box),
      slab(add<Slab>("", area().inset(width() * 0.025), palette::paper)),
      over(add<Box>("over", slab.box(), {palette::yellow, width() * 0.21, width() * 0.09})) {
  over.setVisible(false);
  setState(state);
}

// A tile both found and selected stays green and shows `over`; one that is only selected turns
// yellow. The result is never blank.
void Ctverec77::show(bool isFound, bool isSelected) {
  setState(isFound ? found : isSelected ? selected : normal);
  const bool on = isFound && isSelected;
  over.setState(on ? 2 : 1).setVisible(on);
}

void Ctverec77::showState() {
  slab.setVisible(state() != blank);
  slab.setColor(state() == found ? palette::green : state() == selected ? palette::yellow : palette::paper);
}

void Ctverec77::paint(const Painter& painter) {
  if (state() == blank) painter.fillCircle(area().centre(), width() * 0.05, palette::white.faded(0.14));
}

void addIslands(Clip& parent, Rect box, const std::vector<std::string>& rows,
                const std::vector<std::string>& marks) {
  // The puzzle gets no words; it serves to look up the letters and the size. `marks` is indexed by
  // bytes, which works because its signs are single bytes, and it needs a sign for every cell with
  // a letter.
  const search::Puzzle puzzle(rows, {});
  const search::GridLook grid = search::GridLook::fitting(puzzle, box);
  for (int y = 0; y < puzzle.rows(); ++y) {
    for (int x = 0; x < puzzle.columns(); ++x) {
      const std::string letter = puzzle.letter({x, y});
      Ctverec77& tile = parent.add<Ctverec77>("", grid.cell({x, y}), Ctverec77::blank);
      if (letter.empty()) continue;
      tile.show(marks[y][x] == '+', marks[y][x] == '*');
      search::WordSearchBoard::addLetter(tile, grid, tile.area(), letter);
    }
  }
}

G7HelpPanel::G7HelpPanel() : Page("JAK HRÁT"), bc(add<Wallpaper>("bc", backgrounds, 1)) {
  // The wallpaper is added after the page's own heading and would otherwise cover it.
  child("tf_heading")->raise();
  addExit(*this, "btnClose", [this] { setState(1).setVisible(false); });
  point(Icon::scatter_plot, palette::yellow,
        "NA DESCE NEJSOU ŽÁDNÁ PÍSMENA NAVÍC. KAŽDÉ PATŘÍ DO NĚKTERÉHO SLOVA ZE SEZNAMU.");
  point(Icon::swipe, palette::blue,
        "TÁHNI OD PRVNÍHO PÍSMENE K POSLEDNÍMU A ZVEDNI PRST. SLOVA VEDOU OSMI SMĚRY A MOHOU SE KŘÍŽIT.");
  point(Icon::timer, palette::coral, "ZAČÍNÁŠ S 500 BODY A KAŽDOU VTEŘINU JEDEN ZTRATÍŠ.");
  point(Icon::emoji_events, palette::green, "CO TI ZBUDE PO POSLEDNÍM SLOVĚ, PŘIČTE SE K TVÝM BODŮM.");

  const Rect room = next(276);
  add<Box>("", room, {palette::black.faded(0.3)});
  addIslands(*this, {room.x + 16, room.y + 16, room.width - 32, 188},
             {"MOŘE  S", " S   O ", " A  V  ", "   A   "}, {"++++..*", ".....*.", "....*..", "...*..."});
  add<TextField>("", {room.x, room.bottom() - 58, room.width, 46},
                 {"VŠECHNA SLOVA ZA DVĚ MINUTY:\n500 − 120 = 380 BODŮ", 14, palette::yellow});
  setVisible(false);
}

void G7HelpPanel::open(int chosenBc) {
  bc.setState(chosenBc);
  setState(2).setVisible(true);
}

}  // namespace verbolina::g7
