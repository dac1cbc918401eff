/*
 * Leads the player through three screens: the menu, the game and the results. startGame() notes
 * the mode in `og` and opens the game, showEnd() stores the outcome in `result` and opens the
 * results, and both screens build themselves from those two members. They must therefore be set
 * before gotoScreen(). The saved games and the stored bests live here too, beyond any single game.
 */
#include "tiles/g2/shell.h"

#include "common/text.h"
#include "kit/found_words_panel.h"
#include "kit/results.h"
#include "promo/link_row.h"
#include "tiles/g2/mode_looks.h"
#include "tiles/g2/panels.h"

namespace verbolina::g2 {
namespace {

constexpr Sound ClickSound{"ClickSound", Tune::click, 20};
constexpr Sound OverSound{"OverSound", Tune::over};

// Mode 6 keeps its best under "g6".
std::string bestKey(const Mode& mode) { return numbered("g", mode.number); }

}  // namespace

G2Shell::G2Shell(const ModuleContext& context)
    : Shell(context, 275, "rateitx", {.ownKey = SoundRules::OwnKey::audio, .silent = SwitchOff::dims}),
      savedGames(openRecord("savedgame11")) {
  sopic.defaults({{"nick", "GUEST"}, {"best", 0}});
  sopic.defaults({{"score", 0}, {"best", 0}, {"g1", 0}, {"g2", 0}, {"g3", 0}, {"g4", 0}});
  // There is no "g9" among these defaults: mode 9 is the duel, for which over() raises no best.
  for (const char* key : {"g5", "g6", "g7", "g8"}) sopic.defaults({{key, 0}});
  sopic.defaults({{"audio", 1}});
  followOwnKey();

  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game = add<Play>("play", *this, *og); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G2Shell::picture(Clip& frame) {
  const char* const columns[] = {"KAS", "LOTEŘ", "VÍ", "SNUPAC", "OMĚD", "ZEL"};
  constexpr double pitch = 53;
  frame.add<Box>("", {4, 4, frame.width() - 8, 4}, {palette::coral, 2});
  for (int column = 0; column < columnCount; ++column) {
    // The cell starts at the lower edge of the frame, and each letter first moves it up by one
    // pitch. The words thus read from the bottom up, with 3 units between tiles.
    Rect place = layout::cell({0, frame.height(), frame.width(), pitch - 3}, column, columnCount, 3);
    // Split by lettersOf() because a letter such as Ř takes more than one byte.
    for (const Letter& letter : lettersOf(columns[column])) {
      place.y -= pitch;
      frame.add<Tile>("", place, blockLook(letter));
    }
  }
}

void G2Shell::closeLeaderboard() {
  removeChild("leader");
  checkTotal();
}

void G2Shell::click() { play(ClickSound); }

void G2Shell::menu() {
  followProfile();
  // The host may have restored the volume while the app was in the background.
  if (!audio) setAudio(false);
  gameMode = 1;
  setMute(*this);
  stopSounds();
  addMenuHead(66);
  add<Button>("btnHelp", layout::topRight(2), {.icon = Icon::help}).onDown([this] { overlay.showHelp(); });
  add<Button>("btnSettings", layout::topRight(1), {.icon = Icon::settings}).onDown([this] {
    click();
    overlay.showSettings();
  });
  promo::LinkRow(*this).credit();
  addTotal("score");

  add<G2ModePanel>("mcModes", *this);
  overlay.close();
  // Asking also resets the mark, so the banner shows on the first menu after a save and not again.
  if (savedGames.takeFreshSave())
    add<Banner>("mcSave", layout::band(64, 102).inset(-2, 0), palette::blue)
        .play("HRA JE ULOŽENA", "PŘÍŠTĚ MŮŽEŠ POKRAČOVAT", 1600);
}

int G2Shell::best(const Mode& mode) const { return sopic.number(bestKey(mode)); }

void G2Shell::startGame(const Mode& mode) {
  // Only the address is kept, so the mode must outlast the game and its results, where "btnStart"
  // starts it again.
  og = &mode;
  gameMode = mode.number;
  gotoScreen("game");
}

void G2Shell::exit() {
  click();
  gotoScreen("menu");
}

void G2Shell::showEnd(Result outcome) {
  // `result` owns its found words, so the results screen does not depend on the Play that produced
  // them.
  result = std::move(outcome);
  gotoScreen("over");
}

void G2Shell::over() {
  hlavni.saveScore(result.score);
  if (!og->duel()) submitSc(result.score);
  sopic.add("score", result.score);
  // A finished game must not be offered for continuing. In a mode without a slot this does
  // nothing.
  savedGames.clear(*og);
  // Silences what is left of the game before OverSound starts; the other way round it would be cut
  // off as well.
  stopSounds();
  play(OverSound);

  addExit(add("extra"), "btnExit", [this] { exit(); });
  addHeading(*this, lookOf(*og).title);
  // raise() runs before addScore() is entered, so the best() read in there comes after the update.
  og->duel() ? addDuelResult() : addScore(sopic.raise(bestKey(*og), result.score));

  const Rect row = layout::band(446, 76);
  Button& btnW = add<Button>("btnW", row, {"NALEZENÁ SLOVA", Icon::list, palette::quiet, " "});
  add<TextField>(
      "tf_words", {row.x + 61, row.y + 38, 200, 20},
      {numbered("W: ", result.foundWords.count()), 14, palette::quietText, Font::plain, Align::left});
  add("again")
      .add<Button>("btnStart", layout::band(538, 64), {"HRÁT ZNOVU", Icon::replay, palette::green})
      .onDown([this] { startGame(*og); });
  addTotal("score");
  auto& mcWords = add<FoundWordsPanel>("mcWords", result.foundWords, foundWordRows);
  // The handler is set only now because it needs the panel, which is created after the button.
  btnW.onDown([&mcWords] { mcWords.bringIn(); });
}

void G2Shell::addScore(bool newBest) {
  addFinalScore(*this, result.score, info.accent);
  auto& mcRecord = add<G2RecordBanner>("mcRecord");
  if (newBest) mcRecord.celebrate();
  const std::vector<FoundWord> words = result.foundWords.newSort();
  // The first word of newSort() is shown as the best one, and a dash stands in when no word was
  // found.
  addStats(*this, {{"tf_best", "TVOJE NEJ", std::to_string(best(*og))},
                   {"tf_bestWord", "NEJLEPŠÍ SLOVO", words.empty() ? "–" : words.front().word}});
}

void G2Shell::addDuelResult() {
  const auto [s1, s2] = result.playerScores;
  addTileTitle(*this, "title", layout::band(84, 56), "KONEC HRY", info.accent);
  add<TextField>("tf_score", layout::band(204, 88), {});
  add<G2RecordBanner>("mcRecord").battle(s1, s2);
  addStats(*this, {{"tf_s1", "HRÁČ 1", std::to_string(s1)}, {"tf_s2", "HRÁČ 2", std::to_string(s2)}});
}

// Searches by number, since numbers and indexes differ: there is no mode 5, and mode 6 sits at
// index 4. An unknown number gives an empty name.
std::string G2Shell::modeName(int board) const {
  const auto mode =
      std::find_if(modes.begin(), modes.end(), [board](const Mode& each) { return each.number == board; });
  return mode == modes.end() ? "" : lookOf(*mode).title;
}

}  // namespace verbolina::g2
