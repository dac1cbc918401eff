/*
 * Plays the ring game on screen: the button that changes the ring, the row of pips that counts
 * words towards the next one, and the effects of a scored word. The rules decide what happens and
 * this class shows it, then has the shell save the game after progress and leave the screen at the
 * end.
 */
#include "phrase/g1/play.h"

#include "common/text.h"
#include "kit/dialogs.h"
#include "phrase/g1/shell.h"
#include "phrase/g1/widgets.h"
#include "ui/effects.h"

namespace verbolina::g1 {
namespace {

constexpr Sound ringSound{"ringSound", Tune::joker};
constexpr double ringButtonX = bottomButton(3).x;
constexpr Rect ringButton{ringButtonX, layout::bottom.y, layout::bottom.right() - ringButtonX,
                          layout::bottom.height};

class fenwiddle_savedialog_50 : public ResumeDialog {
 public:
  fenwiddle_savedialog_50(const Rules& saved, Action resume, Action restart)
      : ResumeDialog(numbered("BODY: ", saved.score.value()) + numbered(", SLOVA: ", saved.found.count()),
                     std::move(resume), std::move(restart)) {}
};

}  // namespace

G1Game::G1Game(G1Shell& shell, Rules& rules)
    : PlayArea(shell, rules, {.board = ringArea, .scoreParent = &shell, .limitName = "tf_time"}),
      shell(shell),
      rules(rules),
      btnRing(add<Button>("btnRing", ringButton, {"NOVÝ KRUH", Icon::autorenew, palette::yellow})),
      explosions(add<Explosions>("explosions", shell.services.random)) {
  // The flying tiles pass behind the ring, so that they never hide the next word.
  view.raise();
  btnRing.onDown([this] { changeRing(); });
  // The pips must exist before showProgress colours them.
  addProgress();
  showProgress();
}

void G1Game::offer(const Rules& saved, const Action& chosen) {
  // The answer comes later, so the action keeps its own copies of `chosen` and of the choice, and
  // does not hold on to `saved`, which is a local in the shell.
  const auto choosing = [this, chosen](bool playSave) {
    return [this, chosen, playSave] {
      chosen();
      if (!playSave) return shell.startAnew();
      // The offer was made from a copy of the rules; the round in play takes up the saved game
      // only here. It then starts without a countdown.
      rules.load(shell.savedGames, shell.gameMode);
      start();
    };
  };
  add<fenwiddle_savedialog_50>("savedialog", saved, choosing(true), choosing(false)).suit(shell.ground());
}

void G1Game::addProgress() {
  Clip& sc4 = shell.add<G1FixedThemeBox>("sc4", layout::band(552, 54));
  addCaption(sc4, "", {16, 0, 190, sc4.height()}, "SLOVA DO NOVÉHO KRUHU", Align::left);
  for (int i = 0; i < wordsPerRing; ++i)
    pips.push_back(&sc4.add<Box>("", {222.0 + 25 * i, 17, 20, 20}, {palette::background, 10}));
}

void G1Game::showProgress() {
  // `wordslimit` counts down: with 3 words still to find, 5 - 3 = 2 pips are lit.
  for (int i = 0; i < wordsPerRing; ++i)
    pips[i]->setColor(i < wordsPerRing - rules.wordslimit ? palette::yellow : palette::background);
  btnRing.setLabel(numbered("NOVÝ KRUH (", rules.ringsLeft) + "X)");
  // This only dims the button; changeRing itself turns away a press that comes too early or with
  // no ring left.
  btnRing.setAlpha(playing() && rules.ringsLeft > 0 ? 1 : 0.5);
}

void G1Game::changeRing() {
  // The order matters: the call to the rules spends a ring, so it must not be reached while no
  // game is running.
  if (!playing() || !rules.changeRing()) return;
  shell.playSound(ringSound);
  // The new letters have to be on the clips before they pop up.
  showRound();
  view.deal();
}

void G1Game::scored(const phrase::Scored& word, const phrase::Path& path) {
  floatText(*this, "", ringArea.centre() + Point{0, 16}, numbered("+", word.points));
  if (word.aftermath.dealt) shell.playSound(ringSound);
  // The switch turns off the explosions alone; the points and the sound come either way.
  if (!shell.explosions) return;
  // Taken from the word and not from the board, which already holds a new ring after the fifth
  // word.
  const std::vector<std::string> letters = lettersOf(word.word);
  for (std::size_t i = 0; i < path.size(); ++i)
    explosions.explode(view.tileBox(path[i]).moved(ringArea.x, ringArea.y).inset(14),
                       {.letter = letters[i], .color = palette::accents[i], .letterName = "letter"});
}

void G1Game::progressed() {
  showProgress();
  shell.saveGame();
}

void G1Game::finished() { shell.exitGame(); }

}  // namespace verbolina::g1
