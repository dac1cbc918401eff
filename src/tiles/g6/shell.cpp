/*
 * Ties the game together: it defines the menu, game and results screens, keeps the player's
 * settings in `sopic`, and owns the Rules and Play of the current game. The menu sets gameMode,
 * shows the rules and starts the wall of blocks, which leads to game(). exitMenu() leads on to
 * over(), which reads the same Rules, so they have to outlive the game screen.
 */
#include "tiles/g6/shell.h"

#include "kit/music_switch.h"
#include "kit/results.h"
#include "promo/link_row.h"
#include "tiles/g6/panels.h"

namespace verbolina::g6 {
namespace {

constexpr Sound endSound{"endSound", Tune::over};

constexpr SoundRules soundSwitch{
    .reads = SoundRules::Reads::audioFlag, .ownKey = SoundRules::OwnKey::audio, .silent = SwitchOff::dims};

}  // namespace

G6Shell::G6Shell(const ModuleContext& context) : Shell(context, 288, "brackwhistlefree", soundSwitch) {
  // The defaults come first, as the ground colour depends on the stored background; the screens
  // are defined before gotoScreen() asks for one.
  writeDefaults();
  setGround(groundOf(bckind()));

  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  definePassage("restart", "game");
  definePassage("backmenu", "menu");
  gotoScreen("menu");
}

void G6Shell::writeDefaults() {
  if (sopic["nick"].text().value_or("").empty()) sopic.set("nick", "GUEST");
  sopic.defaults({{"scoringEffect", true}});
  sopic.defaults({{"audio", 1}});
  sopic.defaults({{"hudba", 1}});
  // A score of 0 also puts the level back to 1.
  if (sopic.number("score") == 0) sopic.set({{"score", 0}, {"level", 1}});
  // Backgrounds count from 1, so 0 stands for none chosen yet.
  if (sopic.number("bc") == 0) sopic.set("bc", 1);
  sopic.defaults({{"consent", 0}});
}

void G6Shell::picture(Clip& frame) {
  // Digits are colours and letters are letter tiles, in a full board of 7 × 7.
  addBlocks(frame, frame.area(),
            {"1322414", "13KO433", "42S1121", "33TKY24", "214432A", "2H11344", "4RA2231"});
}

int G6Shell::bckind() const { return sopic["bc"].number(1, backgroundCount).value_or(1); }

// setBc() works on the background added last, so it belongs only on screens that call this first.
void G6Shell::addBackground() { bc = &add<G6Background>("bc", stageArea, bckind()); }

void G6Shell::setBc() {
  playSound(clickSound);
  // The new number is stored before groundOf() reads it back through bckind().
  sopic.set("bc", bc->showNext());
  setGround(groundOf(bckind()));
}

bool G6Shell::scoringEffect() const { return sopic["scoringEffect"].flag().value_or(true); }

void G6Shell::showPoints() {
  playSound(clickSound);
  sopic.set("scoringEffect", !scoringEffect());
}

void G6Shell::setMusic(std::string name) {
  add<MusicSwitch>(std::move(name), music, SwitchOff::dims, [this] { muteMusic(); });
}

void G6Shell::muteMusic() {
  // `music` already holds the new setting here, so false means it was just switched off.
  if (!music) stopSounds();
  sopic.set("hudba", music ? 1 : 0);
}

void G6Shell::menu() {
  followProfile();
  stopSounds();
  music = false;
  addBackground();
  addMenuHead();
  setMute(*this);
  setMusic("btnMusic");
  promo::LinkRow(*this).linkTile([this] { playSound(clickSound); });
  addBlocks(*this, layout::band(200, 104), {"133HRA4", "1224432"});

  // Panel and wall are made before the buttons whose handlers refer to them; help.raise() at the
  // end puts the panel above those buttons again.
  auto& help = add<help_42>("help", *this);
  auto& efekt = add<G6Transition>("efekt");
  const Action showEffect = [this, &efekt] {
    playSound(clickSound);
    efekt.play(goes("game"));
  };
  for (int mode = 1; mode <= static_cast<int>(modes.size()); ++mode) {
    const Choice& choice = modeChoice(mode);
    // Modes 1, 2 and 3 start at 330, 422 and 514; at 80 high they leave gaps of 12.
    addMode(layout::band(238 + 92 * mode, 80), numbered("btn", mode),
            {choice.title, choice.icon, choice.color, choice.note}, numbered("s", mode), mode)
        .onDown([this, mode, &help, showEffect] {
          // showRules() reads gameMode, so it is set first.
          gameMode = mode;
          help.showRules(showEffect);
        });
  }
  add<Button>("btnSettings", layout::bottom, {"NASTAVENÍ", Icon::settings}).onDown([this, &help] {
    sopic.set("viewed", true);
    help.showSettings();
  });
  help.raise();
}

void G6Shell::game() {
  addBackground();
  addExit(
      *this, "btnExit", [this] { exitMenu(); }, Icon::flag);
  add<Button>("btnBc", layout::topLeft(1), {.icon = Icon::wallpaper}).onDown([this] { setBc(); });
  setMute(*this, "btnMute2");
  setMusic("btnMusic2");

  // Play keeps a reference to the rules, so they are made anew before it.
  rules.emplace(services.words, services.random);
  // exchange() returns the old value, so the hint comes only with the first game of this shell.
  play.emplace(*this, *rules, !std::exchange(helped, true));
  add<G6Transition>("efekt").fade();
}

void G6Shell::exitMenu() {
  playSound(clickSound);
  // From the game the way leads to the results, from the results to the menu.
  gotoScreen(screen() == "game" ? "over" : "backmenu");
}

void G6Shell::showStats(Clip& stats) {
  playSound(clickSound);
  stats.setState(2);
}

void G6Shell::over() {
  // Needs a game to have been played: `rules` is empty until game() fills it.
  const int score = rules->score();
  playSound(endSound);
  hlavni.saveScore(score);

  addExit(*this, "btnExit", [this] { exitMenu(); });
  setMute(*this);
  setMusic("btnMusic");
  addFinalScore(*this, score, info.accent);
  addBestWord();
  add<Button>("btnAgain", layout::band(478, 60), {"HRÁT ZNOVU", Icon::replay, palette::green}).onDown([this] {
    playSound(clickSound);
    gotoScreen("restart");
  });
  auto& stats = add<G6StatsPanel>("stats", *this, *rules);
  add<Button>("btnStats", layout::band(548, 60), {"STATISTIKA", Icon::bar_chart}).onDown([this, &stats] {
    showStats(stats);
  });
  add<Button>("btnQuit", layout::bottom, {"MENU", Icon::home}).onDown(goes("backmenu"));
  submitSc(score);
}

void G6Shell::addBestWord() {
  const Rect row = layout::band(376, 56).inset(14, 0);
  const std::vector<FoundWord> found = rules->foundWords.newSort();
  addPanel(*this, layout::band(328, 126));
  addCaption(*this, "", layout::band(342, 22), found.empty() ? "TENTOKRÁT ŽÁDNÉ SLOVO" : "NEJLEPŠÍ SLOVO");
  // Without a word, four coloured blocks fill the row, and front() is not read on an empty list.
  if (found.empty()) return addBlocks(*this, row, {"1234"});
  addBlocks(*this, row, {found.front().word});
}

std::string G6Shell::modeName(int board) const {
  // The range is tested first because modeChoice() does not check its index; other numbers give an
  // empty name.
  return board >= 1 && board <= static_cast<int>(modes.size()) ? modeChoice(board).title : "";
}

}  // namespace verbolina::g6
