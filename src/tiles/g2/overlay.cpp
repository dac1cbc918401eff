/*
 * Puts dialogs and pages over the menu or a running game, with show swapping the old one in
 * `mcEnd` for the new. The pause dialog leads to settings, help and found words; back returns to
 * it while a game exists and otherwise closes. Of these steps only close lets the game's clock go
 * on, so it stands still while the player moves between them.
 */
#include "tiles/g2/overlay.h"

#include "kit/dialogs.h"
#include "kit/found_words_panel.h"
#include "tiles/g2/help.h"
#include "tiles/g2/shell.h"

namespace verbolina::g2 {

// The old clip goes before the new one takes its name. Closing is a show as well: an empty Clip in
// state 1 becomes `mcEnd`.
template <class T, class... Args>
T& G2OverlayPanel::show(State state, Args&&... args) {
  if (mcEnd) mcEnd->remove();
  T& clip = shell.add<T>("mcEnd", std::forward<Args>(args)...);
  mcEnd = clip.setState(state);
  return clip;
}

void G2OverlayPanel::showPause() {
  auto& dialog = show<PauseDialog>(pause, "btnNo", clicking(&G2OverlayPanel::close));
  dialog.addEnd("btnYes", [this] { shell.game->finish(); });
  dialog.addLeave("btnMenu", [this] { shell.exit(); });

  const Rect row = dialog.next(54);
  dialog.add<Button>("btnSettings", layout::cell(row, 0, 3), {.icon = Icon::settings})
      .onDown(clicking(&G2OverlayPanel::showSettings));
  dialog.add<Button>("btnHelp", layout::cell(row, 1, 3), {.icon = Icon::help})
      .onDown(clicking(&G2OverlayPanel::showHelp));
  dialog.add<Button>("btnW", layout::cell(row, 2, 3), {.icon = Icon::list})
      .onDown(clicking(&G2OverlayPanel::showWords));
}

void G2OverlayPanel::showSettings() {
  Dialog& dialog = show<Dialog>(settings, "NASTAVENÍ", Icon::settings, palette::blue);
  // From the pause, whose clock still stands.
  if (shell.game) dialog.hidePlay();
  addSwitch(dialog, "btnExpo", "VÝBUCHY", "KOSTKY SLOVA SE ROZLETÍ", shell.explo);
  addSwitch(dialog, "btnPoints", "HODNOTY PÍSMEN", "ČÍSLA V ROHU KOSTEK", shell.showpoints);
  dialog.button("btnClose", {"HOTOVO", Icon::check, palette::green}).onDown(clicking(&G2OverlayPanel::back));
  dialog.add<Button>("btnExit", {dialog.width() - 56, 12, 44, 46}, {.icon = Icon::close})
      .onDown(clicking(&G2OverlayPanel::back));
}

// `on` is captured by reference, so a tap changes the shell's own setting and that bool must
// outlive the button. State 1 is the ticked face, 2 the empty one.
void G2OverlayPanel::addSwitch(Dialog& dialog, std::string name, std::string label, std::string note,
                               bool& on) {
  Button& button = dialog.button(std::move(name), {std::move(label), Icon::check_box, {}, std::move(note)});
  button.setFaces({{Icon::check_box, palette::blue}, {Icon::check_box_outline_blank}}).setState(on ? 1 : 2);
  button.onDown([this, &button, &on] {
    shell.click();
    on = !on;
    button.setState(on ? 1 : 2);
    // Letter values change at once on a running board. The explosions need no such step, as their
    // flag is read at each submitted word.
    if (shell.game) shell.game->setPoints();
  });
}

void G2OverlayPanel::showHelp() {
  Page& page = show<Page>(help, "JAK HRÁT");
  writeHelp(page);
  addExit(page, "btnClose", clicking(&G2OverlayPanel::back));
}

void G2OverlayPanel::showWords() {
  FoundWordsPanel& words = show<FoundWordsPanel>(more, shell.game->foundWords(), foundWordRows);
  words.btnExit2.onDown(clicking(&G2OverlayPanel::back));
  words.bringIn();
}

// Ends with show instead of close, so `paused` stays as it was.
void G2OverlayPanel::playLevel() {
  Clip& clip = show<Clip>(level);
  clip.add<Banner>("banner", layout::band(140, 64).inset(90, 0), palette::green, "tf_level")
      .play("START", "", 500);
  clip.after(900, [this] { show<Clip>(closed); });
}

void G2OverlayPanel::close() {
  show<Clip>(closed);
  if (shell.game) shell.game->paused = false;
}

void G2OverlayPanel::back() { shell.game ? showPause() : close(); }

// The action holds `this`, so the panel has to outlive the buttons it is given to.
Action G2OverlayPanel::clicking(void (G2OverlayPanel::*step)()) {
  return [this, step] {
    shell.click();
    (this->*step)();
  };
}

}  // namespace verbolina::g2
