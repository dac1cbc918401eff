/*
 * Leads a g13 game through its rounds, alternating a short announcement with the round itself.
 * Guesses come from the keyboard and seconds from a timer; both go to `rules`, after which the
 * display is refreshed and the phase checked. A finished round passes through closeRound(), and
 * the outcome button then leads to the next announcement or hands the score to the shell. `rules`
 * lasts the whole game, while the pointers to tiles, counters and keys are set afresh in each
 * round.
 */
#include "phrase/g13/play.h"

#include "kit/time_text.h"
#include "phrase/g13/shell.h"
#include "ui/effects.h"

namespace verbolina::g13 {
namespace {

constexpr Sound YesSound{"YesSound", Tune::place};
constexpr Sound NoSound{"NoSound", Tune::fail};
constexpr Sound CompleteSound{"CompleteSound", Tune::level};
constexpr Sound GameOverSound{"GameOverSound", Tune::over};

// The board is a band without sides, and the saying on it keeps the margins.
constexpr Rect board{0, 100, stageArea.width, 378};
// Leaves 9 free above and below the saying, as the board is 378 high.
constexpr Rect sayingRoom = Rect::around(board.centre(), layout::contentWidth, 360);
constexpr Color boardTints[] = {palette::mint, palette::blue, palette::violet};

}  // namespace

// The timer starts after setState(), because showState() stops the one held in G13ReturnAnimation.
// With `held` the heart stays broken until something else resets it.
void Life::lose(bool held) {
  setState(2);
  pop(*this);
  if (!held) G13ReturnAnimation = after(10 * stepMs, [this] { setState(1); });
}

void Life::showState() {
  G13ReturnAnimation.stop();
  setIcon(state() == 1 ? Icon::favorite : Icon::heart_broken);
}

GAME21_17::GAME21_17(G13Shell& shell, Clip& btnMute) : shell(shell), btnMute(btnMute) {
  // Findings about the table go to the debug output and do not keep the game from starting.
  for (const std::string& line : checkTable(shell.jokes)) shell.services.device.debug(line);
  defineScreen("round", [this] { setUpRound(); });
  defineScreen("next", [this] { pause(); });
  pause();
}

// State 1 announces the first round and 3 the later ones. In the row of numbers, with `current` at
// 2, the first two tiles are green, the third is paper and the rest are quiet.
void GAME21_17::pause() {
  setState(rules.current == 0 ? 1 : 3);
  btnMute.setVisible(false);
  add<Glyph>("", layout::band(216, 72), {shell.info.icon, shell.info.accent});
  pop(add<TextField>("tf_kolo", layout::band(300, 70), {std::to_string(rules.current + 1) + ". KOLO", 52}));
  for (int round = 0; round < maxLevels; ++round) {
    const Color color = round < rules.current    ? palette::green
                        : round == rules.current ? palette::paper
                                                 : palette::quiet;
    add<Tile>("", layout::cell(layout::band(390, 34).inset(30, 0), round, maxLevels, 6),
              {.letter = std::to_string(round + 1), .color = color, .letterName = "tf"});
  }
  // The round follows by itself after 900 ms, with no press needed.
  after(900, [this] { jumpGame(); });
}

void GAME21_17::jumpGame() { gotoScreen("round"); }

// The rules start first because the saying, the counters and the keyboard are built from them. The
// timer comes last, when the fields that countdown() updates exist.
void GAME21_17::setUpRound() {
  setState(2);
  rules.startRound(shell.jokes[rules.current]);
  btnMute.setVisible(true);
  showJoke();
  addScores();
  keyb = &add<Keyb_34>("keyb", rules, [this](const std::string& letter) { writeChar(letter); });
  addExit(
      *this, "btnEnd",
      [this] {
        // Giving up skips the outcome and leaves with the score reached so far.
        shell.playSound(GameOverSound);
        leave();
      },
      Icon::flag);
  tm = every(1000, [this] { countdown(); });
}

void GAME21_17::showJoke() {
  const int look = shell.services.random.below(std::size(boardTints));
  const Color tint = boardTints[look];
  // The state is the index of the tint plus one, so it runs from 1 to 3.
  add<Box>("bc", board, {palette::panel.mixed(tint, 0.08), 0}).setState(look + 1);
  holder = &add<SayingTiles>("holder", shell.jokes[rules.current], tint);
  holder->fit(sayingRoom);
}

void GAME21_17::addScores() {
  tf_limit = &addCounter(*this, "tf_limit", layout::topMiddle.inset(-26, 0), Icon::timer).field;
  life = &add<Life>("life", {layout::margin, 68, 26, 26});
  tf_lives = &add<TextField>("tf_lives", {48, 64, 44, 34}, {.size = 22, .align = Align::left});
  tf_score =
      &add<TextField>("tf_score", {296, 64, 78, 34}, {"", 24, palette::yellow, Font::bold, Align::right});
  showScores();
}

void GAME21_17::showScores() {
  tf_limit->setText(convertToHHMMSS(rules.limit));
  tf_lives->setText(rules.lives);
  tf_score->setText(rules.score);
}

// An ignored letter changes nothing and makes no sound. After a hit a completed phase means the
// round is won, after a miss that the game is lost.
void GAME21_17::writeChar(const std::string& letter) {
  const Guess guess = rules.writeChar(letter);
  if (guess == Guess::ignored) return;
  showScores();
  if (guess == Guess::hit) {
    for (Letter* tile : holder->reveal(letter)) pop(*tile);
    pop(*tf_score);
    shell.playSound(YesSound);
    if (rules.completed()) completeRound();
  } else {
    // The heart is not mended by its timer when one life is left.
    life->lose(rules.lives == 1);
    shell.playSound(NoSound, 0.7);
    if (rules.completed()) endGame();
  }
}

void GAME21_17::countdown() {
  rules.countdown();
  showScores();
  if (rules.completed()) endGame();
}

void GAME21_17::completeRound() {
  // Cuts off the YesSound that writeChar() has just started, so the closing tune is heard alone.
  shell.stopSounds();
  shell.playSound(CompleteSound);
  closeRound("SUPER!", true);
}

void GAME21_17::endGame() {
  // Only a wrong letter leaves a NoSound playing here; when time runs out there is no such sound
  // to cut.
  if (rules.phase == Phase::outOfLives) shell.stopSounds();
  shell.playSound(GameOverSound);
  closeRound("KONEC HRY!", false);
}

void GAME21_17::closeRound(const std::string& verdict, bool won) {
  // Stopped before the verdict is written, since another tick would put the time back into
  // tf_limit through showScores().
  tm.stop();
  tf_limit->setText(verdict);
  // Mends the heart and, through showState(), cancels a return still pending.
  life->setState(1);
  holder->showJokeComplete(won);
  keyb->showOutcome([this] { rules.phase == Phase::roundWon ? showNext() : leave(); });
}

void GAME21_17::showNext() {
  // Raised before the change of screen, because pause() announces the round from `current`.
  ++rules.current;
  gotoScreen("next");
}

void GAME21_17::leave() { shell.finish(rules.score); }

}  // namespace verbolina::g13
