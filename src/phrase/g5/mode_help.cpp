/*
 * Explains a mode and acts out a swap and the word it makes. The page is built once and parked
 * above the stage; showHow() fills in the mode's rule, brings the page back and plays the example
 * from its start, and hideHow() stops it and parks the page again.
 */
#include "phrase/g5/mode_help.h"

namespace verbolina::g5 {
namespace {

using phrase::Board;

Board rowOf(std::string_view letters) {
  return phrase::parseBoard({5, 1, phrase::Connection::straight}, letters).value();
}

}  // namespace

G5ModeHelp::G5ModeHelp(Action startGame)
    : Page("JAK HRÁT"), gm(addPanel(*this, layout::band(72, 112), "gm")) {
  // Leaves room for `gm`, which is placed by its own box, so that the points below start under it.
  next(108);
  point(Icon::swap_horiz, palette::pink, "KLEPNI NA DVĚ SOUSEDNÍ PÍSMENA A PROHODÍ SE.");
  point(Icon::gesture, palette::green,
        "SLOVO OD TŘÍ PÍSMEN TÁHNI ROVNĚ PO ŘÁDKU NEBO SLOUPCI, I POZPÁTKU. PAK ZMIZÍ A PÍSMENA NAD NÍM "
        "SPADNOU.");
  phrase::explainValue(*this);
  point(Icon::savings, palette::yellow,
        "SLOVO OD PĚTI PÍSMEN PLATÍ DVOJNÁSOB A ULOŽÍ DO BANKY TOLIK VTEŘIN, KOLIK MÁ PÍSMEN.");

  const Rect example = next(100);
  add<Box>("", example, {palette::quiet.faded(0.45)});
  help = &add<phrase::BoardView>("help", Rect::around({example.centre().x, example.y + 40}, 290, 62),
                                 rowOf("S O L V O"));
  add<TextField>("", {example.x, example.y + 73, example.width, 22},
                 {"(2 + 3 + 1 + 2 + 1) × 5 × 2 = 90 BODŮ", 14, palette::yellow});

  addExit(*this, "btnExit", [this] { hideHow(); });
  add<Button>("btnStart", layout::bottom, {"START", Icon::play_arrow, palette::green})
      .onDown(std::move(startGame));
  // Has to follow the making of `help`, which it uses.
  hideHow();
}

void G5ModeHelp::showHow(const phrase::Mode& mode) {
  setHelp(mode);
  moveTo({0, 0}).raise();
  playHelp();
}

void G5ModeHelp::setHelp(const phrase::Mode& mode) {
  // The rule of the mode shown before is cleared first, or the two would lie on each other.
  gm.setState(mode.number).removeChildren();
  phrase::addModeRule(gm, mode);
}

void G5ModeHelp::hideHow() {
  // Stops the steps still waiting, so they neither run out of view nor mix with the next showing.
  help->setState(1).stopTasks();
  moveTo({0, -3000});
}

// One swap, and then the word that it has made.
void G5ModeHelp::playHelp() {
  help->setState(2);
  help->show(rowOf("S O L V O"));
  help->showTrail({}, palette::yellow);
  help->after(900, [this] { help->showTrail({1}, palette::yellow); });
  help->after(1500, [this] {
    help->showTrail({}, palette::yellow);
    // The board already has the letters in their new order; the two slides then show cells 1 and 2
    // changing places.
    help->show(rowOf("S L O V O"));
    help->slide(1, 2);
    help->slide(2, 1);
  });
  phrase::Path word;
  for (int cell = 0; cell < 5; ++cell) {
    word.push_back(cell);
    // Each step holds its own copy of the word so far. They run at 2100, 2300, 2500, 2700 and 2900
    // ms with one to five cells, and only the full word turns green.
    help->after(2100 + 200 * cell,
                [this, word] { help->showTrail(word, word.size() == 5 ? palette::green : palette::yellow); });
  }
}

}  // namespace verbolina::g5
