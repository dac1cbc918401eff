/*
 * Plays one game: builds the counters, board and word list, then reacts to the board's hooks. A
 * drag goes through select() and highlightWord(), a found word through foundWord(), and completion
 * hands the score to the shell's endGame(). Pieces on the shell use its coordinates, while the
 * board, list and strike-out bars use this layer's own, scaled by `unit`, so places taken from the
 * list pass through toParent() on their way to the shell. addTopRow() must come before addBoard(),
 * which passes tf_res on.
 */
#include "search/g7/play.h"

#include "search/board/word_search_board.h"
#include "search/g7/shell.h"
#include "ui/effects.h"

namespace verbolina::g7 {
namespace {

constexpr Sound comboSound77{"comboSound77", Tune::combo};

constexpr search::GridLook grid{61, {25, 220}, 45, 5};
constexpr search::WordColumns::Layout listLayout{{0, 55, 150, 61}, 31, 13.25, 24, palette::white};
// The list begins too high for a top row.
constexpr double layerTop = 29;
// The board ends a margin above the stage's bottom edge, so the layer is a little narrower than the stage.
constexpr double boardBottom = grid.offset.y + boardRules.puzzleSizeY * grid.spacing;
// Makes the scaled board, begun at layerTop, end exactly one margin above the stage's bottom;
// layerShift then splits the width left beside the 600 scaled units equally.
constexpr double unit = (stageArea.height - layout::margin - layerTop) / boardBottom;
constexpr Point layerShift{(stageArea.width - 600 * unit) / 2, layerTop};
constexpr Rect counters{68, 14, 204, 46};

}  // namespace

Play::Play(WordSearchWordFill& shell) : shell(shell), rules(shell.services.random) {
  setScale(unit).moveTo(layerShift);
  addTopRow();
  // This bar lies on the shell, outside the scaled layer, so its sizes are multiplied by `unit`;
  // the strike-out bars in foundWord() lie inside the layer and are not.
  high = &shell.add<search::WordBar>("high", {}, {"", listLayout.size * unit, 0xD2691E, 21, 24 * unit});
  high->setVisible(false);
  star = &shell.add<search::StarBurst>("star", Rect{0, 0, 130, 76}, 17);

  addBoard();
  list = &add<search::WordColumns>("list", rules.puzzle.placed(), listLayout);
  mcSkrty = &add("mcSkrty");
  showCount();
  tf_score->setText(rules.score);
  every(1000, [this] {
    rules.countDown();
    tf_score->setText(rules.score);
  });
}

void Play::addTopRow() {
  shell.add<Button>("btnExit", layout::topLeft(0), {.icon = Icon::arrow_back}).onUp([this] {
    shell.gotoScreen("exit");
  });
  shell.addBackgroundButton(layout::topRight(1));
  shell.setMute(shell);

  shell.add<Box>("", counters, {palette::black.faded(0.3), counters.height / 2});
  const auto addCount = [this](const char* name, double x, double width, Icon icon, Color color) {
    shell.add<Glyph>("", {x, counters.y + 13, 20, 20}, {icon, palette::quietText});
    return &shell.add<TextField>(name, {x + 24, counters.y, width, counters.height}, {"", 20, color});
  };
  tf_count = addCount("tf_count", 81, 66, Icon::check_circle, palette::white);
  tf_score = addCount("tf_score", 187, 46, Icon::timer, palette::yellow);

  // There is no other room for the selected letters, so they cover the counters while a drag lasts.
  wordPlate = &shell.add<Box>("", counters, {palette::yellow, counters.height / 2}).setVisible(false);
  tf_res = &shell.add<TextField>("tf_res", counters.inset(14, 0), {"", 22, palette::ink});
}

void Play::addBoard() {
  search::WordSearchBoard::Setup setup{.look = grid, .tf_res = tf_res, .earlyTake = false};
  // Fills `tiles`, which starts uninitialised; select() and foundWord() rely on a pointer for each
  // cell they touch.
  setup.hooks.dress = [this](Clip& cell, search::GridPoint at) {
    const bool blank = rules.puzzle.letter(at).empty();
    tile(at) = &cell.add<Ctverec77>("tile", cell.area(), blank ? Ctverec77::blank : Ctverec77::normal);
  };
  setup.hooks.pressed = [this](search::GridPoint at) {
    select({at});
    tf_res->setText(rules.puzzle.letter(at));
  };
  setup.hooks.selected = [this](const search::Selection& run) {
    select(run.cells);
    highlightWord(run.letters);
  };
  setup.hooks.released = [this] { deselect(); };
  setup.hooks.found = [this](const std::string& word, const search::Selection& run) { foundWord(word, run); };
  setup.hooks.completed = [this] { shell.endGame(rules.score); };
  add<search::WordSearchBoard>("board", rules.puzzle, std::move(setup));
}

// The old cells are reset before the new ones are lit: a run growing from three cells to four
// shares three with the old one, and the other order would leave those unlit.
void Play::select(std::vector<search::GridPoint> cells) {
  for (const search::GridPoint at : current) tile(at)->show(rules.isFound(at), false);
  current = std::move(cells);
  wordPlate->setVisible(!current.empty());
  for (const search::GridPoint at : current) tile(at)->show(rules.isFound(at), true);
}

void Play::deselect() {
  select({});
  high->setVisible(false);
}

void Play::highlightWord(const std::string& letters) {
  const TextField* entry = list->entry(letters);
  high->setVisible(entry != nullptr);
  if (!entry) return;
  high->setWord(letters);
  high->setBox(lineOnShell(*entry));
}

void Play::foundWord(const std::string& word, const search::Selection& run) {
  shell.playSound(comboSound77);
  // From here isFound() is true for these cells, so a later drag across them keeps them green.
  rules.markAsFound(run);
  for (const search::GridPoint at : run.cells) tile(at)->show(true, false);

  // The word must be one of the puzzle's placed words, from which the list was built; entry() can
  // give null for other letters.
  TextField& entry = *list->entry(word);
  entry.setColor(palette::white.faded(0.62));  // done, but still readable on every background
  mcSkrty->add<search::WordBar>("Skrt", list->lineOf(entry), {word, listLayout.size, palette::green, 3});
  star->centreOn(toParent().apply(Point{entry.centre().x, entry.position().y}));
  star->play();
  showCount();
  pop(*tf_count);
}

void Play::showCount() {
  // numFound() counts words, whereas rules.found holds cells, so its size would not do here.
  tf_count->setText(std::to_string(rules.puzzle.numFound()) + "/" +
                    std::to_string(rules.puzzle.placed().size()));
}

}  // namespace verbolina::g7
