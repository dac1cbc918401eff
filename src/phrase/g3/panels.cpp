/*
 * Holds the panels that lie over the game: credits that turn into rules, the way into a saved or
 * new game, and the notice of a new board. Each keeps what it shows in its state number. The
 * credits panel is moved out of view rather than removed, and its way back is rebuilt for each
 * showing of the rules.
 */
#include "phrase/g3/panels.h"

#include "phrase/pages.h"

namespace verbolina::g3 {
namespace {

constexpr Rect titlePlace = layout::band(18, 42);

}  // namespace

CreditsPanel::CreditsPanel() : Page(""), page(add("page")) {
  addLabel(*page, "title", titlePlace, G3LabelCredits);
  addLabel(*page, "author", layout::band(260, 36), G3LabelAuthor);
  addLabel(*page, "name", layout::band(312, 52), G3LabelAuthorName);
  btnBack = addLabelButton(*this, "btnBack", layout::bottom, G3LabelClose);
  sendAway();
}

void CreditsPanel::showRules(Action start) {
  // State 2 means that the rules are already in place; adding them again would double them.
  if (state() != 2) addRules();
  // The label and the action both depend on start, so the old button cannot be reused.
  btnBack->remove();
  btnBack = addLabelButton(*this, "btnBack", layout::bottom, G3LabelCloseStart(start != nullptr));
  btnBack->onDown(start ? start : [this] { sendAway(); });
  setState(2).moveTo({0, 0}).raise();
  howto->play();
}

void CreditsPanel::addRules() {
  page->remove();
  addLabel(*this, "title", titlePlace, G3LabelRules);
  point(Icon::gesture, palette::green,
        "TÁHNI PRSTEM PŘES 3 AŽ 12 SOUSEDNÍCH PÍSMEN, TŘEBA I ŠIKMO. ZVEDNUTÍM PRSTU SLOVO POTVRDÍŠ.");
  point(Icon::south, palette::blue, "POUŽITÁ PÍSMENA ZMIZÍ A SHORA SPADNOU NOVÁ.");
  phrase::explainValue(*this);
  point(Icon::bolt, palette::yellow, "KOMBO: BODY SE NÁSOBÍ POČTEM PÍSMEN V BARVĚ TOHO PRVNÍHO.");

  Box& panel = add<Box>("", next(196, 14), {palette::quiet.faded(0.45)});
  // S, L and the first O are painted in state 2, V and the last O in others. That gives the 3 in
  // the text below: 9 × 5 = 45, then 45 × 3 = 135.
  howto = panel.add<G3PathHowto>("howto", Rect::around({panel.width() / 2, 77}, 206, 126));
  panel.add<TextField>(
      "", {12, 149, panel.width() - 24, 40},
      {"SLOVO: (2 + 3 + 1 + 2 + 1) × 5 = 45\nTŘI MODRÁ PÍSMENA: 45 × 3 = 135 BODŮ", 14, palette::yellow});
  point(Icon::flag, palette::coral, "PRAPORKEM HRU UKONČÍŠ DŘÍV. KLASIKU SI MŮŽEŠ ULOŽIT NA POZDĚJI.");
}

void CreditsPanel::sendAway() {
  // The constructor gets here before the rules exist, when howto is still empty. Later this stops
  // the example from running out of view.
  if (howto) howto->stopTasks();
  moveTo({-stageArea.width, 0});
}

G3StartPanel::G3StartPanel(Action startGame, Action resume, Action restart)
    : ResumeDialog(" ", std::move(resume), std::move(restart)), startGame(std::move(startGame)) {
  hide();
}

void G3StartPanel::ask(const std::string& saved) {
  tf_saved.setText(saved);
  setState(asking);
}

void G3StartPanel::showState() {
  // Starting runs the action without showing the dialog, which the constructor has hidden; asking
  // is what brings it into view.
  if (state() == starting) startGame();
  if (state() == asking) show();
}

G3Popup::G3Popup(Rect box) : Box(box, {palette::panel}) {
  add<TextField>("tf", {16, 0, width() - 80, height()},
                 {"SLOVA DOŠLA, MÁŠ NOVOU DESKU", 15, palette::yellow, Font::bold, Align::left});
  add<Button>("btnClose", Rect::around({width() - 30, height() / 2}, 44, 46), {.icon = Icon::close})
      .onDown([this] { setState(1); });
  // It lies over the colour switches, which must not be pressed through it.
  onDown([] {});
  // Puts the notice out of sight until a new board is dealt.
  setState(1);
}

}  // namespace verbolina::g3
