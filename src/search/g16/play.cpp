/*
 * Builds the play screen of a word search and links the puzzle, the word list and the settings.
 * The board reports through hooks: a found word is dimmed and struck out in the list, and a
 * completed board ends the game with the gain from the rules. Settings are kept in the shell's
 * record; a button writes its own there, and showSettings then applies size, colour and board
 * style from it. The constructor adds the ground first, since what comes later lies on top.
 */
#include "search/g16/play.h"

#include "search/g16/shell.h"

namespace verbolina::g16 {
namespace {

// Nine columns keep the margins: the cells are a little smaller than the board's 42 by its rules.
constexpr double pitch = 39.5, shrink = pitch / 42;
// Nine columns take 9 * 39.5 = 355.5 units, and half of what the stage has left becomes the left
// margin.
constexpr search::GridLook grid{pitch, {(stageArea.width - 9 * pitch) / 2, 172}, 32};
constexpr Rect boardArea{grid.offset.x, grid.offset.y, grid.spacing* boardRules.puzzleSize,
                         grid.spacing* boardRules.puzzleSizeY};
constexpr search::WordColumns::Layout listLayout{
    {layout::margin, 73, layout::contentWidth / 4, 42}, 22, 10, 16, palette::black, Font::plain};

// All light, since the letters may lie directly on them.
constexpr Wallpaper::Pattern backgrounds[] = {
    {0xA5DCFA, 0xC9ECFD, Icon::cloud, Icon::air},
    {0xBEE593, 0xA8D776, Icon::eco, Icon::grass},
    {0xFFBEDA, 0xFFA5CB, Icon::favorite, Icon::favorite_border},
    {0xFFC590, 0xFBB06B, Icon::pets, Icon::cruelty_free},
    {0xCFB8F7, 0xE0D0FB, Icon::nightlight, Icon::star},
    {0x8EE6D0, 0x6ED8BD, Icon::sailing, Icon::waves},
    {0xFFABA0, 0xFFC4BC, Icon::local_florist, Icon::spa},
    {0xF2F8FF, 0xD3E5F9, Icon::ac_unit, Icon::ac_unit},
    {0xDDC3A1, 0xCFB087, Icon::local_cafe, Icon::cookie},
    {0xE9F07A, 0xD6DF58, Icon::music_note, Icon::audiotrack},
    {0xA9B8FA, 0xC2CDFC, Icon::rocket_launch, Icon::auto_awesome},
    {0xD3D7DE, 0xBFC5CF, Icon::extension, Icon::casino},
    {0xF0B3F2, 0xF7CFF8, Icon::cake, Icon::icecream},
    {0xFFE08A, 0xFBCE58, Icon::wb_sunny, Icon::star},
};
// The stored choice can be as high as chosenBc.max, so the build stops unless there is a pattern
// for each number.
static_assert(std::ssize(backgrounds) == chosenBc.max);

struct LetterSize {
  double scale;
  Point shift;  // of the text field's top left corner
};

// Setting 1 is at index 0. The shifts are given for a cell of 42 and shrunk along with it.
constexpr LetterSize letterSizes[] = {
    {0.8, Point{3, 5} * shrink}, {1, Point{0, 1} * shrink}, {1.2, Point{-5, -4} * shrink}};

// Draws the inner lines only, each centred on the border between two cells: the first column line
// covers 39 to 40, around 39.5.
void paintGridLines(const Painter& painter) {
  for (int column = 1; column < boardRules.puzzleSize; ++column)
    painter.fillRect({column * grid.spacing - 0.5, 0, 1, boardArea.height}, 0, palette::paperEdge);
  for (int row = 1; row < boardRules.puzzleSizeY; ++row)
    painter.fillRect({0, row * grid.spacing - 0.5, boardArea.width, 1}, 0, palette::paperEdge);
}

}  // namespace

Play::Play(WordSearchG16& shell, Mode mode) : shell(shell), rules(mode, shell.services.random) {
  addGround();
  addTopRow();
  addSettings();
  shell.add("kryt", stageArea);
  addBoard();
  // Has to follow addGround and addBoard, whose paper, grid lines and letters it changes.
  showSettings();
  // Without points no clock runs, and the same field shows the mode's stored total instead.
  if (mode.pointsOn)
    startTimer();
  else
    tf_limit->setText(shell.sopic.number(mode.totalKey));
}

void Play::addGround() {
  bc = &shell.add<Wallpaper>("bc", backgrounds, chosenBc.read(shell.sopic));
  // The list takes the whole width, so its paper is a band without sides.
  shell.add<Box>("", {0, 67, stageArea.width, 99}, {palette::paper, 0});
  bcWhite = &shell.add<Box>("bcWhite", boardArea, {palette::paper, 12});
  mrizka = &shell.add<Art>("mrizka", boardArea, paintGridLines);
  // Empty until foundWord puts its bars here.
  holder = &shell.add("holder");
}

void Play::addTopRow() {
  constexpr Rect wordLine{68, 14, 138, 46};
  addExit(shell, "btnExit", [this] { shell.gotoScreen("exitMenu"); });
  // Shares its place with `h`: the instruction stands there until the first selection hides it,
  // and the board uses this field from then on.
  tf_res = &shell.add<TextField>("tf_res", wordLine, {"", 26, palette::black});
  h = &shell.add<TextField>("h", wordLine, {"TÁHNI PŘES SLOVO", 15, palette::ink});
  const Icon icon = rules.mode.pointsOn ? Icon::timer : Icon::spa;
  tf_limit = &addCounter(shell, "tf_limit", {214, 14, 110, 46}, icon).field;
  shell.setMute(shell);
}

void Play::addSettings() {
  int place = 0;
  const auto addButton = [&](const char* name, Icon icon, const char* caption, Action change) {
    Button& button = shell.add<Button>(name, layout::cell(layout::band(630, 48), place++, 4), {});
    button.add<Glyph>("", {0, 5, button.width(), 20}, {icon});
    button.add<TextField>("tf", {0, 26, button.width(), 16}, {caption, 11, palette::quietText, Font::plain});
    // The handler outlives this method, so it takes its own copy of `change`. The outer lambda may
    // capture by reference because it is called only within addSettings.
    button.onDown([this, change] {
      change();
      showSettings();
    });
  };
  addButton("btnUp", Icon::format_size, "VELIKOST", [this] { currentSize.step(shell.sopic); });
  addButton("btnColor", Icon::palette, "BARVA",
            [this] { shell.sopic.set(customColor.key, shell.services.random.below(customColor.max)); });
  addButton("btnMrizka", Icon::grid_on, "MŘÍŽKA", [this] { boardStyle.step(shell.sopic); });
  // The wallpaper changes itself and returns the number to store, which is why showSettings leaves
  // it alone.
  addButton("btnBc2", Icon::wallpaper, "POZADÍ", [this] { shell.sopic.set(chosenBc.key, bc->showNext()); });
}

void Play::addBoard() {
  search::WordSearchBoard::Setup setup{grid, &shell.pen, tf_res};
  setup.hooks.selected = [this](const search::Selection&) { h->setVisible(false); };
  // foundWord needs `list`, which is made only after the board. That works because the hook looks
  // it up when a word is found, not when the hook is set.
  setup.hooks.found = [this](const std::string& word, const search::Selection&) { foundWord(word); };
  setup.hooks.completed = [this] { shell.endGame(rules.gain()); };
  board = &add<search::WordSearchBoard>("board", rules.puzzle, std::move(setup));
  list = &add<search::WordColumns>("list", rules.puzzle.placed(), listLayout);
}

void Play::startTimer() {
  const auto showLimit = [this] { tf_limit->setText(numbered("+", rules.limit)); };
  // Takes `showLimit` by value, because the timer goes on calling it after this method has
  // returned.
  const auto countDown = [this, showLimit] {
    --rules.limit;
    showLimit();
  };
  // Shows the full amount at once instead of half a second late, at the first tick. The number
  // then drops by 1 every 500 ms, so ten seconds cost 20.
  showLimit();
  every(500, countDown, startingPoints);
}

void Play::foundWord(const std::string& word) {
  // The entry is used without a check, so `word` must be one that the list was built from. Board
  // and list share one puzzle.
  TextField& entry = *list->entry(word);
  // Done, but still readable on the paper.
  entry.setColor(palette::black.faded(0.55));
  // Takes its line, size and font from the list, so that the bar matches the entry it crosses out.
  holder->add<search::WordBar>("CrossLine", list->lineOf(entry),
                               {word, listLayout.size, palette::coral, 3, 6, listLayout.font});
}

void Play::showSettings() {
  const LetterSize& size = letterSizes[currentSize.read(shell.sopic) - 1];
  // Half a cell at the letter's scale, which turns the shifted top left corner into a centre. At
  // scale 0.8 it is 39.5 * 0.4 = 15.8.
  const Point half = Point{grid.spacing, grid.spacing} * (size.scale / 2);
  const Color color(customColor.read(shell.sopic));
  for (TextField* letter : board->letters()) {
    letter->setScale(size.scale).centreOn(size.shift + half);
    letter->setColor(color);
  }
  // Style 1 shows paper and grid lines, style 2 the paper alone, and style 3 neither, which leaves
  // the letters directly on the wallpaper.
  bcWhite->setVisible(boardStyle.read(shell.sopic) < 3);
  mrizka->setVisible(boardStyle.read(shell.sopic) == 1);
}

}  // namespace verbolina::g16
