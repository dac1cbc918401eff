/*
 * Turns a finger's drag over the grid into a run of cells and takes the word it spells. A press on
 * a letter fills `dragMode`; follow cuts each movement into steps, reach decides which cell a step
 * belongs to, and overLetter updates the run and may take a word early. mouseRelease asks the
 * puzzle for the word, and foundWord keeps its stroke and reports it. Every drag ends in letGo,
 * which empties `dragMode`.
 */
#include "search/board/word_search_board.h"

#include <algorithm>

#include "ui/palette.h"

namespace verbolina::search {
namespace {

constexpr std::array<Color, 7> colors{0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66};

void call(const auto& hook, const auto&... arguments) {
  if (hook) hook(arguments...);
}

}  // namespace

GridLook GridLook::fitting(const Puzzle& puzzle, Rect box) {
  // The tighter direction decides: 10 columns and 12 rows in a box of 300 by 400 get a spacing of
  // 30, and the grid of 300 by 360 starts 20 below the top of the box.
  const double spacing = std::min(box.width / puzzle.columns(), box.height / puzzle.rows());
  const Rect all = Rect::around(box.centre(), spacing * puzzle.columns(), spacing * puzzle.rows());
  return {spacing, all.origin(), std::round(spacing * 0.58)};
}

Stroke Pen::line(Point from, Point to) const {
  return {{from, to}, outlineSize, colors[currColor].faded(0.6), cap};
}

void Pen::step() { currColor = (currColor + 1) % static_cast<int>(colors.size()); }

TextLook textOnLine(std::string text, double size, Color color, Font font, double line) {
  return {std::move(text),  size,           color, font, Align::centre, /*wrap=*/false,
          /*fromTop=*/true, 2 * line / size};
}

// The stroke layers are added before the cells, so that the letters lie over them. `tf_res` must
// be set, as it is written without a check, while the pen may be null.
WordSearchBoard::WordSearchBoard(Puzzle& puzzle, Setup boardSetup)
    : puzzle(puzzle),
      setup(std::move(boardSetup)),
      foundStrokes(add<Drawing>("foundStrokes")),
      liveStroke(add<Drawing>("liveStroke")) {
  Clip& cells = add("cells");
  for (int x = 0; x < puzzle.columns(); ++x)
    for (int y = 0; y < puzzle.rows(); ++y) addCell(cells, {x, y});
}

TextField& WordSearchBoard::addLetter(Clip& parent, const GridLook& look, Rect box, std::string letter) {
  // Takes the field's own shift back out, so the letter is centred on the stroke line. With
  // spacing 40, strokeShift 2 and letterShift 5 the line is 17 below the field's top, which is 22
  // below the cell's.
  const double line = look.spacing / 2 + look.strokeShift - look.letterShift;
  return parent.add<TextField>(
      "letter", box, textOnLine(std::move(letter), look.letterSize, palette::black, Font::plain, line));
}

void WordSearchBoard::addCell(Clip& cells, GridPoint at) {
  Clip& cell = cells.add("cell", setup.look.cell(at));
  if (setup.hooks.dress) setup.hooks.dress(cell, at);
  // A blank cell gets no handlers, so no drag starts on it and a run has at least its first
  // letter.
  if (puzzle.letter(at).empty()) return;

  const Rect box = cell.area().moved(0, setup.look.letterShift);
  arr_letters.push_back(&addLetter(cell, setup.look, box, puzzle.letter(at)));
  // The finger comes relative to the cell; adding the corner gives the board's coordinates.
  const Point corner = cell.position();
  cell.onDown([this, at, corner](Point finger) { clickLetter(at, corner + finger); });
  cell.onDrag([this, corner](Point finger) { follow(corner + finger); });
  cell.onRelease([this, corner](Point finger) {
    follow(corner + finger);
    // follow may already have taken the word and ended the drag.
    if (dragMode) mouseRelease();
  });
  cell.onCancel([this] {
    if (dragMode) letGo();
  });
}

std::optional<GridPoint> WordSearchBoard::findGridPoint(Point at) const {
  const Point inCells = (at - setup.look.offset) * (1 / setup.look.spacing);
  // Tested before the casts, which would turn -0.5 into column 0.
  if (!Rect{0, 0, 1.0 * puzzle.columns(), 1.0 * puzzle.rows()}.contains(inCells)) return std::nullopt;
  return GridPoint{static_cast<int>(inCells.x), static_cast<int>(inCells.y)};
}

void WordSearchBoard::clickLetter(GridPoint cell, Point finger) {
  if (puzzle.remaining().empty()) return;
  // `under` starts as the pressed cell while `endPoint` stays empty, so a press released in the
  // same cell selects nothing.
  dragMode = Drag{.startPoint = cell, .under = cell, .finger = finger};
  call(setup.hooks.pressed, cell);
}

// A fast finger is reported only every few cells, so the way between two reports is walked in short steps.
void WordSearchBoard::follow(Point finger) {
  constexpr double stepsPerCell = 4, mostSteps = 200;
  if (!dragMode) return;
  const Point from = dragMode->finger;
  // At a spacing of 40 a movement of 100 becomes 10 steps of 10. No movement gives no steps.
  const double steps =
      std::min(mostSteps, std::ceil(distance(from, finger) / setup.look.spacing * stepsPerCell));
  // Stored before the walk, because a step can take a word and empty `dragMode`; the loop tests it
  // for the same reason.
  dragMode->finger = finger;
  for (int step = 1; step <= steps && dragMode; ++step) reach(from + (finger - from) * (step / steps));
}

void WordSearchBoard::reach(Point finger) {
  const auto cell = findGridPoint(finger);
  if (cell == dragMode->under) return;
  // Every diagonal drag cuts the corners of the cells beside it, and must not lose its run to them.
  if (cell && !isValidRange(dragMode->startPoint, *cell) &&
      distance(finger, setup.look.cell(*cell).centre()) > setup.look.spacing * 0.45)
    return;
  dragMode->under = cell;
  // Outside the grid or over a blank cell `endPoint` keeps its value, so a release there still
  // takes the last run.
  if (cell && !puzzle.letter(*cell).empty()) overLetter(*cell);
}

void WordSearchBoard::overLetter(GridPoint cell) {
  dragMode->endPoint = cell;
  liveStroke.clear();
  // `endPoint` is already set to this cell, so a release off the line takes nothing.
  if (!isValidRange(dragMode->startPoint, cell)) return;

  const Selection run = puzzle.getSelectedWord(dragMode->startPoint, cell);
  setup.tf_res->setText(run.letters);
  call(setup.hooks.selected, run);
  const auto word = setup.earlyTake ? puzzle.match(run.letters) : std::nullopt;
  if (!word) return drawOutline(liveStroke, run);
  call(setup.hooks.takenEarly, *word);
  // Must come last, since it empties `dragMode`. It reads the run again and removes the word from
  // the remaining ones.
  mouseRelease();
}

void WordSearchBoard::mouseRelease() {
  // Copied because letGo clears the drag; the run is thus dropped from the screen before a word is
  // reported.
  const Drag ended = *dragMode;
  letGo();
  if (!ended.endPoint || !isValidRange(ended.startPoint, *ended.endPoint)) return;

  const Selection run = puzzle.getSelectedWord(ended.startPoint, *ended.endPoint);
  if (const auto word = puzzle.checkWord(run.letters)) foundWord(*word, run);
}

void WordSearchBoard::letGo() {
  dragMode.reset();
  liveStroke.clear();
  setup.tf_res->setText("");
  call(setup.hooks.released);
}

void WordSearchBoard::foundWord(const std::string& word, const Selection& run) {
  // Drawn before the pen steps, so the kept stroke has the colour that the live one had.
  drawOutline(foundStrokes, run);
  if (setup.pen) setup.pen->step();
  call(setup.hooks.found, word, run);
  if (puzzle.remaining().empty()) call(setup.hooks.completed);
}

void WordSearchBoard::drawOutline(Drawing& layer, const Selection& run) {
  if (setup.pen)
    layer.draw(setup.pen->line(setup.look.centre(run.cells.front()), setup.look.centre(run.cells.back())));
}

}  // namespace verbolina::search
