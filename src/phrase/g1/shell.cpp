/*
 * Runs the game from menu to results: it builds the three screens, owns the round that they share
 * and moves saved games in and out of their record. A mode button sets `gameMode`, and game makes
 * the rules from it. The play area then calls back to save, to start anew or to leave, and over
 * reads the finished round from the same rules. Every screen calls setBc once its themed clips are
 * in place, since the theme reaches them by name.
 */
#include "phrase/g1/shell.h"

#include <utility>

#include "kit/music_switch.h"
#include "kit/results.h"
#include "phrase/deal.h"
#include "phrase/g1/widgets.h"
#include "promo/link_row.h"
#include "ui/effects.h"

namespace verbolina::g1 {
namespace {

using phrase::Limit;

constexpr Sound endSound{"endSound", Tune::over};
constexpr Sound bcMusic{"bcMusic", Tune::music};
constexpr Sound combo{"combo", Tune::place, 60};
constexpr Sound StoneHit{"StoneHit", Tune::ding, 70};

// Named because game also compares with it: in this mode alone words win time.
constexpr int classicMode = 6;

// The numbers are part of the keys of saved games, so changing one would cut players off from
// their saves. The buttons and the results screen refer to these entries directly, which works
// because the table lives as long as the program.
constexpr phrase::Mode modes[] = {
    {3,
     "btnFast",
     "RYCHLOVKA",
     "90 VTEŘIN",
     Icon::bolt,
     palette::yellow,
     {Limit::seconds, 90},
     "MÁŠ 90 VTEŘIN. NAJDI CO NEJVÍC SLOV ASPOŇ O TŘECH PÍSMENECH."},
    {4,
     "btnLimited",
     "DVACET SLOV",
     "BEZ HODIN, HLEDEJ TA NEJDELŠÍ",
     Icon::spellcheck,
     palette::green,
     {Limit::words, 20},
     "ČAS NEBĚŽÍ, ALE SLOV MÁŠ JEN DVACET. HLEDEJ TA NEJDELŠÍ."},
    {classicMode,
     "btnClassic",
     "KLASIKA",
     "60 VTEŘIN, SLOVA ČAS PŘIDÁVAJÍ",
     Icon::timer,
     palette::blue,
     {Limit::seconds, 60},
     "MÁŠ 60 VTEŘIN. TŘETÍ A KAŽDÉ DALŠÍ PÍSMENO SLOVA TI VTEŘINU PŘIDÁ."},
    {8,
     "btn40",
     "40 PÍSMEN",
     "UTRAŤ JE CO NEJLÉPE",
     Icon::text_fields,
     palette::violet,
     {Limit::letters, 40},
     "ČAS NEBĚŽÍ. NA VŠECHNA SLOVA MÁŠ DOHROMADY 40 PÍSMEN."},
    {19,
     "btnVyzva",
     "VÝZVA",
     "DESET SLOV ASPOŇ O PĚTI PÍSMENECH",
     Icon::local_fire_department,
     palette::coral,
     {Limit::words, 10, 5},
     "ČAS NEBĚŽÍ. NAJDI DESET SLOV, KAŽDÉ ASPOŇ O PĚTI PÍSMENECH."},
};

}  // namespace

// The switches do not dim when off: on the light ground a dimmed switch would fade out of sight.
G1Shell::G1Shell(const ModuleContext& context)
    : Shell(context, 261, "rategame", {.reads = SoundRules::Reads::audioFlag}),
      savedGames(openRecord("plomvik")) {
  savedGames.defaults(
      {{"plomvik", Value::List{}}, {"plomvik_freshsave", 0}, {"plomvik_score", 0}, {"plomvik_limit", 0}});
  // A nick that is missing counts like an empty one. Consent is reset along with it, so none
  // remains without a name.
  if (sopic["nick"].text().value_or("").empty()) sopic.set({{"nick", "GUEST"}, {"consent", 0}});
  sopic.defaults({{"score", 0}, {"best", 0}});
  // No mode of the table has this number; the buttons of the menu set a real one before a game
  // begins.
  gameMode = 2;

  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  // The screens must be defined before the first is opened.
  gotoScreen("menu");
}

void G1Shell::picture(Clip& frame) {
  // The width serves for both sides, so the disc stays round in a frame of any height.
  const Rect disc = Rect::around(frame.area().centre(), frame.width(), frame.width());
  frame.add<Box>("", disc, {palette::quiet, disc.width / 2});
  // The path runs through the letters S, P, O, J, K, A and leaves out the T.
  phrase::addStill(frame, disc, phrase::ringGrid, "S K P A J O T", {0, 2, 5, 4, 1, 3});
}

// What every screen starts with. The backdrop goes in first, to lie beneath all that follows; the
// mute button is returned so that game can hide it.
Clip& G1Shell::beginScreen(const std::string& muteName, Rect musicBox) {
  add<G1ThemedBackdrop>("bc");
  setMusic(musicBox);
  return setMute(*this, muteName);
}

void G1Shell::menu() {
  followProfile();
  stopSounds();
  // The music has just been stopped with the other sounds. If this stayed true, playMusic would
  // take it to be running and the next game would be silent.
  musicPlaying = false;
  beginScreen("btnMute");
  tf_line = addMenuHead(76);
  promo::LinkRow(*this).phoneMore();
  // The top row has no room for these two, so they flank the line under the title.
  promo::LinkRow(*this, {layout::topLeft(0).moved(0, 124), layout::topRight(0).moved(0, 124)})
      .makerSocialPages();
  addThemeSwitch(layout::topRight(2));
  add<G1EffectsSettings>("mcEffects", layout::topRight(3), explosions);
  addTotal("score", "", {layout::margin, layout::bottom.y, layout::contentWidth - 68, layout::bottom.height});
  add<Button>("btnRes", {314, layout::bottom.y, 60, 60}, {.icon = Icon::emoji_events}).onDown([this] {
    showRes(gameMode);
  });

  auto& efekt = add<G1ModePanel>("efekt", *this);
  // Five buttons, 74 high and 84 apart, stand from 190 down to 526 for the last one's top.
  double y = 190;
  for (const phrase::Mode& mode : modes) {
    add<Button>(mode.button, layout::band(y, 74), mode.look()).onDown([this, &efekt, &mode] {
      gameMode = mode.number;
      efekt.open(mode);
    });
    y += 84;
  }
  auto& mcSave = add<Banner>("mcSave", layout::band(76, 98), palette::green);
  if (savedGames.number("plomvik_freshsave") == 1) {
    // Cleared as soon as it is read, so that the banner greets one return to the menu and not each
    // later one.
    savedGames.set("plomvik_freshsave", 0);
    mcSave.play("HRA JE ULOŽENA", "NAJDEŠ JI VE STEJNÉM REŽIMU", 1600);
  }
  // The panel was made before the mode buttons and the banner, as the buttons refer to it, and so
  // has to be lifted above them.
  efekt.raise();
  add<Kopiebc_extra_42>("mcUpdate");
  add<phrase::RatePrompt>("rateit", layout::bottom, services).sendAway();
  setBc(bcc);
}

void G1Shell::addThemeSwitch(Rect box) {
  add<Button>("prepinac", box, {}).setFaces({{Icon::dark_mode}, {Icon::light_mode}}).onDown([this] {
    prepni();
  });
}

// The themes are 1 and 2, so taking the current one from 3 gives the other.
void G1Shell::prepni() { setBc(3 - bcc); }

// Remembers the theme and gives it to whatever is on screen. It may be called on any screen, as a
// name that is not there is passed over.
void G1Shell::setBc(int theme) {
  bcc = theme;
  // The host's dialogs and the leaderboard follow the ground.
  setGround(themeOf(theme).ground);
  for (const char* name : {"bc", "info", "prepinac"})
    if (Clip* themed = child(name)) themed->setState(theme);
  // The panel of found words exists on the results screen only. Its "info" is added in the same
  // step, in addWords, so it is used without a test.
  if (auto* mcWords = static_cast<Page*>(child("mcWords"))) {
    mcWords->child("info")->setState(theme);
    followTheme(*mcWords, theme);
  }
  if (auto* mcUpdate = static_cast<Dialog*>(child("mcUpdate"))) mcUpdate->suit(ground());
  if (tf_line) tf_line->setColor(theme == 1 ? palette::quiet : palette::quietText);
}

void G1Shell::setMusic(Rect box) {
  add<MusicSwitch>(
      "btnMusic", music, SwitchOff::showsState2,
      [this] {
        if (music) return playMusic();
        stopSounds();
        // Without this, switching the music on again would do nothing.
        musicPlaying = false;
      },
      box);
}

void G1Shell::playMusic() {
  // Sets the flag and looks at its old value in one step, so a second call does not lay the music
  // over itself.
  if (!std::exchange(musicPlaying, true)) playSound(bcMusic, 0.5, 999);
}

void G1Shell::game() {
  // Replaces the last round. The play area and the results screen work on this object, so it has
  // to last until the next game.
  rules.emplace(services.words, services.random, phrase::modeOf(modes, gameMode).terms,
                gameMode == classicMode);
  // The switches go to the bottom row, so that the flag, which ends the game at once, stands across the
  // top row from Save.
  Clip& btnMute2 = beginScreen("btnMute2", bottomButton(2));
  addExit(
      *this, "btnSave", [this] { saveAndLeave(); }, Icon::save);
  add<Button>("btnExit", layout::topRight(1), {.icon = Icon::flag}).onDown([this] { exitGame(); });
  addThemeSwitch(bottomButton(0));
  add<G1EffectsSettings>("mcEffects", bottomButton(1), explosions);
  add<G1ThemedOverlay>("info", ringArea, ringArea.width / 2);
  play = add<G1Game>("game", *this, *rules);
  lvlInfo = add<Countdown>("lvlInfo", Rect::around(ringArea.centre(), 104, 110));
  setBc(bcc);
  if (music) playMusic();

  // The saved game is tried out on a copy, so that the new round stays untouched until the player
  // answers. If there is none, the countdown begins at once.
  Rules saved = *rules;
  if (!saved.load(savedGames, gameMode)) return countDown(1);
  // Hidden while the question is open and shown again by either answer, before the game goes on.
  btnMute2.setVisible(false);
  play->offer(saved, [&btnMute2] { btnMute2.setVisible(true); });
}

void G1Shell::countDown(int firstStep) {
  constexpr int lastStep = 75;
  // Turns a step into a time counted from the first step. From step 1 the signals come after 1,
  // 24, 49 and 74 steps; from step 2 they come one step sooner, the first of them at once.
  const auto at = [firstStep](int step) { return (step - firstStep) * stepMs; };
  lvlInfo->play(
      {at(2), at(25), at(50), at(lastStep)}, [this] { playSound(combo, 1, 0, 60); },
      [this] {
        playSound(StoneHit, 1, 0, 70);
        lvlInfo->setState(lastStep);
        // The game starts here and not earlier, so its time does not run during the countdown.
        play->start();
      });
}

// The old save is cancelled before the new game begins; the round that game made is still fresh
// and is used as it is.
void G1Shell::startAnew() {
  savedGames.set(Rules::unsaved(gameMode));
  countDown(2);
}

void G1Shell::saveGame() {
  // A round without points is not written, since load would refuse it anyway.
  if (rules->score.value() > 0) savedGames.set(rules->saved(gameMode));
}

// Writes no game itself: the play area has already done so with its progress. It only leaves word
// for the menu's banner, and none for a round without points, which has no save.
void G1Shell::saveAndLeave() {
  if (rules->score.value() > 0) savedGames.set("plomvik_freshsave", 1);
  gotoScreen("menu");
}

void G1Shell::over() {
  const int score = rules->score.value();
  // Looked up before the score is sent, while `gameMode` still names the mode just played.
  const phrase::Mode& mode = phrase::modeOf(modes, gameMode);
  // A finished game must not be offered again.
  savedGames.set(Rules::unsaved(gameMode));
  // Added before the summary is built, so that the total shown there includes this game.
  sopic.add("score", score);
  hlavni.saveScore(score);
  playSound(endSound);
  submitSc(score);

  beginScreen("btnMute3");
  addExit(*this, "btnMenu", [this] {
    playSound(clickSound);
    gotoScreen("menu");
  });
  addSummary(score, mode.title);
  // Sending the total changes `gameMode`.
  add<Button>("btnStart3", layout::bottom, {"HRÁT ZNOVU", Icon::replay, palette::green})
      .onDown([this, &mode] {
        gameMode = mode.number;
        gotoScreen("game");
      });
  addWords();
  setBc(bcc);
}

void G1Shell::addSummary(int score, const char* modeTitle) {
  add<Box>("", layout::topMiddle, {palette::panel, layout::topMiddle.height / 2});
  add<TextField>("tf_mode", layout::topMiddle.inset(12, 0), {modeTitle, 15});
  addFinalScore(*this, score, info.accent);
  const std::vector<FoundWord> words = rules->found.newSort();
  addStats(*this,
           {{"tf_found", "SLOVA", std::to_string(words.size())},
            {"tf_bestWord", "NEJLEPŠÍ SLOVO", words.empty() ? "–" : words.front().word}},
           layout::band(328, 110));
  addTotal("score", "", layout::band(448, 60));
}

void G1Shell::addWords() {
  // The button is made before the panel that it opens, so its action is set further down, once
  // there is a panel to refer to.
  Clip& btnShow = add<Button>("btnShow", layout::band(550, 60), {"NALEZENÁ SLOVA", Icon::list});
  auto& mcWords = add<FoundWordsPanel>("mcWords", rules->found, 21);
  Clip& count = mcWords.add<G1ThemedOverlay>("info", layout::topRight(0), 14.0);
  count.add<TextField>("tf", count.area().inset(4), {std::to_string(rules->found.count()), 18});
  btnShow.onDown([this, &mcWords] {
    playSound(clickSound);
    mcWords.bringIn();
  });
  // The press is given an empty action and closing waits for the release.
  mcWords.btnExit2.onDown({}).onUp([this, &mcWords] {
    mcWords.sendAway();
    playSound(clickSound);
  });
}

std::string G1Shell::modeName(int board) const { return phrase::modeTitle(modes, board); }

}  // namespace verbolina::g1
