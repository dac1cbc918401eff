/*
 * Builds the rules page of a chosen mode from that mode's flags. A mode with levels gets two
 * pages, the basic rules and how to advance, with a button that flips between them; the others get
 * one. The panel makes the page when it opens and removes it on exit, so it can be opened again
 * for another mode.
 */
#include "tiles/g11/modes.h"

#include "tiles/g11/pieces.h"

namespace verbolina::g11 {
namespace {

const char* timeRule(ModeRules rules) {
  // levels is tested first, so it decides the text even if comboAddsTime is set too.
  if (rules.levels) return "NA PRVNÍ LEVEL MÁŠ 120 VTEŘIN. SPLNÍŠ HO, KDYŽ POUŽIJEŠ VŠECH 25 PÍSMEN.";
  if (rules.comboAddsTime)
    return "ZAČÍNÁŠ SE 120 VTEŘINAMI. KOMBO 2X TI PŘIDÁ DVĚ VTEŘINY, 3X TŘI A TAK DÁL.";
  return "MÁŠ 120 VTEŘIN A ANI O JEDNU VÍC. NASBÍREJ CO NEJVÍC BODŮ.";
}

void explainWords(Column& page, const Mode& mode) {
  page.point(mode.icon, mode.color, timeRule(mode.rules));
  page.point(Icon::touch_app, palette::violet,
             "KLEPEJ NA PÍSMENA KDEKOLI NA DESCE A SKLÁDEJ SLOVA O 3 AŽ 10 PÍSMENECH.");
  page.point(Icon::backspace, palette::coral, "POSLEDNÍ PÍSMENO VRÁTÍŠ, KDYŽ NA NĚ KLEPNEŠ ZNOVU.");
  page.point(Icon::autorenew, palette::mint,
             mode.rules.levels ? "KAŽDÉ SLOVO PLATÍ JEN JEDNOU ZA CELOU HRU, I KDYŽ POSTOUPÍŠ DÁL."
                               : "PÍSMENA TI ZŮSTÁVAJÍ CELOU HRU. KAŽDÉ SLOVO PLATÍ JEN JEDNOU.");
  page.point(Icon::palette, palette::orange,
             "KOMBO JE POČET PÍSMEN V BARVĚ TOHO PRVNÍHO. NÁSOBÍ SE JÍM SOUČET BODŮ ZA PÍSMENA.");
  // The first letter is green and three letters share its colour, so 8 is multiplied by 3. The sum
  // is plain text while the tiles take their values from getPointsen(), so the two must be kept in
  // step.
  page.example(sampleWord("KOLO", {Hue::green, Hue::green, Hue::blue, Hue::green}),
               std::string("3 + 1 + 3 + 1 = 8\nTŘI ZELENÁ: 8 × 3 = 24 BODŮ") +
                   (mode.rules.comboAddsTime ? " A 3 VTEŘINY" : ""));
}

void explainLevels(Column& page) {
  page.point(Icon::filter_1, palette::violet,
             "POUŽITÉ PÍSMENO ZTMAVNE. MŮŽEŠ HO POUŽÍT JEŠTĚ JEDNOU, ALE KOMBO UŽ NEZVÝŠÍ.");
  page.point(Icon::filter_2, palette::coral,
             "PO DRUHÉM POUŽITÍ PÍSMENO ZMIZÍ A VŠECHNY DALŠÍ LEVELY JSOU O 2 VTEŘINY KRATŠÍ.");
  page.point(Icon::stairs, palette::yellow,
             "ZA SPLNĚNÝ LEVEL DOSTANEŠ 10 BODŮ ZA KAŽDOU ZBYLOU VTEŘINU. PAK PŘIJDE NOVÁ DESKA.");
  page.point(Icon::refresh, palette::blue,
             "DVAKRÁT ZA HRU MŮŽEŠ VYMĚNIT VŠECHNA PÍSMENA. VÝMĚNA TĚ STOJÍ 5 VTEŘIN.");
  page.point(Icon::flag, palette::mint, "HRA KONČÍ, KDYŽ DOJDE ČAS.");
  // The dead O still counts in the sum of 8 but not in the combo, which leaves K and the last O.
  page.example(sampleWord("KOLO", {Hue::green, Hue::dead, Hue::blue, Hue::green}),
               "DVĚ ZELENÁ: 8 × 2 = 16 BODŮ\nTMAVÉ O POTOM Z DESKY ZMIZÍ");
}

}  // namespace

G11ModeRules::G11ModeRules(int gameMode, Action start)
    : Page(modes[gameMode - 1].title), mode(modes[gameMode - 1]) {
  setState(gameMode);
  Rect startBox = layout::bottom;
  if (mode.rules.levels) {
    btnPage = add<Button>("btnPage", layout::cell(layout::bottom, 0, 2), {"DALŠÍ", Icon::arrow_forward});
    btnPage->setFaces(
        {{.icon = Icon::arrow_forward, .label = "DALŠÍ"}, {.icon = Icon::arrow_back, .label = "ZPĚT"}});
    // Subtracting from 3 turns page 1 into 2 and 2 into 1. The current page is read from info at
    // the moment of the press.
    btnPage->onDown([this] { showPage(3 - info->state()); });
    startBox = layout::cell(layout::bottom, 1, 2);
  }
  add<Button>("btnPress", startBox, {"HRÁT", Icon::play_arrow, palette::green}).onDown(std::move(start));
  // Comes after btnPage is made, so that showPage() can set its face.
  showPage(1);
}

void G11ModeRules::showPage(int page) {
  if (info) info->remove();
  info = add<Column>("info", stageArea, layout::band(80, 0), Align::left);
  info->setState(page);
  if (btnPage) btnPage->setState(page);
  info->heading(page == 1 ? "JAK HRÁT" : "JAK POSTOUPIT", mode.color);
  page == 1 ? explainWords(*info, mode) : explainLevels(*info);
}

void G11ModePanel::open(int gameMode) {
  setState(2);
  // start is copied, not moved, because the panel may be opened again.
  add<G11ModeRules>("mod", gameMode, start);
  addExit(*this, "btnExit", [this] {
    closed();
    // Goes last, since it takes away the button whose handler this is.
    setState(1).removeChildren();
  });
}

}  // namespace verbolina::g11
