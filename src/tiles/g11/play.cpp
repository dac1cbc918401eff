/*
 * Runs one board of the letter game on screen. Presses and the one-second clock go to the rules,
 * and show() then redraws letters, word, combo, score and time from them, so the pieces merely
 * mirror the rules. A word that clears the board leads to the next screen, and a clock at zero to
 * the final one. An open dialog, held in mcEnd, stops the clock.
 */
#include "tiles/g11/play.h"

#include "common/text.h"
#include "kit/dialogs.h"
#include "tiles/g11/shell.h"
#include "ui/effects.h"

namespace verbolina::g11 {
namespace {

constexpr int leadMs = 20;
constexpr Sound EraseSound{"EraseSound", Tune::erase};
constexpr Sound comboSound{"comboSound", Tune::combo, leadMs};
constexpr Sound Tick{"Tick", Tune::tick};
constexpr Sound Ding{"Ding", Tune::ding, leadMs};

constexpr int lastSeconds = 5;
// The states of `mcEnd`.
constexpr int confirming = 2, pausing = 3;

constexpr Rect scoreRow = layout::band(68, 44);
constexpr Rect wordPanel = layout::band(118, 92);
constexpr Rect wordRow{wordPanel.x + 16, wordPanel.y + 6, wordPanel.width - 32, 56};
constexpr Rect boardArea = layout::band(224, 378);
// show() looks floating points up by this name to remove them early.
constexpr const char* pointsName = "tf_pop";

// The small buttons of the bottom row, counted from 0.
constexpr Rect bottomPlace(int place) {
  // Each button is 56 wide in steps of 64, which leaves a gap of 8.
  return {layout::margin + place * 64.0, layout::bottom.y, 56, layout::bottom.height};
}

// Points rise from the word row to the foot of the score, quickly enough to leave the row before a new word
// shows there.
void popPoints(Clip& shell, int points) {
  constexpr double riseMs = 200;
  auto& field = shell.add<TextField>(pointsName, Rect::around(wordRow.centre(), 200, 36),
                                     {numbered("+", points), 26, palette::green});
  field.setOutline(palette::ink);
  field.tween({.y = wordRow.y - field.height()}, riseMs, Ease::out);
  // Both tweens take riseMs, so the field is removed just as it arrives.
  field.tween({.alpha = 0}, riseMs, Ease::linear, [&field] { field.remove(); });
}

}  // namespace

Play::Play(G11Shell& shell, Rules& rules) : shell(shell), rules(rules) {
  addTopRow();
  addTexts();
  addBoard();
  addButtons();
  addBanner();
  // The pieces that show() writes to must exist by now, btnSubmit and the tiles included.
  show();
  every(1000, [this] { countdown(); });
  shell.playSound(Ding, 1, 0, leadMs);
}

void Play::addTopRow() {
  addExit(shell, "btnExit", [this] { shell.gotoScreen("exit"); });
  btnPause = &shell.add<Button>("btnPause", layout::topLeft(1), {.icon = Icon::pause});
  btnPause->onDown([this] { pauseGame(); });
  tf_time = &addCounter(shell, "tf_time", layout::topMiddle, Icon::timer).field;
  shell.add<Button>("btnEnd", layout::topRight(1), {.icon = Icon::flag}).onDown([this] { endGame(); });
  shell.setMute(shell);
}

void Play::addTexts() {
  tf_count = &addCaption(shell, "tf_count", layout::cell(scoreRow.inset(4, 0), 0, 3), "", Align::left);
  tf_score = &shell.add<TextField>("tf_score", layout::cell(scoreRow, 1, 3), {"", 32, palette::yellow});
  // Set once and left out of show(), because clearing a level leaves this screen.
  addCaption(shell, "tf_level", layout::cell(scoreRow.inset(4, 0), 2, 3), numbered("LEVEL: ", rules.level),
             Align::right);

  const Rect inner = wordPanel.inset(16, 6), foot{inner.x, inner.bottom() - 26, inner.width, 26};
  addPanel(shell, wordPanel);
  tf_word = &shell.add<TextField>("tf_word", wordRow, {.size = 36});
  tf_combo = &shell.add<TextField>("tf_combo", layout::cell(foot, 0, 2),
                                   {"", 15, palette::yellow, Font::bold, Align::left});
  tf_current = &shell.add<TextField>("tf_current", layout::cell(foot, 1, 2),
                                     {"", 18, palette::green, Font::bold, Align::right});
}

void Play::addBoard() {
  for (int i = 0; i < tileCount; ++i) {
    const Rect place = Letter_61::place(boardArea, i);
    // One handler serves both socket and tile. It copies i, as it outlives this pass of the loop.
    const auto type = [this, i] { typeLetter(i); };
    // A tile in the word is too small for a finger, so its socket answers for it.
    addPanel(shell, place.inset(1)).onDown(type);
    tiles.push_back(&shell.add<Letter_61>(numbered("L", i + 1), place));
    tiles.back()->onDown(type);
  }
}

void Play::addButtons() {
  shell.add<Button>("btnBack2", bottomPlace(0), {.icon = Icon::close}).onDown([this] { eraseAll(); });
  shell.add<Button>("btnBack", bottomPlace(1), {.icon = Icon::backspace}).onDown([this] { erase(); });
  // Without a refresh to spend, btnRefresh and refreshesLeft stay empty, and addSubmit() and
  // show() test for that.
  if (rules.canRefresh()) {
    btnRefresh = shell.add<Button>("btnRefresh", bottomPlace(2), {});
    btnRefresh->add<Glyph>("", {14, 5, 28, 28}, {Icon::refresh});
    refreshesLeft = btnRefresh->add<TextField>("tf_count", {0, 32, btnRefresh->width(), 20}, {.size = 13});
    btnRefresh->onDown([this] { refreshMe(); });
  }
  addSubmit();
}

// The button takes what the others leave of the bottom row.
void Play::addSubmit() {
  // Beside three small buttons this one starts at place 3; beside two it starts at place 2 and is
  // 64 wider.
  Rect box = bottomPlace(btnRefresh ? 3 : 2);
  box.width = layout::bottom.right() - box.x;
  // On the later call from refreshMe(), the narrower button makes way for the new one.
  if (btnSubmit) btnSubmit->remove();
  btnSubmit = shell.add<G11SubmitButton>("btnSubmit", box);
  btnSubmit->onDown([this] { submitWord(); });
}

void Play::addBanner() {
  const Mode& mode = shell.mode();
  mcLevel = shell.add<Banner>("mcLevel", wordPanel, mode.color, "tf_level", "tf_limit");
  if (mode.rules.levels)
    mcLevel->play(numbered("LEVEL ", rules.level), counted(rules.limit, {"VTEŘINA", "VTEŘINY", "VTEŘIN"}));
  else
    mcLevel->play(mode.title);
}

void Play::typeLetter(int tile) {
  const Rules::Tap tap = rules.typeLetter(tile);
  // An ignored press makes no sound and needs no redraw.
  if (tap == Rules::Tap::ignored) return;
  shell.playSound(tap == Rules::Tap::takenBack ? EraseSound : clickSound);
  show();
}

void Play::erase() {
  if (rules.erase()) shell.playSound(EraseSound);
  show();
}

void Play::eraseAll() {
  if (rules.eraseAll()) shell.playSound(EraseSound);
  show();
}

void Play::submitWord() {
  const Verdict verdict = rules.verdict();
  if (verdict == Verdict::invalid) return;
  // Caught before scoring, so a word that has counted once is cleared and earns nothing more.
  if (verdict == Verdict::repeated) return eraseAll();

  const Rules::Scored scored = rules.submitWord();
  // A cleared board moves on without show() and floats the time bonus in place of the word's
  // points.
  if (scored.cleared) {
    shell.gotoScreen("next");
    popPoints(shell, scored.timeBonus);
  } else {
    show();
    pop(*tf_score);
    popPoints(shell, scored.points);
  }
  shell.playSound(comboSound, 3, 0, leadMs);
}

void Play::refreshMe() {
  // The word is emptied before its letters are exchanged.
  eraseAll();
  rules.refresh();
  // The last refresh takes its button away. addSubmit() then finds btnRefresh empty and fills the
  // freed space, and the redraw in clockFell() gives the new button its state.
  if (!rules.canRefresh()) {
    btnRefresh->remove();
    addSubmit();
  }
  shell.playSound(EraseSound);
  // Also ends the game if the refresh has left limit at zero or below.
  clockFell();
}

void Play::countdown() {
  // Ticks that fall while a dialog is open are dropped, not made up later.
  if (mcEnd) return;
  --rules.limit;
  clockFell();
}

void Play::clockFell() {
  rules.limit > 0 ? show() : shell.gotoScreen("over");
  // Sounds from 5 down, and once more at 0 as the final screen is entered.
  if (rules.limit <= lastSeconds) shell.playSound(Tick, 3);
}

void Play::checkCombo() {
  // A combo of 1 multiplies nothing, so the field stays blank.
  tf_combo->setText(rules.combo() > 1 ? std::to_string(rules.combo()) + "X KOMBO" : "");
}

void Play::setCurrentScore() {
  tf_current->setText(rules.pushed().empty() ? "" : numbered("+", rules.value()));
}

void Play::show() {
  for (int i = 0; i < tileCount; ++i) tiles[i]->show(rules.letters[i], rules.inWord(i));
  // Nothing lies over a word being built.
  if (!rules.pushed().empty()) {
    // The banner shares the place of the word and has to go once the first letter is typed.
    if (mcLevel) mcLevel->leave();
    while (Clip* points = shell.child(pointsName)) points->remove();
  }

  std::vector<Color> colors;
  // One colour for each tile, in the order of the word, so a letter keeps the hue it has on the
  // board.
  for (const int tile : rules.pushed()) colors.push_back(typedColor(rules.letters[tile].hue));
  tf_word->setText(rules.word());
  tf_word->setLetterColors(colors);
  checkCombo();
  setCurrentScore();
  btnSubmit->show(rules.verdict());

  tf_score->setText(rules.score);
  tf_count->setText(numbered("SLOVA: ", rules.a_words.count()));
  tf_time->setText(rules.limit);
  tf_time->setColor(rules.limit <= lastSeconds ? palette::coral : palette::white);
  if (refreshesLeft) refreshesLeft->setText(std::to_string(rules.ref) + "X");
}

void Play::pauseGame() {
  // btnPause and the dialog's own button both call this, so a second call closes what the first
  // opened.
  if (mcEnd) return mcEnd->remove();
  hold(shell.add<PauseDialog>("mcEnd", "btnC", [this] { pauseGame(); }), pausing);
}

void Play::endGame() {
  shell.playSound(clickSound);
  // The handlers end the game, return to it or leave through the exit screen. Returning only needs
  // the dialog gone, since countdown() goes on once mcEnd is empty.
  hold(shell.add<EndDialog>(
           "mcEnd", [this] { shell.gotoScreen("over"); }, [this] { mcEnd->remove(); },
           [this] { shell.gotoScreen("exit"); }),
       confirming);
}

// Each dialog is left by its own buttons: it covers the pause button too.
void Play::hold(Dialog& dialog, int state) {
  // The clock stands while either dialog asks, so the board must not be studied meanwhile.
  dialog.hidePlay();
  mcEnd = dialog;
  dialog.setState(state);
}

}  // namespace verbolina::g11
