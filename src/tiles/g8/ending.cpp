/*
 * Carries a deal from its end to the next screen. After a win, addFinalBonus repeats moveDown
 * until the table is empty, and showEnd then starts a new board, counts the leftover seconds or
 * opens the panel; a lost or abandoned game goes straight to showOver. The two counts take turns
 * with `timer` and `bonusPoints`, and the panel's button leads through goNext to a new deal or a
 * new game.
 */
#include <algorithm>

#include "tiles/g8/play.h"
#include "tiles/g8/shell.h"

// How play stops: the pause, the two bonuses and the panel at a level's end.
namespace verbolina::g8 {
namespace {

constexpr Sound BonusSound{"BonusSound", Tune::bonus};
constexpr Sound LevelComplete{"LevelComplete", Tune::level};
constexpr Sound GameOverSound{"GameOverSound", Tune::over};

constexpr double cardBonusMs = 150, timeBonusMs = 40;
constexpr const char* wonVerdict = "JE ZA TEBOU!";

using Next = G8LevelEndPanel::Next;

}  // namespace

void G8CardGame::showDialog() {
  // The timer keeps firing, but its handler does nothing outside Phase::playing, so `limit` stands
  // still until continueGame.
  phase = Phase::paused;
  shell.playClickSound();
  mcDialog = add<PauseDialog>("mcDialog", "btnContinue", [this] { continueGame(); });
  mcDialog->addEnd("btnEnd", [this] { showOver(); });
  mcDialog->addLeave("btnExit", [this] { exitGame(); });
}

void G8CardGame::continueGame() {
  shell.playClickSound();
  phase = Phase::playing;
  mcDialog->remove();
}

void G8CardGame::stopPlay(Phase next) {
  phase = next;
  timer.stop();
  stopAllTweens();
  // Nothing is left hanging in mid-air.
  table->sweep();
  // A pop or joker tween cut off above may have left either of these at an in-between scale.
  tf_score->setScale(1);
  btnNew->setScale(1).setVisible(rules->jokers > 0);
  hideTf();
}

void G8CardGame::exitGame() {
  shell.playClickSound();
  shell.gotoScreen("menu");
}

void G8CardGame::addFinalBonus() {
  stopPlay(Phase::addingBonus);
  showWord();
  // Has to follow showWord, which writes the status line itself.
  say("KARETNÍ BONUS", palette::yellow);
  bonusPoints = 0;
  timer = every(cardBonusMs, [this] { moveDown(); });
}

void G8CardGame::moveDown() {
  countBonus(rules->takeLayer());
  table->sweep();
  showCounters();
  if (rules->cardsLeft() == 0) showEnd();
}

void G8CardGame::showEnd() {
  timer.stop();
  // Tested first because this mode has a clock too: its seconds carry over to the next board
  // instead of being paid out here.
  if (mode.then == Mode::Then::nextBoard) {
    ++level;
    gotoScreen("next");
  } else if (mode.relax()) {
    showCompleteDialog();
  } else {
    addTimeBonus();
  }
}

void G8CardGame::addTimeBonus() {
  say("ČASOVÝ BONUS", palette::yellow);
  bonusPoints = 0;
  timer = every(timeBonusMs, [this] { BonusTimeTimer(); });
}

void G8CardGame::BonusTimeTimer() {
  countBonus(bonusStep);
  // A begun step counts whole: 12 seconds go to 7, 2 and 0, which pays 3 × 15 = 45 points.
  limit = std::max(limit - secondsPerBonus, 0);
  showCounters();
  if (limit == 0) showCompleteDialog();
}

void G8CardGame::countBonus(int points) {
  shell.playSound(BonusSound, 0.3);
  addScore(points);
  bonusPoints += points;
  tf->setText(numbered("+", bonusPoints));
}

void G8CardGame::showCompleteDialog() {
  shell.playSound(LevelComplete);
  if (mode.hasLevels()) {
    // Stores the level just beaten; offerSavedGame adds one to it.
    shell.saveGame(level, score);
    showPanel({true, numbered("LEVEL ", level), wonVerdict, score, Next::nextLevel});
  } else {
    showPanel({true, "HRA", wonVerdict, score, Next::newGame});
  }
}

void G8CardGame::showOver() {
  shell.playSound(GameOverSound);
  if (mcDialog) mcDialog->remove();
  if (mode.hasLevels())
    showPanel({false, numbered("LEVEL ", level), "KONEC", score, Next::retry});
  else
    showPanel({false, "KONEC", "HRY", score, Next::newGame});
}

void G8CardGame::showPanel(const G8LevelEndPanel::Outcome& outcome) {
  stopPlay(Phase::ended);
  // The whole running score at every level, as the overall board has always counted it; but a retried level
  // that is not beaten, or a game continued from a save, hands nothing twice.
  handOff.hand(shell.hlavni, score);
  shell.hlavni.showAd();
  const auto submit = [this] {
    shell.playClickSound();
    shell.submitScore(score);
  };
  // `next` is copied, as `outcome` refers to a temporary that is gone by the time the button is
  // pressed.
  add<G8LevelEndPanel>(
      "mcDone", outcome, [this, next = outcome.next] { goNext(next); }, submit, [this] { exitGame(); });
}

void G8CardGame::goNext(Next next) {
  shell.playClickSound();
  if (next == Next::nextLevel) ++level;
  // Drops what the lost deal earned: initCollumns noted the score it began with.
  if (next == Next::retry) score = lastScore;
  gotoScreen(next == Next::newGame ? "start" : "next");
}

}  // namespace verbolina::g8
