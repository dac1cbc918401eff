/*
 * Builds the shell's menu screen and keeps its parts up to date. The pieces are added from the
 * bottom up, with the holder for a loaded game above the menu and the passive overlay last. The
 * profile record drives what is seen: the total, the button that submits it, the hint and the page
 * to reopen. Choosing an icon clears the menu's pieces and starts loading that game.
 */
#include "host/carousel.h"
#include "host/host_shell.h"
#include "host/intro.h"
#include "host/share.h"
#include "host/widgets.h"

namespace verbolina {

void HostShell::enterMenu() {
  gameMode = 1;
  add<TileWord>("vrsek", layout::band(16, 46), logo());
  addTotal();
  addIcons();

  const bool sharing = !addressToShare(services).empty();
  btnScreens = add<GameCarousel>("btnScreens", *this, sharing);
  if (sharing) add<ShareAppButton>("btnSharee", {326, menuRow.y, 48, menuRow.height}, *this, services);
  // Moves 48 to the left when the share button is there: it then ends at 310, before that button's
  // edge at 326.
  mcHelp = add<Box>("mcHelp", {sharing ? 222.0 : 270.0, menuRow.y - 12, 88, 20}, {palette::yellow, 10});
  mcHelp->add<TextField>("tf", mcHelp->area(), {"ZAČNI TADY", 11, palette::ink});
  mcHelp->setVisible(sopic.number("helped") != 1);
  btnMenu = add<OptionsMenu>("btnMenu", *this);
  // Comes after the hint and the options button, since an open page raises itself above what
  // exists by then.
  btnScreens->reopen(sopic.number("screensOpened"));

  holder = add("holder");
  mcUpdate = add<UpdateNotice>("mcUpdate");
  mcUpdate->setVisible(!sopic["update15"].number());
  // Written as the notice appears, so it counts as seen even if it is not dismissed.
  if (mcUpdate->visible()) sopic.set("update15", 1);
  addExitDialog();
  kryt = add<PassiveOverlay>("kryt");
}

void HostShell::addTotal() {
  addPanel(*this, layout::band(74, 56));
  tf_overall = add<TextField>("tf_overall", {32, 74, 232, 56}, {.size = 16, .align = Align::left});
  btnSubmit = add<Button>("btnSubmit", {272, 79, 44, 46}, {.icon = Icon::upload, .color = palette::yellow});
  // The total is read at the press, so it includes a change that came from another window.
  btnSubmit->onDown([this] { submit(overall, LeaderboardKey::overallID, LeaderboardKey::totalMode); });
  add<Button>("btnRes", {324, 79, 44, 46}, {.icon = Icon::emoji_events}).onDown([this] {
    showRes({LeaderboardKey::overallID, LeaderboardKey::totalMode});
  });
  showTotal();
}

void HostShell::showTotal() {
  overall = sopic.number("score");
  tf_overall->setText(numbered("CELKEM BODŮ: ", overall));
  checkTotal();
}

// The best is the total last accepted by the leaderboard. With 120 points and a best of 100 the
// button shows; once 120 is stored, it hides.
void HostShell::checkTotal() { btnSubmit->setVisible(sopic.number("best") < overall); }

void HostShell::recordsChangedElsewhere() {
  // There is no total to refresh before the menu is first built, as during the intro.
  if (tf_overall) showTotal();
}

void HostShell::addIcons() {
  Clip& shadows = add("shadows");
  Clip& mcIcons = add("mcIcons");
  int number = 0;
  for (const GameInfo& game : catalog) {
    const int row = number / 4;
    const Rect box = layout::cell(layout::band(144 + row * 118, 84), number % 4, 4, 14);
    shadows.add<Box>("", box.moved(0, 3), {palette::black.faded(0.2), 18});
    // The position uses the number before the increment, the name and the handler the one after
    // it. The fifth game has 4, so it stands in row 1, column 0, and is "g5", module 5.
    mcIcons.add<Button>(numbered("g", ++number), box, {.icon = game.icon, .color = game.accent})
        .onDown([this, number] { chooseGame(number); });
    mcIcons.add<TextField>("", {box.x - 7, box.bottom() + 6, box.width + 14, 18}, {game.title, 11});
  }
}

// Built hidden along with the menu, because closeExit also runs after a submit that did not come
// from this dialog.
void HostShell::addExitDialog() {
  mcExit = add<Dialog>("mcExit", "OPUSTIT HRU?", Icon::logout);
  mcExit->hidePlay();
  mcExit->paragraph("VRÁTÍŠ SE K VÝBĚRU HER. CO NENÍ ULOŽENÉ, SE ZTRATÍ.");
  mcExit->button("btn2", {.label = "HRÁT DÁL", .color = palette::green}).onDown([this] { closeExit(); });
  mcExit->button("btn1", {"OPUSTIT"}).onDown([this] { quitMenu(); });
  mcExit->hide();
}

// A piece that was not placed, such as the share button without an address, is skipped. The total
// stays, so its text can still be refreshed during a game.
void HostShell::removeItems() {
  for (const char* name : {"mcIcons", "shadows", "vrsek", "btnScreens", "btnSharee", "btnMenu", "mcHelp"})
    if (Clip* piece = child(name)) piece->remove();
}

void HostShell::showCarousel(bool shown) {
  btnScreens->setVisible(shown);
  mcHelp->setVisible(shown && sopic.number("helped") != 1);
}

void HostShell::markHelped() {
  sopic.set("helped", 1);
  mcHelp->setVisible(false);
}

}  // namespace verbolina
