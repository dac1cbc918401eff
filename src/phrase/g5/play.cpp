/*
 * Carries a round from its countdown through play to its end panel. G5Game sets up its buttons and
 * hands start() to the countdown, so play begins when that is over. Taps then swap letters,
 * progressed() passes changes of the bank to the shell, and both finished() and the flag lead to
 * endGame(), which gives the score to G5LimitCountdown to show.
 */
#include "phrase/g5/play.h"

#include <utility>

#include "kit/countdown.h"
#include "phrase/g5/shell.h"
#include "ui/column.h"
#include "ui/effects.h"

namespace verbolina::g5 {
namespace {

constexpr Sound LevelSound{"LevelSound", Tune::place};
constexpr Sound BonusSound{"BonusSound", Tune::ding};
constexpr Sound SwapSound{"SwapSound", Tune::joker};

constexpr int endState = 91;

}  // namespace

void G5LimitCountdown::play(Action startLimit) {
  setState(2);
  add<Countdown>("beats", Rect::around(boardArea.centre(), 104, 110))
      .play(
          {0, 19 * stepMs, 39 * stepMs, 59 * stepMs}, [this] { shell.playSound(LevelSound); },
          [this, startLimit] {
            shell.playSound(BonusSound);
            setState(1);
            startLimit();
          });
}

void G5LimitCountdown::showEnd(const std::string& title, int score) {
  // The flag works during the countdown too, so the beats may still be here.
  removeChildren();
  setState(endState);
  Dialog& panel = add<Dialog>("panel", title, Icon::flag, shell.info.accent);
  panel.heading(numbered("BODY: ", score), palette::yellow, "tf_points");
  const Rect room = panel.next(54);
  // The room is measured within the panel, but the button is added beside it, so the panel's
  // position is added.
  add<Button>("btnScoreNoMoves", room.moved(panel.position().x, panel.position().y),
              {"ODESLAT SKÓRE", Icon::upload, palette::green})
      .onDown(shell.clickButton([this] { shell.submitGame(); }));
  addExit(*this, "btnMenu", shell.clickButton([this] { shell.exitGame(); }));
}

G5Game::G5Game(G5Shell& shell, Rules& rules, G5LimitCountdown& lvlInfo)
    : PlayArea(shell, rules,
               {.board = boardArea,
                .hint = "TÁHNI ROVNĚ, KLEPÁNÍM PROHAZUJ",
                .scoreParent = shell.child("mcScore")}),
      shell(shell),
      rules(rules),
      lvlInfo(lvlInfo) {
  addButtons();
  lvlInfo.play([this] { start(); });
}

void G5Game::addButtons() {
  addExit(*this, "btnExit", shell.clickButton([this] { shell.exitGame(); }));
  add<Button>("btnRestart", layout::topLeft(1), {.icon = Icon::replay}).onDown(shell.clickButton([this] {
    shell.startGame();
  }));
  // Away from the board and from the help's Start, since one touch of it ends the game.
  add<Button>("btnQuit", layout::topRight(1), {.icon = Icon::flag}).onDown(shell.clickButton([this] {
    endGame("KONEC HRY");
  }));
  tf_bank = &shell.addBank(*this, layout::bottom);
}

// The first tap marks a letter. A second on the same cell clears the mark; on another it swaps the
// two if the rules allow, and otherwise that cell becomes the new mark. With no swaps left, a tap
// only gives the hint.
void G5Game::tapped(int cell) {
  if (!rules.hasSwap()) return scoreboard.hint("VÝMĚNY DOŠLY, HLEDEJ SLOVA", palette::coral);
  const std::optional<int> first = std::exchange(marked, std::nullopt);
  if (first == cell) return;
  if (!first || !rules.swap(*first, cell)) {
    marked = cell;
    return;
  }
  shell.playSound(SwapSound);
  // Each view slides from the other's cell, matching the swap that the rules have already made.
  view.slide(cell, *first);
  view.slide(*first, cell);
  showRound();
}

void G5Game::progressed() {
  if (rules.overtime) scoreboard.setLimitCaption("Z BANKY");
  // Only the difference is passed on: a bank of 12 against 7 saved adds 5, while one second spent
  // gives -1. The highlight is for gains alone.
  const int change = rules.bank - shell.savedSeconds();
  if (change == 0) return;
  shell.saveSeconds(change);
  tf_bank->setText(rules.bank);
  if (change > 0) pop(*tf_bank);
}

void G5Game::finished() {
  endGame(rules.terms.limit == phrase::Limit::seconds ? "ČAS VYPRŠEL" : "TAHY DOŠLY");
}

void G5Game::endGame(const std::string& title) {
  // Comes first, so that no more touches reach the round behind the end panel.
  removeListeners();
  lvlInfo.showEnd(title, rules.score.value());
}

}  // namespace verbolina::g5
