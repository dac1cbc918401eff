/*
 * Colours the g1 screens by the shell's theme number and builds the panels that depend on it.
 * themeOf() turns the number into a set of colours; the two themed clips use their own state as
 * that number and recolour themselves when it changes, while a plain Page has to be recoloured by
 * followTheme(). G1ModePanel is built once and filled again at each open(), so it picks up the
 * mode and the theme of that moment.
 */
#include "phrase/g1/widgets.h"

#include "phrase/g1/shell.h"

namespace verbolina::g1 {

namespace {

constexpr G1Theme light{palette::lightGround, palette::panel, palette::ink,
                        palette::quietInkOn(palette::lightGround)};
// As pages and dialogs are made.
constexpr G1Theme dark{palette::background, palette::panel, palette::white,
                       palette::white.mixed(palette::quietText, 0.4)};

}  // namespace

// Theme 1 is light and any other number, 0 included, gives dark.
const G1Theme& themeOf(int theme) { return theme == 1 ? light : dark; }

// The page must have a Backdrop called "blocker" and a TextField called "tf_heading": the casts
// check neither type nor presence.
void followTheme(Page& page, int theme) {
  static_cast<Backdrop*>(page.child("blocker"))->setColor(themeOf(theme).ground);
  static_cast<TextField*>(page.child("tf_heading"))->setColor(themeOf(theme).ink);
}

void G1ThemedBackdrop::showState() { setColor(themeOf(state()).ground); }

void G1ThemedOverlay::showState() { setColor(themeOf(state()).overlay); }

// State 2 is the dark theme, set once here, so setBc-style changes of the shell's theme do not
// reach this box.
G1FixedThemeBox::G1FixedThemeBox(Rect box) : Clip(box) {
  add<G1ThemedOverlay>("bc", area(), 16.0).setState(2);
}

G1ModePanel::G1ModePanel(G1Shell& shell)
    : Page("JAK HRÁT"), shell(shell), bc(add<G1ThemedOverlay>("bc", layout::band(72, 112), 16.0)) {
  addExit(*this, "btnExit", [this] {
    this->shell.playSound(clickSound);
    setState(1);
  });
  const Rect row = layout::bottom;
  add<Button>("btnStart", {row.x, row.y, row.width - 68, row.height},
              {"START", Icon::play_arrow, palette::green})
      .onDown([&shell] { shell.gotoScreen("game"); });
  add<Button>("btnRes", {row.right() - 60, row.y, 60, row.height}, {.icon = Icon::emoji_events})
      .onDown([&shell] { shell.showRes(shell.gameMode); });
  setState(1);
}

// Rebuilds the contents before state 2 shows them. addHelp() measures from the bottom edge of
// `bc`, so it runs after the rule has been added. The mode is not stored in shell.gameMode here,
// though btnRes reads it from there.
void G1ModePanel::open(const phrase::Mode& mode) {
  bc.removeChildren();
  phrase::addModeRule(bc, mode);
  bc.setState(shell.bcc);
  followTheme(*this, shell.bcc);
  addHelp();
  setState(2);
}

void G1ModePanel::addHelp() {
  if (help) help->remove();
  help = add<Column>("help", stageArea, layout::band(bc.box().bottom() + 16, 0), Align::left);
  help->onGround(themeOf(shell.bcc).ground);
  help->point(Icon::gesture, palette::green,
              "TÁHNI PRSTEM PŘES 3 AŽ 7 PÍSMEN V LIBOVOLNÉM POŘADÍ, KAŽDÉ JEN JEDNOU. TAHEM ZPĚT PÍSMENO "
              "UBEREŠ, ZVEDNUTÍM PRSTU SLOVO POTVRDÍŠ.");
  help->point(Icon::autorenew, palette::blue,
              "PO PĚTI SLOVECH PŘIJDE NOVÝ KRUH. TŘIKRÁT ZA HRU SI O NĚJ MŮŽEŠ ŘÍCT DŘÍV.");
  phrase::explainValue(*help);
  // The tile values add up to 16, times 7 letters is 112, doubled for a full ring to 224. The sum
  // is plain text, so it has to be edited by hand if the scoring changes.
  help->example(phrase::valuedWord("KOSTELY"),
                "(3 + 1 + 2 + 1 + 1 + 3 + 5) × 7 = 112\nVŠECH SEDM PÍSMEN: 112 × 2 = 224 BODŮ");
}

void G1ModePanel::showState() { setVisible(state() == 2); }

// `explosions` is kept by reference and has to outlive this clip. The first press just swaps the
// opener for the switch and leaves the setting as it was; later presses flip it.
G1EffectsSettings::G1EffectsSettings(Rect box, bool& explosions) : Clip(box) {
  Button& opener = add<Button>("", area(), {.icon = Icon::tune});
  onDown([this, &opener, &explosions] {
    onDown({}).setState(2);
    opener.remove();
    Button& btnEffect = add<Button>("btnEffect", area(), {});
    btnEffect.setFaces({{Icon::auto_awesome, palette::yellow}, {Icon::blur_off}})
        .setState(explosions ? 1 : 2);
    btnEffect.onDown([&btnEffect, &explosions] {
      explosions = !explosions;
      btnEffect.setState(explosions ? 1 : 2);
    });
  });
}

// Closing both moves the dialog to x 3000 and makes it invisible, so showing it again has to undo
// both.
Kopiebc_extra_42::Kopiebc_extra_42() : Dialog("NOVINKY", Icon::new_releases) {
  paragraph("ROZEHRANOU HRU SI MŮŽEŠ ULOŽIT V KAŽDÉM Z PĚTI REŽIMŮ.");
  button("btnLater", {"ROZUMÍM", Icon::check, palette::green}).onUp([this] {
    moveTo({3000, position().y}).setVisible(false);
  });
  moveTo({3000, position().y});
}

}  // namespace verbolina::g1
