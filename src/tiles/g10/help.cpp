/*
 * Fills a page with either the rules or the credits. The topic is fixed on construction: it picks
 * the title, the text and the label of the lower button, and its number becomes the page's state.
 * Both ways out run the same closing step.
 */
#include "tiles/g10/help.h"

#include "tiles/g10/pieces.h"

namespace verbolina::g10 {

G10HowToPanel::G10HowToPanel(Topic topic, Action closed)
    : Page(topic == Topic::howto ? "JAK HRÁT" : "O HŘE") {
  setState(static_cast<int>(topic));
  topic == Topic::howto ? explainRules() : giveCredits();
  // Each button gets its own copy of this handler, which holds `closed` by value because the
  // parameter is gone by the time of a press. The page is removed before `closed` runs.
  const auto close = [this, closed] {
    remove();
    closed();
  };
  addExit(*this, "btnExit", close);
  add<Button>("btnOk", layout::bottom,
              {topic == Topic::howto ? "ROZUMÍM" : "ZAVŘÍT", Icon::check, palette::green})
      .onDown(close);
}

void G10HowToPanel::explainRules() {
  point(Icon::crop_free, palette::violet,
        "PRSTEM NEBO MYŠÍ POSOUVEJ PO DESCE KLEC 3 × 3. ZAMKNEŠ JI ZVEDNUTÍM PRSTU NEBO KLIKNUTÍM.");
  point(Icon::touch_app, palette::blue,
        "SLOŽ SLOVO ASPOŇ ZE TŘÍ PÍSMEN V KLECI. SOUSEDIT NEMUSÍ A STEJNÉ SLOVO SMÍŠ SLOŽIT ZNOVU.");
  point(Icon::lock_open, palette::coral,
        "KLEPNUTÍM NA POUŽITÉ PÍSMENO SLOVO SMAŽEŠ. KLEPNUTÍM NA PÍSMENO VENKU KLEC ODEMKNEŠ.");
  point(Icon::autorenew, palette::mint,
        "PÍSMENA SLOVA Z DESKY ZMIZÍ. NOVÁ DOSTANEŠ JEN ZA DOST DLOUHÉ SLOVO, PODLE OBTÍŽNOSTI.");
  point(Icon::add, palette::yellow, "ČTVRTÉ PÍSMENO PŘIDÁ NAVÍC 20 BODŮ, PÁTÉ 30, ŠESTÉ 40 A TAK DÁL.");
  point(Icon::flag, palette::orange, "ČAS NEBĚŽÍ. AŽ TI DOJDOU NÁPADY, UKONČI HRU PRAPORKEM.");
  // The letters add up to 9, the fourth brings 20 and the fifth 30, so 59. The sum is plain text:
  // a change of the values or of the bonuses must be made here too.
  example({.text = "SLOVO", .colors = {palette::violet}, .values = {2, 3, 1, 2, 1}},
          "(2 + 3 + 1 + 2 + 1) + 20 + 30 = 59 BODŮ");
}

void G10HowToPanel::giveCredits() {
  // The sample is scaled by width alone. Three rows of five columns are three fifths as high as
  // wide, so a width of 360 gives 216.
  addSampleBoard(*this, "", next(216, 28).inset(9, 0), 3);
  heading("KLEC", palette::violet);
  paragraph("KLIDNÁ HRA BEZ HODIN, JEDNA ZE ŠESTNÁCTI SLOVNÍCH HER VERBOLINY.");
  point(Icon::menu_book, palette::blue, "SLOVA HLÍDÁ ČESKÝ SLOVNÍK PRO KONTROLU PRAVOPISU HUNSPELL.");
  point(Icon::text_fields, palette::mint, "PÍSMO SE JMENUJE INTER, IKONY JSOU ZE SADY MATERIAL ICONS.");
  point(Icon::favorite, palette::coral, "DĚKUJEME JEJICH AUTORŮM. A TOBĚ, ŽE HRAJEŠ!");
}

}  // namespace verbolina::g10
