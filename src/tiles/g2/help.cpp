/*
 * Writes the help pages: writeHelp gives the rules common to the modes, writeModeHelp those of one
 * mode, worded by its ModeLook. Both include an example from addExample, which takes colours and
 * values from blockLook, so its tiles match those on the board.
 */
#include "tiles/g2/help.h"

#include "common/text.h"
#include "tiles/g2/board.h"
#include "tiles/g2/mode_looks.h"

namespace verbolina::g2 {
namespace {

// Colours, values and terms are filled in one pass and so stay in letter order. Three letters
// worth 1, 2 and 3 become "(1 + 2 + 3) × 3 = 18 BODŮ", with the outcome on the next line.
void addExample(Page& page, const std::string& word, const std::string& outcome) {
  WordLook look{.text = word, .colors = {}};
  std::vector<std::string> terms;
  int sum = 0;
  for (const Letter& letter : lettersOf(word)) {
    const TileLook block = blockLook(letter);
    look.colors.push_back(block.color);
    look.values.push_back(block.value);
    terms.push_back(std::to_string(block.value));
    sum += block.value;
  }
  const int length = letterCount(word);
  page.example(look, "(" + joined(terms, " + ") + numbered(") × ", length) + numbered(" = ", sum * length) +
                         " BODŮ\n" + outcome);
}

}  // namespace

void writeHelp(Page& page) {
  page.point(Icon::touch_app, palette::blue,
             "KLEPEJ NA KOSTKY KDEKOLI NA DESCE A SLOŽ SLOVO O 3 AŽ 12 PÍSMENECH. POTVRZENÉ SLOVO VYLETÍ DO "
             "VZDUCHU.");
  page.point(Icon::bolt, palette::yellow, "SOUČET HODNOT PÍSMEN SE NÁSOBÍ DÉLKOU SLOVA.");
  // The 500 is plain text here and again in the mode looks, while the banner in the game prints
  // clearBonus, so a new bonus has to be entered by hand in both texts.
  addExample(page, "SLOVO", "ZA ČISTOU DESKU JE 500 BODŮ NAVÍC");
  page.point(Icon::vertical_align_top, palette::coral,
             "NOVÉ KOSTKY PADAJÍ SHORA. KDYŽ SE SLOUPEC DOTKNE ČERVENÉ ČÁRY, HRA KONČÍ.");
  page.point(Icon::add, palette::green,
             "CHYBÍ TI PÍSMENA? PLUS PŘIDÁ ŘADU, NEJVÝŠ DVAKRÁT ZA HRU (JEN V NĚKTERÝCH REŽIMECH).");
  page.point(Icon::save, palette::violet,
             "DISKETA ULOŽÍ ROZEHRANOU HRU NA PŘÍŠTĚ, KROMĚ REŽIMŮ 90 VTEŘIN, DESET SLOV A SOUBOJ.");
  page.point(Icon::flag, palette::orange, "PRAPOREK HRU UKONČÍ A ZAPOČÍTÁ TI BODY.");
  page.point(Icon::help, palette::mint, "PRAVIDLA KAŽDÉHO REŽIMU NAJDEŠ V MENU POD OTAZNÍKEM VEDLE NĚJ.");
}

void writeModeHelp(Page& page, const Mode& mode) {
  const ModeLook& look = lookOf(mode);
  page.heading(look.title, look.color);
  page.point(Icon::touch_app, palette::paper,
             "SKLÁDEJ SLOVA Z KOSTEK KDEKOLI NA DESCE. HODNOTA PÍSMEN SE NÁSOBÍ DÉLKOU SLOVA.");
  page.point(Icon::backspace, palette::paper, "POSLEDNÍ PÍSMENO VRÁTÍŠ DALŠÍM KLEPNUTÍM NA JEHO KOSTKU.");
  page.point(look.icon, look.color, look.refill);
  addExample(page, look.sample, look.outcome);
  page.point(Icon::flag, palette::paper, look.end);
  // Modes with extra rows are picked out first, because their line speaks of saving as well. Slot
  // 0 marks a mode that can't be saved.
  page.point(Icon::save, palette::paper,
             mode.plusRows > 0 ? "HRU SI MŮŽEŠ ULOŽIT A DVAKRÁT SI TLAČÍTKEM PLUS PŘIDAT ŘADU."
             : mode.slot != 0  ? "PO PRVNÍM SLOVĚ SI MŮŽEŠ HRU ULOŽIT."
                               : "HRAJE SE NA JEDEN ZÁTAH, BEZ UKLÁDÁNÍ.");
  page.point(Icon::lightbulb, look.color, look.tip);
}

}  // namespace verbolina::g2
