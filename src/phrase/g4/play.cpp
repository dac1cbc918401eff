#include "phrase/g4/play.h"

#include "phrase/g4/shell.h"
#include "tiles/dialogs.h"
#include "ui/effects.h"

namespace verbolina::g4 {
namespace {

constexpr Sound CompleteSound{"CompleteSound", Tune::level};

Clip& addBadge(Tile& clip) {
  Box& combo = clip.add<Box>("combo", {-1, clip.height() - 12, 19, 13}, {palette::ink, 5});
  combo.add<TextField>("tf", {0, -1.5, 19, 16}, {.size = 11});
  return combo;
}

}  // namespace

void dressBonus(Tile& clip, const phrase::Tile& tile) {
  Clip* combo = clip.child("combo");
  if (combo) combo->setVisible(tile.kind > 0);
  if (tile.kind == 0) return;
  if (!combo) combo = &addBadge(clip);
  static_cast<TextField*>(combo->setState(tile.kind).child("tf"))->setText(std::to_string(tile.kind) + "×");
  clip.setColor(tile.kind == 2 ? palette::blue : palette::pink);
}

G4Game::G4Game(G4Shell& shell, Rules& rules, Action complete)
    : PlayArea(shell, rules,
               {.board = {14, 174, 362, 511}, .dress = dressBonus, .hint = goalOf(shell.gameMode).note}),
      complete(std::move(complete)) {
  start();
}

G4ModeBanner::G4ModeBanner(const Goal& goal) {
  constexpr double runMs = 36 * stepMs, fadingMs = 360;
  add<Banner>("info", layout::band(350, 104).inset(12, 0), palette::coral)
      .play(goal.banner, goal.note, runMs - fadingMs);
  setState(2);
  after(runMs, [this] { setState(1); });
}

ws_fairly_30::ws_fairly_30(G4Shell& shell, Rules& rules) : shell(shell), rules(rules) {
  addExit(
      *this, "btnExit", [this] { askEnd(); }, Icon::flag);
  constexpr Rect record{278, 14, 96, 46};
  add<Box>("bc", record, {palette::panel, 23});
  add<Glyph>("", {record.x + 10, record.y + 13, 20, 20}, {Icon::star, palette::yellow});
  add<TextField>("tf_best", {record.x + 32, record.y, 56, record.height}, {std::to_string(shell.best()), 16});
  add<G4Game>("game", shell, rules, [this] { showComplete(); });
  add<G4ModeBanner>("lvlInfo", goalOf(shell.gameMode));
}

void ws_fairly_30::askEnd() {
  add<EndDialog>(
      "mcEnd", [this] { showEnd(); }, [this] { child("mcEnd")->remove(); },
      [this] { shell.gotoScreen("menu"); });
}

void ws_fairly_30::showComplete() {
  shell.playSound(CompleteSound);
  Dialog& mcComplete = add<Dialog>("mcComplete", "DESKA DOHRÁNA", Icon::check_circle, palette::green);
  mcComplete.paragraph(rules.spent() ? "LIMIT JE VYČERPÁN." : "ŽÁDNÉ DALŠÍ SLOVO UŽ SLOŽIT NEJDE.");
  mcComplete.heading(numbered("BODY: ", rules.score.value()), palette::yellow, "tf_points");
  mcComplete.button("btnEnd", {"VÝSLEDKY", Icon::emoji_events, palette::green}).onDown([this] { showEnd(); });
}

void ws_fairly_30::showEnd() { shell.gotoScreen("over"); }

}  // namespace verbolina::g4
