/*
 * Builds the play screen of a fixed board: tiles with bonus badges, an opening banner, and the
 * dialogs that lead to the results. When the play area finishes, its callback opens
 * showComplete(), whose button goes on to showEnd(); the flag gets there through askEnd(). The
 * dialogs change nothing in the round and only read its Rules.
 */
#include "phrase/g4/play.h"

#include "kit/dialogs.h"
#include "phrase/g4/shell.h"
#include "ui/effects.h"

namespace verbolina::g4 {
namespace {

constexpr Sound CompleteSound{"CompleteSound", Tune::level};

// Its state is the bonus.
class Badge : public Box {
 public:
  explicit Badge(Rect box)
      : Box(box, {palette::ink, box.height / 2.6}),
        tf(add<TextField>("tf", area().inset(0, -2), {.size = std::round(box.height * 0.92)})) {}

 private:
  // Keeps the text in step with the state, so dressBonus() has only to set the state: 3 reads
  // "3X".
  void showState() override { tf.setText(std::to_string(state()) + "X"); }

  TextField& tf;
};

}  // namespace

// Can be called again for the same tile: the badge is made at the first bonus and from then on
// found by name, then shown or hidden. A plain tile returns before the colour is touched.
void dressBonus(Tile& clip, const phrase::Tile& tile) {
  const bool bonus = tile.kind > 0;
  // Everything scales with the tile. At a side of 37 a bonus letter moves about 4.4 right and 2.2
  // up, and the badge is about 21 by 14 in the lower left corner.
  const double side = clip.height();
  // The letter makes room for the badge.
  clip.letterField.centreOn(clip.bc.face().centre() + (bonus ? Point{0.12, -0.06} : Point{0, 0.02}) * side);
  Clip* combo = clip.child("combo");
  if (combo) combo->setVisible(bonus);
  if (!bonus) return;
  if (!combo) combo = &clip.add<Badge>("combo", {-2, side * 0.66, side * 0.58, side * 0.39});
  combo->setState(tile.kind);
  clip.setColor(tile.kind == 2 ? palette::blue : palette::pink);
}

G4Game::G4Game(G4Shell& shell, Rules& rules, Action complete)
    : PlayArea(shell, rules,
               {.board = {24, 174, 342, 504}, .dress = dressBonus, .hint = goalOf(shell.gameMode).note}),
      complete(std::move(complete)) {
  // Started in the body, not sooner: by now `complete` is set and finished() resolves to this
  // class's override.
  start();
}

G4ModeBanner::G4ModeBanner(const Goal& goal) {
  constexpr double runMs = 36 * stepMs, fadingMs = 360;
  add<Banner>("info", layout::band(350, 104).inset(12, 0), palette::coral)
      .play(goal.banner, goal.note, runMs - fadingMs);
  // State 2 lasts all 36 steps. The banner gets 360 ms less, which leaves it time to fade before
  // state 1 returns.
  setState(2);
  after(runMs, [this] { setState(1); });
}

ws_fairly_30::ws_fairly_30(G4Shell& shell, Rules& rules) : shell(shell), rules(rules) {
  addExit(
      *this, "btnExit", [this] { askEnd(); }, Icon::flag);
  // The record, under its star, between the letters left and the sound.
  constexpr Rect record{268, 14, 56, 46};
  add<Box>("bc", record, {palette::panel, 14});
  add<Glyph>("", {record.x + 20, record.y + 5, 16, 16}, {Icon::star, palette::yellow});
  add<TextField>("tf_best", {record.x + 4, record.y + 21, record.width - 8, 22},
                 {std::to_string(shell.best()), 16});
  shell.setMute(*this);
  add<G4Game>("game", shell, rules, [this] { showComplete(); });
  add<G4ModeBanner>("lvlInfo", goalOf(shell.gameMode));
}

void ws_fairly_30::askEnd() {
  // The three actions end the game with its results, close the dialog so that play goes on, or go
  // to the menu with no result counted.
  add<EndDialog>(
      "mcEnd", [this] { showEnd(); }, [this] { child("mcEnd")->remove(); },
      [this] { shell.gotoScreen("menu"); });
}

void ws_fairly_30::showComplete() {
  shell.playSound(CompleteSound);
  Dialog& mcComplete = add<Dialog>("mcComplete", "DESKA DOHRÁNA", Icon::check_circle, palette::green);
  // A round ends here for one of two reasons, and spent() tells a used-up limit from a board with
  // no word left.
  mcComplete.paragraph(rules.spent() ? "LIMIT JE VYČERPÁN." : "ŽÁDNÉ DALŠÍ SLOVO UŽ SLOŽIT NEJDE.");
  mcComplete.heading(numbered("BODY: ", rules.score.value()), palette::yellow, "tf_points");
  mcComplete.button("btnEnd", {"VÝSLEDKY", Icon::emoji_events, palette::green}).onDown([this] { showEnd(); });
}

void ws_fairly_30::showEnd() { shell.gotoScreen("over"); }

}  // namespace verbolina::g4
