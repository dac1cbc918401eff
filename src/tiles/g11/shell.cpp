/*
 * Runs the tile game from menu to results. The constructor ties screen names to methods; startGame
 * puts a new Rules in place, game deals a board and hands it to Play, next goes round again with
 * the same Rules, and over reads score and words from it. So startGame has to come before game,
 * next and over, which use `rules` without checking it.
 */
#include "tiles/g11/shell.h"

#include "common/text.h"
#include "kit/found_words_panel.h"
#include "kit/results.h"
#include "promo/link_row.h"
#include "promo/overlays.h"
#include "tiles/g11/play.h"

namespace verbolina::g11 {
namespace {

constexpr Sound EndSound{"EndSound", Tune::over};
constexpr int modeCount = std::size(modes);
constexpr int listedWords = 21;

constexpr SoundRules soundSwitch{
    .pressWritesProfile = true, .gate = SoundRules::Gate::ownMute, .silent = SwitchOff::dims, .onTap = true};

}  // namespace

G11Shell::G11Shell(const ModuleContext& context) : Shell(context, 319, "rategame", soundSwitch) {
  sopic.defaults({{"dontshow", 1}});
  sopic.defaults({{"g1", 1}, {"total", 0}, {"nick", "GUEST"}, {"best", 0}});

  defineScreen("menu", [this] { menu(); });
  definePassage("restart", "game");
  definePlay("game", [this] { game(); });
  defineScreen("next", [this] { next(); });
  defineScreen("over", [this] { over(); });
  defineScreen("exit", [this] { exit(); });
  gotoScreen("menu");
}

// Both strings need an entry for each of the 25 tiles. A digit is the number of a Hue, so '1' is
// yellow and '4' white; the pushed tiles 6, 11 and 16 spell KŮŇ.
void G11Shell::picture(Clip& frame) {
  const std::vector<Letter> letters = lettersOf("PAŘESOKNILTŮÁVOMŇDERZAUĚN");
  const std::string_view hues = "1432121432331434142413321";
  for (int i = 0; i < tileCount; ++i) {
    const Rect place = Letter_61::place(frame.area(), i);
    const bool pushed = i == 6 || i == 11 || i == 16;
    if (pushed) frame.add<Box>("", place, {palette::quiet.faded(0.5)});
    frame.add<Letter_61>("", place).show({letters[i], static_cast<Hue>(hues[i] - '0')}, pushed);
  }
}

void G11Shell::menu() {
  followProfile();
  setMute(*this);
  stopSounds();
  addMenuHead(100);
  // Modes count from 1 in button names and in `gameMode`, but from 0 in `modes`. The first button
  // lies at 236, the next 96 lower.
  for (int i = 1; i <= modeCount; ++i) {
    const Mode& each = modes[i - 1];
    addMode(layout::band(140 + 96 * i, 82), numbered("btn", i),
            {each.title, each.icon, each.color, each.note}, numbered("btnRes", i), i)
        .onDown([this, i] { startGame(i); });
  }
  addTotal("total");
  promo::LinkRow(*this).ourGames([this] { showOur(); }).phoneMore();
  efekt = add<G11ModePanel>("efekt", goes("restart"), [this] { playSound(clickSound); });
}

void G11Shell::showOur() { add<promo::McMore>("OurGames", *this); }

// Serves the menu and the replay buttons alike. `gameMode` must be set before the rules are built,
// as mode() reads it. If the menu's panel is there, it opens and leads to "restart" itself;
// without it the screen changes at once.
void G11Shell::startGame(int chosen) {
  playSound(clickSound);
  gameMode = chosen;
  rules.emplace(services.words, services.random, mode().rules);
  efekt ? efekt->open(gameMode) : gotoScreen("restart");
}

void G11Shell::game() {
  rules->deal();
  add<Play>("", *this, *rules);
}

// Score, found words and the refreshes left carry over, because the Rules object is kept.
void G11Shell::next() {
  ++rules->level;
  gotoScreen("game");
}

void G11Shell::over() {
  playSound(EndSound);
  submitSc(rules->score);
  sopic.add("total", rules->score);
  hlavni.saveScore(rules->score);

  addExit(*this, "btnExit", goes("exit"));
  addFinalScore(*this, rules->score, info.accent);
  const Rect wordsRow = layout::band(328, 60), countBox = layout::cell(wordsRow, 0, 2);
  addPanel(*this, countBox);
  add<TextField>("tf_count", countBox.inset(12, 0), {numbered("SLOVA: ", rules->a_words.count()), 19});
  Button& btnW = add<Button>("btnW", layout::cell(wordsRow, 1, 2), {"NALEZENÁ SLOVA", Icon::list});

  addCaption(*this, "", layout::band(406, 22), "HRÁT ZNOVU");
  for (int i = 1; i <= modeCount; ++i) addReplay(layout::cell(layout::band(434, 96), i - 1, modeCount), i);
  add<Button>("btnExit2", layout::band(548, 60), {"MENU", Icon::home}).onDown(goes("exit"));
  addTotal("total");

  auto& mcWords = add<FoundWordsPanel>("mcWords", rules->a_words, listedWords);
  btnW.onDown([&mcWords] { mcWords.bringIn(); });
}

void G11Shell::addReplay(Rect box, int chosen) {
  const Mode& each = modes[chosen - 1];
  Button& button = add<Button>(numbered("btn", chosen), box, {.color = each.color});
  button.add<Glyph>("", Rect::around({box.width / 2, 34}, 36, 36), {each.icon, palette::ink});
  button.add<TextField>("tf", {6, 56, box.width - 12, 24}, {each.title, 14, palette::ink});
  button.onDown([this, chosen] { startGame(chosen); });
}

// The menu is entered first, so that the logo looked up is the one on the new screen.
void G11Shell::exit() {
  gotoScreen("menu");
  add<G11ReturnAnimation>("", *child("logo"));
}

std::string G11Shell::modeName(int board) const { return titleOf(modes, board); }

}  // namespace verbolina::g11
