/*
 * Runs the start screen and the deal itself. start resets the game and plays the intro, after a
 * choice if a game is saved, and then opens "game", where initCollumns builds rules, table and
 * counters afresh. Taps change `rules` first, and showWord and showCounters then redraw from it,
 * so the views hold no state of their own that could drift. `phase` decides whether a tap or clock
 * tick counts. A deal ends in addFinalBonus when enough columns are empty, or in showOver when the
 * clock runs out.
 */
#include "tiles/g8/play.h"

#include "kit/resume_page.h"
#include "kit/time_text.h"
#include "tiles/g8/shell.h"
#include "ui/effects.h"

// A deal, from its set-up to its last word. What follows is in ending.cpp.
namespace verbolina::g8 {
namespace {

constexpr Sound WordSound{"WordSound", Tune::success};
constexpr Sound JokerSound2{"JokerSound2", Tune::joker};
constexpr Sound odpocetSound{"odpocetSound", Tune::tick};

constexpr Rect wordPanel = layout::band(68, 70);
constexpr Rect statusLine{84, 111, 222, 22};
constexpr Rect tableArea = layout::band(146, 400 + cardArea.height);
// For each half of the joker button's move, shrinking and growing back.
constexpr double jokerMs = 300;
constexpr int warningSeconds = 5;

std::string times(int number) { return std::to_string(number) + "X"; }

}  // namespace

// Modes count from 1, and at() throws for a number outside the four. `mode` may stay a reference,
// as `modes` lives as long as the program.
G8CardGame::G8CardGame(G8Shell& shell) : shell(shell), mode(modes.at(shell.gameMode - 1)) {
  defineScreen("start", [this] { start(); });
  defineScreen("game", [this] { initCollumns(); });
  definePassage("next", "game");
  gotoScreen("start");
}

void G8CardGame::start() {
  level = 1;
  score = 0;
  // Matters for the mode that goes from board to board: initCollumns leaves its `limit` alone, so
  // these seconds must last for the whole game.
  limit = mode.seconds;
  handOff = ScoreHandOff();
  addExit(*this, "btnQuit", [this] { exitGame(); });
  addHeading(*this, shell.modeChoice().title);
  auto& ccc = add<G8IntroAnimation>("ccc", layout::band(196, 160), shell.styl());
  add<TextField>("", layout::band(366, 30), {goalText(shell.diff()), 20, palette::yellow});
  addCaption(*this, "", layout::band(398, 22), shell.modeChoice().note);

  // With a saved game the intro waits, and the buttons of offerSavedGame start it.
  if (const auto saved = shell.savedGame(shell.gameMode))
    offerSavedGame(ccc, saved->level, saved->score);
  else
    ccc.play([this] { gotoScreen("game"); });
}

void G8CardGame::offerSavedGame(G8IntroAnimation& ccc, int savedLevel, int savedScore) {
  Clip& mcSaved = add("mcSaved");
  addStats(mcSaved,
           {{"tf_level", "ČEKÁ TĚ LEVEL", std::to_string(savedLevel + 1)},
            {"tf_score", "ULOŽENÉ BODY", std::to_string(savedScore)}},
           layout::band(448, 84));
  // Wraps a choice in what both buttons share. The choice runs before the intro, so level and
  // score are settled when "game" opens. The names in the loop must match those of the added
  // parts.
  const auto choosing = [this, &ccc](Action choice) {
    return [this, &ccc, choice] {
      shell.playClickSound();
      choice();
      for (const char* name : {"mcSaved", "btnLoad", "btnNew"}) child(name)->remove();
      ccc.play([this] { gotoScreen("game"); });
    };
  };
  ResumePage::addContinue(*this, "btnLoad").onDown(choosing([this, savedLevel, savedScore] {
    level = savedLevel + 1;
    score = savedScore;
    // Starts from the saved score, so that points handed over before the save are not handed over
    // again.
    handOff = ScoreHandOff(savedScore);
  }));
  // Level 1 and score 0 are already set by start; only the save is overwritten.
  ResumePage::addNewGame(*this, "btnNew").onDown(choosing([this] { shell.saveGame(0, 0); }));
}

void G8CardGame::initCollumns() {
  // What goNext returns to when the level is retried.
  lastScore = score;
  if (mode.hasLevels()) limit = mode.seconds;
  phase = Phase::playing;
  // The last deal may have ended in the middle of the joker's tween, before jokerFinished could
  // set this.
  allowJoker = true;
  // Must come first: the buttons read `jokers`, and the table keeps a reference to these rules.
  rules.emplace(shell.services.words, shell.services.random, mode, level, shell.diff());

  addTopRow();
  addWordPanel();
  addButtons();
  table.emplace(*this, tableArea, *rules, shell.styl(), [this](int column) { clickTile(column); });
  // The table's cards were added later and would otherwise cover the status line.
  tf_current->raise();
  showCounters();
  showWord();
  // After showWord, which would overwrite it. Any later say cancels the pending hideTf.
  say(mode.tower ? "START!" : numbered("LEVEL ", level), palette::white);
  tf_current->after(1000, [this] { hideTf(); });
  if (!mode.relax()) timer = every(1000, inPlay(&G8CardGame::countdown));
}

void G8CardGame::addTopRow() {
  addExit(*this, "btnExit", inPlay(&G8CardGame::showDialog), Icon::pause);
  shell.setMute(*this);

  constexpr Rect row{68, 14, 254, 46};
  // The tower has no clock either, but shows its cards left in this place.
  const bool hasLimit = mode.tower || !mode.relax();
  tf_score =
      &addCounter(*this, "tf_score", hasLimit ? layout::cell(row, 0, 2) : layout::topMiddle, Icon::star)
           .field;
  tf_score->setColor(palette::yellow);
  tf_score->setText(score);

  // Hidden rather than left out, because showCounters writes to `tf_limit` in every mode.
  Clip& mcLimit = add("mcLimit", layout::cell(row, 1, 2)).setState(mode.tower ? 2 : 1).setVisible(hasLimit);
  tf_limit = &addCounter(mcLimit, mode.tower ? "tf_limit" : "tf", mcLimit.area(),
                         mode.tower ? Icon::style : Icon::timer)
                  .field;
}

void G8CardGame::addWordPanel() {
  addPanel(*this, wordPanel);
  tf = &add<TextField>("tf", {statusLine.x, 74, statusLine.width, 38}, {.size = 28});
  tf_current = &add<TextField>("tf_current", statusLine, {.size = 16});

  barva = &add("barva", {26, 78, 52, 50});
  // The face lies inside a clip of the same name, and the combo text is added after it to stay on
  // top.
  comboFace = &barva->add("bc", barva->area()).add<ColourFace>("bc", barva->area());
  tf_combo = &barva->add<TextField>("tf", {4, 8, 44, 36}, {"", 20, palette::ink});

  tf_goal = &add<TextField>("tf_goal", {306, 78, 62, 30}, {.size = 20});
  add<TextField>("", {306, 108, 62, 18}, {"SLOUPCE", 11, palette::quietText, Font::plain});
}

void G8CardGame::addButtons() {
  const Rect row = layout::bottom, joker{row.x, row.y, 92, row.height};
  addPanel(*this, joker.inset(1));
  btnNew = &add<Button>("btnNew", joker, {times(rules->jokers), Icon::autorenew, palette::violet});
  btnNew->onDown(inPlay(&G8CardGame::randomletters));
  add<Button>("btnErase", {row.x + 100, row.y, 64, row.height}, {.icon = Icon::close}).onDown([this] {
    erasee();
  });
  mcSubmit = &add<SubmitButton>("mcSubmit", Rect{row.x + 172, row.y, row.width - 172, row.height});
  mcSubmit->onDown(inPlay(&G8CardGame::submitWord));
}

// The phase is checked at each call, not when the handler is made, so one handler serves for the
// whole deal.
Action G8CardGame::inPlay(void (G8CardGame::*operation)()) {
  return [this, operation] {
    if (phase == Phase::playing) (this->*operation)();
  };
}

void G8CardGame::clickTile(int column) {
  if (phase != Phase::playing) return;
  shell.playClickSound();
  rules->toggle(column);
  showWord();
}

void G8CardGame::eraseWord() {
  rules->selected.clear();
  showWord();
}

void G8CardGame::submitWord() {
  const auto points = rules->value();
  if (!points) return;
  shell.playSound(WordSound, 0.6);
  addScore(*points);
  // A copy, since useWord clears the selection. It also holds the columns now empty, which useWord
  // does not return.
  const std::vector<int> columns = rules->selected;
  for (const int column : rules->useWord()) table->turnUp(column);
  showCounters();
  // Leaves before flyOff: stopPlay sweeps the used cards away at once.
  if (rules->won()) return addFinalBonus();

  table->flyOff(columns);
  showWord();
  say(numbered("+", *points), palette::green);
  // The line rises by 20 and vanishes; say puts it back in its box.
  tf_current->tween({.y = statusLine.y - 20}, 500, Ease::linear, [this] { hideTf(); });
}

void G8CardGame::randomletters() {
  if (!allowJoker) return;
  // Blocks a second joker until the button has shrunk and grown back, about 600 ms in all.
  allowJoker = false;
  rules->randomletters();
  table->flip();
  showWord();
  say("NOVÉ KARTY!", palette::violet);
  shell.playSound(JokerSound2, 0.6);
  btnNew->tween({.scale = 0}, jokerMs, Ease::linear, [this] { jokerBack(); });
}

// Clicks in every phase, so it checks the phase itself instead of going through inPlay.
void G8CardGame::erasee() {
  shell.playClickSound();
  if (phase == Phase::playing) eraseWord();
}

void G8CardGame::jokerBack() {
  // Changed while the button's scale is 0, so the number is not seen to jump.
  btnNew->setLabel(times(rules->jokers));
  btnNew->setVisible(rules->jokers > 0).tween({.scale = 1}, jokerMs, Ease::linear, [this] {
    jokerFinished();
  });
}

void G8CardGame::jokerFinished() {
  allowJoker = true;
  // Replaces "NOVÉ KARTY!" with the points of whatever has been picked meanwhile.
  showWord();
}

void G8CardGame::countdown() {
  --limit;
  showCounters();
  // Checked after the counters, so 0 is shown; the warning thus ticks at 5 down to 1.
  if (limit == 0) return showOver();
  if (limit <= warningSeconds) shell.playSound(odpocetSound);
}

void G8CardGame::say(const std::string& text, Color color) {
  // Stops a delayed hide or a rising tween, which would otherwise wipe or move the new text.
  tf_current->stopTasks();
  tf_current->setBox(statusLine);
  tf_current->setText(text);
  tf_current->setColor(color);
}

void G8CardGame::showWord() {
  const auto points = rules->value();
  table->showSelection();
  tf->setText(rules->word());
  say(points ? numbered("+", *points) : "", palette::green);
  mcSubmit->offer(points.has_value());

  barva->setVisible(!rules->selected.empty());
  // With nothing selected, front() below would be undefined.
  if (!barva->visible()) return;
  comboFace->setState(rules->piles[rules->selected.front()].top.colour);
  tf_combo->setText(rules->comboCount() > 1 ? times(rules->comboCount()) : "");
}

void G8CardGame::showCounters() {
  const int goal = columnsToEmpty(shell.diff());
  // Columns emptied out of the goal: with 3 to empty and 2 still to go it reads "1/3".
  tf_goal->setText(std::to_string(goal - rules->diff) + numbered("/", goal));
  tf_limit->setText(mode.tower ? std::to_string(rules->cardsLeft()) : convertToHHMMSS(limit));
}

void G8CardGame::addScore(int points) {
  score += points;
  tf_score->setText(score);
  pop(*tf_score);
}

}  // namespace verbolina::g8
