/*
 * Runs the screens of a word search with a points mode and a relaxed one. A menu button sets
 * `mode`, and the game screen builds a Play from it; endGame() then leaves the gain in a member
 * for over(), which adds it to the mode's stored total, submits that and returns to the menu. The
 * mode must be set before gotoScreen("game") and the gain before gotoScreen("over"), since the
 * screens read them as they open.
 */
#include "search/g16/shell.h"

#include "kit/score_hand_off.h"
#include "search/board/still.h"
#include "search/g16/play.h"
#include "ui/column.h"

namespace verbolina::g16 {
namespace {

constexpr const char *pointsTitle = "NA BODY", *relaxTitle = "RELAX";

}  // namespace

struct WordSearchG16::ModeButton {
  Mode mode;
  const char *name, *resultsName;
  const char* title;
  Icon icon;
  Color color;
};

WordSearchG16::WordSearchG16(const ModuleContext& context)
    : Shell(context, 324, "crindlewood", hostMuteSwitch) {
  sopic.defaults({{pointsMode.totalKey, 0}});
  sopic.defaults({{relaxMode.totalKey, 0}});
  sopic.defaults({{currentSize.key, currentSize.usual}, {customColor.key, customColor.usual}});
  sopic.defaults({{boardStyle.key, boardStyle.usual}});
  sopic.defaults({{chosenBc.key, chosenBc.usual}});
  sopic.defaults({{"inf", 1}});
  for (const char* key : {"infiniteSubmit", "relaxSubmit"}) sopic.defaults({{key, 0}});

  // The lambdas read `mode` when a screen opens, not here, so a new game gets the latest choice.
  // Opening the menu comes last because it needs the definitions above.
  defineScreen("menu", [this] { menu(); });
  defineScreen("game", [this] { add<Play>("game", *this, mode); });
  defineScreen("over", [this] { over(); });
  definePassage("exitMenu", "menu");
  gotoScreen("menu");
}

void WordSearchG16::picture(Clip& frame) {
  // The whole board, nine letters by eleven: five words found, POLE and OBLAK still to find.
  const std::vector<std::string> rows{"SLUNCEKBJ", "DHFAWIORL", "UPVTEZLEX", "HGRĚMDOTP",
                                      "ANIKZYPAO", "CJLESDUKL", "RTVOBNAEE", "MOSTXELŘD",
                                      "KVĚTINAYR", "OBLAKQUCA", "ZMFEHWSNP"};
  // The tighter side decides: in a frame of 180 by 198, min(180 / 9, 198 / 11) is 18, so the board
  // is 162 by 198.
  const double cell =
      std::min(frame.width() / boardRules.puzzleSize, frame.height() / boardRules.puzzleSizeY);
  // Each line runs from a first to a last cell, given as column and row from 0: {7, 7} to {7, 4}
  // reads ŘEKA upwards.
  frame.add<search::Still>(
      "", Rect::around(frame.area().centre(), cell * boardRules.puzzleSize, cell * boardRules.puzzleSizeY),
      {rows,
       {{{0, 0}, {5, 0}}, {{1, 1}, {6, 6}}, {{0, 7}, {3, 7}}, {{7, 7}, {7, 4}}, {{0, 8}, {6, 8}}},
       LineCap::square});
}

void WordSearchG16::menu() {
  gameMode = czechList;
  if (sopic.number("lang") != czechList) sopic.set("lang", czechList);
  addMenuHead();
  setMute(*this);
  addModeButton(layout::band(214, 82),
                {pointsMode, "btnStart", "btnRes", pointsTitle, Icon::timer, palette::yellow});
  addModeButton(layout::band(308, 82),
                {relaxMode, "btnRelax", "btnRes99", relaxTitle, Icon::spa, palette::mint});

  Box& panel = addPanel(*this, layout::band(414, 264));
  Column& how = panel.add<Column>("", panel.area(), panel.area().inset(12), Align::left);
  how.add<search::Still>("", how.next(120, 14),
                         {{"SLOVORTPJ", "BNKDZAEVU", "ARHMISCOL"},
                          {{{0, 0}, {4, 0}}, {{2, 2}, {0, 2}}, {{7, 0}, {5, 2}}},
                          LineCap::square});
  how.point(Icon::swipe, palette::blue, "TÁHNI PŘES SLOVA ZE SEZNAMU, KLIDNĚ I POZPÁTKU.");
  how.point(Icon::timer, palette::yellow, "MÁŠ 1000 BODŮ, ZA VTEŘINU UBUDOU DVA. V RELAXU ČAS NEBĚŽÍ.");
  add("kryt", stageArea);
}

void WordSearchG16::addModeButton(Rect row, const ModeButton& look) {
  Button& button = addMode(row, look.name, {.color = look.color}, look.resultsName, look.mode.board);
  button.add<Glyph>("", {17, 23, 30, 30}, {look.icon, palette::ink});
  button.add<TextField>("tf_title", {61, 17, 220, 24},
                        {look.title, 19, palette::ink, Font::bold, Align::left});
  button.add<TextField>("tf", {61, 41, 220, 18},
                        {numbered("CELKEM NAHRÁNO: ", sopic.number(look.mode.totalKey)), 13,
                         palette::quietInkOn(look.color), Font::plain, Align::left});
  // `look` is a temporary of menu(), gone by the time the button is pressed, so the mode is
  // captured by value. The stored flag is what `mode` starts from when the shell is next built.
  button.onDown([this, chosen = look.mode] {
    mode = chosen;
    sopic.set("pointsOn", mode.pointsOn);
    gotoScreen("game");
  });
}

void WordSearchG16::closeLeaderboard() {
  removeChild("leader");
  if (screen() == "over") gotoScreen("menu");
}

// Here gameMode holds a leaderboard's number: 99 picks the relaxed mode. It then goes back to 8,
// the word list's number, as menu() also sets it.
void WordSearchG16::startFromLeader() {
  if (gameMode == relaxMode.board) mode = relaxMode;
  gameMode = czechList;
  gotoScreen("game");
}

void WordSearchG16::endGame(int points) {
  gain = points;
  gotoScreen("over");
}

void WordSearchG16::over() {
  // The old total has to be read before the gain is added. With 4200 stored and a gain of 730,
  // 4930 is submitted while `before` stays 4200. Rules::gain() is 1 in the relaxed mode, so that
  // total counts games.
  const int before = sopic.number(mode.totalKey);
  sopic.add(mode.totalKey, gain);
  const int total = sopic.number(mode.totalKey);
  hlavni.submit(total, gameID, mode.board);
  // The board gets the running total, but the lifetime points grow by this game's share of it alone: the
  // rest they were handed by the games before.
  ScoreHandOff(before).hand(hlavni, total);
  gotoScreen("exitMenu");
}

std::string WordSearchG16::modeName(int board) const {
  return board == pointsMode.board ? pointsTitle : board == relaxMode.board ? relaxTitle : "";
}

}  // namespace verbolina::g16
