/*
 * Builds the menu's list of modes and the record badge or duel verdict for the results. A row
 * takes its wording from lookOf and leads on to the shell for a game or a leaderboard, or opens a
 * help page on top of the list. The banner tells by its state number what it is showing.
 */
#include "tiles/g2/panels.h"

#include <numbers>

#include "kit/results.h"
#include "tiles/g2/help.h"
#include "tiles/g2/mode_looks.h"
#include "tiles/g2/shell.h"

namespace verbolina::g2 {
namespace {

// In the order of `modes`.
constexpr const char* modeButtons[modes.size()] = {"btn0", "btn1", "btn2", "btn4",
                                                   "btn5", "btn6", "btn7", "btn8"};

constexpr int firstRecordState = 2, recordSteps = 50;

}  // namespace

G2ModePanel::G2ModePanel(G2Shell& shell) : shell(shell) {
  for (int row = 0; row < std::ssize(modes); ++row) addRow(row);
}

void G2ModePanel::addRow(int row) {
  const Mode& mode = modes[row];
  const ModeLook& look = lookOf(mode);
  // Rows are 55 apart and 50 high, so the eighth starts at 172 + 55 * 7 = 557. A duel has one side
  // button instead of two, which leaves its start button 50 wider.
  const Rect band = layout::band(172 + 55 * row, 50), side{band.right() - 44, band.y, 44, band.height};
  const Rect start{band.x, band.y, band.width - (mode.duel() ? 50 : 100), band.height};

  // A blank note keeps the second line free for the best score.
  add<Button>(modeButtons[row], start,
              {look.title, look.icon, look.color, mode.duel() ? "PRO DVA HRÁČE" : " ", 16})
      .onDown([this, &mode] {
        shell.click();
        shell.startGame(mode);
      });
  add<Button>(numbered("h", row + 1), side, {.icon = Icon::question_mark}).onDown([this, row] {
    openHelp(row);
  });
  if (mode.duel()) return;

  add<Button>(numbered("btnRes", row + 1), side.moved(-50, 0), {.icon = Icon::emoji_events})
      .onDown([this, &mode] { shell.showRes(mode.number); });
  add<TextField>(numbered("tf", row + 1), {start.x + 49, start.y + 25, start.width - 59, 18},
                 {numbered("TVOJE NEJ: ", shell.best(mode)), 12, palette::quietInkOn(look.color), Font::plain,
                  Align::left});
}

void G2ModePanel::openHelp(int row) {
  // The page is a child of this panel, so the panel itself has to come forward for the page to
  // cover its neighbours.
  raise();
  Page& mcHelp = add<Page>("mcHelp", "JAK HRÁT");
  mcHelp.setState(row + 2);
  writeModeHelp(mcHelp, modes[row]);
  addExit(mcHelp, "btnClose", [&mcHelp] { mcHelp.remove(); });
}

void G2RecordBanner::celebrate() {
  Clip& badge = addRecordBadge(*this, "");
  setState(firstRecordState).every(stepMs, [this, &badge] {
    // State 2 gives step 1 and moves on to 3; state 51 gives step 0 and returns to 2. The sine is
    // 0 at step 0 and 1 at step 25, so the badge grows to 1.07 and shrinks back without a jump.
    const int step = (state() - firstRecordState + 1) % recordSteps;
    setState(firstRecordState + step);
    badge.setScale(1 + 0.07 * std::sin(step * std::numbers::pi / recordSteps));
  });
}

void G2RecordBanner::battle(int s1, int s2) {
  setState(firstRecordState + recordSteps).setBox(layout::band(164, 166));
  addPanel(*this, area());
  add<Glyph>("", {0, 22, width(), 64}, {s1 == s2 ? Icon::handshake : Icon::emoji_events, palette::yellow});
  const std::string verdict = s1 == s2 ? "REMÍZA!" : numbered("VYHRÁVÁ HRÁČ ", s1 > s2 ? 1 : 2) + "!";
  pop(add<TextField>("tf", {16, 96, width() - 32, 48}, {verdict, 30, palette::yellow}));
}

}  // namespace verbolina::g2
