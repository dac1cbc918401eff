/*
 * Runs the menu, game and final screens of the island word search and keeps its totals. play()
 * adds a Play, which calls endGame() with the points left; that stores them in `score` before the
 * final screen opens, and gameover() adds them to the record and submits the total. The three
 * screens each call addBackground(), which sets `bc`; the background and help buttons use that
 * pointer when pressed.
 */
#include "search/g7/shell.h"

#include "search/g7/play.h"

namespace verbolina::g7 {
namespace {

constexpr Sound konecSound77{"konecSound77", Tune::over};
constexpr SoundRules soundSwitch{
    .reads = SoundRules::Reads::audioFlag, .pressWritesProfile = true, .silent = SwitchOff::dims};

}  // namespace

WordSearchWordFill::WordSearchWordFill(const ModuleContext& context)
    : Shell(context, 239, "tavishamssSs", soundSwitch) {
  sopic.defaults({{"best", 0}});
  sopic.defaults({{"games", 0}});
  sopic.defaults({{"currentLang", 1}});
  if (sopic["nick"].text().value_or("").empty()) sopic.set("nick", "GUEST");

  defineScreen("intro", [this] { intro(); });
  defineScreen("play", [this] { play(); });
  defineScreen("gameover", [this] { gameover(); });
  definePassage("exit", "intro");
  gotoScreen("intro");
}

void WordSearchWordFill::picture(Clip& frame) {
  frame.add<Box>("", frame.area(), {backgrounds[0].ground});
  // A whole board, nine letters by thirteen: six words found and LOĎ being dragged.
  addIslands(frame, frame.area().inset(8),
             {"PALMA  V ", "Í ÚTES L ", "SLUNCE N ", "E     SA ", "KOTVA Í  ", " VÍTR Ť  ", "   L RYBA",
              "   OPLÁŽO", "   Ď M  S", "MUŠLEA  T", "     J  R", "KRAB ÁDNO", "MOŘE K  V"},
             {"+++++..+.", "+......+.", "+......+.", "+......+.", "+++++....", ".........", "...*.++++",
              "...*.....", "...*.....", ".........", ".........", ".........", "++++....."});
}

void WordSearchWordFill::addBackground() {
  // A stored choice outside 1 to 6, the number of backgrounds, or none at all gives the first.
  const int chosenBc = sopic["chosenBc"].number(1, std::ssize(backgrounds)).value_or(1);
  bc = &add<Wallpaper>("bc", backgrounds, chosenBc);
}

Button& WordSearchWordFill::addBackgroundButton(Rect box) {
  Button& btnBc = add<Button>("btnBc", box, {.icon = Icon::wallpaper});
  // What showNext() returns is stored, and the next addBackground() reads it back, so the choice
  // lasts from screen to screen.
  btnBc.onDown([this] { sopic.set("chosenBc", bc->showNext()); });
  return btnBc;
}

void WordSearchWordFill::intro() {
  followProfile();
  stopSounds();
  addBackground();
  addMenuHead();
  addBackgroundButton(layout::topRight(0));
  addIslands(*this, layout::band(206, 208), {"PALMA  V", "   O   L", "   Ř   N", "RACEK  A"},
             {"+++++..*", ".......*", ".......*", ".......*"});
  addStart();

  const auto addTotal = [this](const char* name, int place, std::string text) {
    const Rect cell = layout::cell(layout::band(536, 62), place, 2);
    add<Box>("", cell, {palette::black.faded(0.3)});
    add<TextField>(name, cell.inset(10, 0), {std::move(text), 19});
  };
  addTotal("tf_best", 0, numbered("BODY:", sopic.number("best")));
  addTotal("tf_games", 1, numbered("SOLVED: ", sopic.number("games")));

  Button& btnHelp = add<Button>("btnHelp", layout::bottom, {"JAK HRÁT", Icon::help});
  // The capture builds the hidden panel now, after the pieces above, not at the press. bc->state()
  // is read at the press, so the panel gets the background chosen by then.
  btnHelp.onDown([this, &extra = add<G7HelpPanel>("extra")] { extra.open(bc->state()); });
}

void WordSearchWordFill::addStart() {
  // gameover() counts each finished game, so the label changes from "HRÁT" to "DALŠÍ HRA" after
  // the first.
  const bool solvedAny = sopic.number("games") > 0;
  Button& btnStart = addMode(layout::band(440, 82), "btnStart", {.color = info.accent}, "btnRes", gameMode);
  btnStart.onDown(goes("play"));
  btnStart.add<Glyph>("", {17, 21, 34, 34}, {Icon::play_arrow, palette::ink});
  btnStart.add<TextField>("CC", {56, 0, 178, 77}, {solvedAny ? "DALŠÍ HRA" : "HRÁT", 22, palette::ink})
      .setState(solvedAny ? 2 : 1);
}

void WordSearchWordFill::play() {
  stopSounds();
  addBackground();
  add<Play>("game", *this);
}

void WordSearchWordFill::endGame(int points) {
  score = points;
  gotoScreen("gameover");
}

// The leaderboard opens over this screen, and closing it leads to "intro".
void WordSearchWordFill::gameover() {
  addBackground();
  sopic.add("games", 1);
  // "best" is a running total, and this game's points must be added before it is submitted. With
  // 1200 stored and a score of 380, submitSc() gets 1580 and saveScore() gets 380.
  sopic.add("best", score);
  submitSc(sopic.number("best"));
  // Has to precede playSound(), or it would cut off the closing sound too.
  stopSounds();
  playSound(konecSound77);
  hlavni.saveScore(score);
}

std::string WordSearchWordFill::modeName(int board) const {
  // Its one board keeps running totals.
  return board == 1 ? "CELKEM" : "";
}

}  // namespace verbolina::g7
