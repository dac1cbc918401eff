/*
 * Takes a player from the menu through a word game to its results. The menu stores the chosen
 * mode's number in gameType, game() builds fresh `rules` from that mode's terms, and over() reads
 * the score, words and best combo from the same object. So `rules` has to be filled by game()
 * before over(), addScore() or exitGame2() touches it. Settings, records and the saved classic
 * game live in sopic, and playSave carries the choice to resume from the menu to the game screen.
 */
#include "phrase/g3/shell.h"

#include "phrase/g3/panels.h"
#include "phrase/g3/play.h"
#include "phrase/pages.h"
#include "promo/link_row.h"
#include "ui/effects.h"

namespace verbolina::g3 {
namespace {

using phrase::Limit;

constexpr Sound endSound{"endSound", Tune::over};

constexpr int classicType = 3;

// A mode is known by its number, not by its place here: the number goes into gameType, into
// modeName() and into record keys such as "en5". The numbers are neither in order nor without
// gaps, and changing one would part that mode from its stored record.
constexpr phrase::Mode types[] = {
    {classicType,
     "btnClassic",
     "KLASIKA",
     "30 SLOV, HRU LZE ULOŽIT",
     Icon::route,
     palette::blue,
     {Limit::words, 30}},
    {1, "btnLimited2", "NA ČAS", "DVĚ MINUTY", Icon::timer, palette::green, {Limit::seconds, 120}},
    {4, "btnFast", "RYCHLOVKA", "JEN 60 VTEŘIN", Icon::bolt, palette::yellow, {Limit::seconds, 60}},
    {5, "btn15", "PATNÁCTKA", "15 SLOV BEZ HODIN", Icon::spellcheck, palette::violet, {Limit::words, 15}},
    {6, "btn1", "JEDNO SLOVO", "NAJDI TO NEJLEPŠÍ", Icon::star, palette::coral, {Limit::words, 1}},
};

}  // namespace

G3Shell::G3Shell(const ModuleContext& context)
    : Shell(context, 277, "gumbrel", {.reads = SoundRules::Reads::audioFlag, .onTap = true}) {
  for (const char* key : {"en1", "en2", "en3", "cz1", "cz2", "cz3"}) sopic.defaults({{key, 0}});
  readColors();
  sopic.defaults({{"nick", "GUEST"}});
  gameMode = 5;

  // The screens are defined before gotoScreen() names the first of them.
  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

// Puts stored values in order before using them. A colour set outside 1 to Colors::sets, or a font
// colour outside 1 to 0xFFFFFF, is first replaced by a default. While `cf` is still 0 it becomes 3
// and the function returns early, so `colors` keeps its initial values; later calls read both
// stored ones.
void G3Shell::readColors() {
  constexpr int white = 0xFFFFFF;
  if (!sopic["barva"].number(1, Colors::sets)) sopic.set("barva", colors.barva);
  if (!sopic["fontColor"].number(1, white)) sopic.set("fontColor", white);
  if (sopic.number("cf") == 0) return sopic.set("cf", 3);
  colors = {sopic.number("barva"), static_cast<std::uint32_t>(sopic.number("fontColor"))};
}

void G3Shell::picture(Clip& frame) {
  // A still needs no shell, so it paints with default Colors. The trail below follows the five
  // tiles B1, A1, R1, V1 and A1 of this text, so the letters and the cells have to be changed
  // together.
  phrase::BoardView& still =
      phrase::addStill(frame, frame.area(), grid,
                       "T2 B1 E3 N Í2 L\nO A1 R1 K3 S D2\nL3 M2 V1 A1 D2 O\nE Ř3 O2 P Y3 K1\n"
                       "Z1 U T1 Á2 K M3\nJ3 I H2 N1 Ě S2",
                       {}, [](Tile& clip, const phrase::Tile& tile) { Colors{}.paint(clip, tile.kind + 1); });
  still.whiteTrail = true;
  // BARVA, in tiles of one colour.
  still.showTrail(
      {grid.cellAt(1, 0), grid.cellAt(1, 1), grid.cellAt(2, 1), grid.cellAt(2, 2), grid.cellAt(3, 2)},
      palette::green);
}

bool G3Shell::isClassic() const { return gameType == classicType; }

void G3Shell::menu() {
  // Besides drawing the menu, this resets the choice to resume: playSave is false until the start
  // panel sets it again, so the other modes begin afresh.
  followProfile();
  stopSounds();
  playSave = false;
  addExit(*this, "btnQuit", [this] { goHlavni(); });
  setMute(*this);
  addLabel(*this, "logo", layout::band(76, 58), G3TitleTiles);
  addCaption(*this, "tf_line", layout::band(146, 22), info.line);
  promo::LinkRow(*this).appSocialPage("_blank");

  // Both panels are made before the mode buttons, whose handlers hold references to them.
  auto& credits = add<CreditsPanel>("credits");
  // Three ways into the game: plainly, with playSave set so that game() loads the stored round, or
  // with savedscore zeroed first.
  auto& efekt = add<G3StartPanel>(
      "efekt", goes("game"),
      [this] {
        playSave = true;
        gotoScreen("game");
      },
      [this] {
        sopic.set("savedscore", 0);
        gotoScreen("game");
      });
  // Five buttons of height 74 at steps of 84 start at 190, 274, 358, 442 and 526, leaving gaps of
  // 10 and ending at 600.
  double y = 190;
  for (const phrase::Mode& type : types) {
    // The handler runs long after the loop has ended; it may refer to `type` because the array has
    // static storage.
    addMode(layout::band(y, 74), type.button, type.look(), numbered("res", type.number), type.number)
        .onDown([this, &type, &efekt, &credits] {
          gameType = type.number;
          isClassic() ? chooseClassic(efekt, credits) : gotoScreen("game");
        });
    y += 84;
  }
  add<Button>("btnHow", layout::bottom, {"PRAVIDLA", Icon::help}).onDown([&credits] { credits.showRules(); });

  auto& mcSave = add<Banner>("mcSave", layout::band(72, 100), palette::green);
  // exitGame2() sets freshsave and the next line but one clears it, so each save is announced
  // once. A savedscore of 0 is not announced.
  if (sopic.number("freshsave") != 1 || sopic.number("savedscore") == 0) return;
  sopic.set("freshsave", 0);
  mcSave.play("HRA JE ULOŽENA", "POKRAČOVAT MŮŽEŠ V KLASICE", 1600);
}

// Loads the stored round into a temporary Rules, just to learn whether there is one and to quote
// its score and words left. game() later builds its own and loads again. Without a stored round
// the rules are shown, with the start of the game as what follows them.
void G3Shell::chooseClassic(G3StartPanel& efekt, CreditsPanel& credits) {
  Rules saved(services.words, services.random, phrase::modeOf(types, classicType).terms);
  if (!saved.load(sopic)) return credits.showRules([&efekt] { efekt.start(); });
  efekt.ask(numbered("BODY: ", saved.score.value()) + numbered(", ZBÝVÁ SLOV: ", saved.left));
}

void G3Shell::game() {
  // Replaces the last round, so playing again from the results starts from nothing. over() has
  // cleared playSave by then, and the stored round is not loaded a second time.
  rules.emplace(services.words, services.random, phrase::modeOf(types, gameType).terms);
  if (playSave) rules->load(sopic);
  addExit(
      *this, "btnExit2", [this] { exitGame2(); }, isClassic() ? Icon::save : Icon::arrow_back);
  // The flag ends the game at once, so it stands across the top row from the way out, and the rules wait
  // at the bottom.
  Clip& btnExit = add<Button>("btnExit", layout::topRight(1), {.icon = Icon::flag}).onDown(goes("over"));
  setMute(*this);
  const Rect row = layout::bottom;
  Clip& btnHow = add<Button>("btnHow", {row.x, row.y, row.height, row.height}, {.icon = Icon::help});
  // The help button is a square as high as the row; the two switches share the width that remains
  // after it and one gap.
  const Rect switches{row.x + row.height + layout::gap, row.y, row.width - row.height - layout::gap,
                      row.height};
  Clip& c = add<Button>("c", layout::cell(switches, 0, 2), {"BARVY", Icon::palette});
  Clip& t = add<Button>("t", layout::cell(switches, 1, 2), {"PÍSMO", Icon::contrast});

  auto& play = add<G3Game>("game", *this, *rules);
  btnExit.onOver([&play] { play.rollExit(true); }).onOut([&play] { play.rollExit(false); });
  c.onDown([&play] { play.changeColor(); });
  t.onDown([&play] { play.changeFontColor(); });
  btnHow.onDown([&credits = add<CreditsPanel>("credits")] { credits.showRules(); });
  // A sheet in the ground colour covers the stage and fades in 250 ms, so the new screen appears
  // gradually.
  Clip& efekt = add<Box>("efekt", stageArea, {ground(), 0});
  efekt.tween({.alpha = 0}, 250, Ease::out, [&efekt] { efekt.setVisible(false); });
}

// Leaves without a result, as over() is not passed. A classic round is stored and marked for the
// menu's notice; a round of another mode is simply dropped.
void G3Shell::exitGame2() {
  if (isClassic()) {
    sopic.set(rules->saved());
    sopic.set("freshsave", 1);
  }
  gotoScreen("menu");
}

void G3Shell::over() {
  const int score = rules->score.value();
  // Set before the score is handed on, so that gameMode names the mode just played.
  gameMode = gameType;
  playSave = false;
  // A classic game that has ended is not to be announced by the menu as one to continue.
  if (isClassic()) sopic.set("savedscore", 0);
  hlavni.saveScore(score);
  playSound(endSound);
  sopic.raise(numbered("en", gameType), score);
  submitSc(score);

  addExit(*this, "btnMenu", goes("menu"));
  addLabel(*this, "title", {76, 14, 298, 46}, G3LabelGameOver);
  addScore(score);
  TextField& tf_a = phrase::addWordPages(*this, layout::band(240, 302), rules->found, 8);
  // The heading's shadow.
  add<TextField>("tf_b", tf_a.box().moved(0, 2), {tf_a.text(), 17, palette::background});
  // The shadow copies the heading's box and text, so it had to be added second; raising the
  // heading puts it back on top.
  tf_a.raise();
  addLabelButton(*this, "btnSubmit", layout::band(550, 60), G3LabelSubmit).onDown([this, score] {
    submitSc(score);
  });
  addLabelButton(*this, "btnStart3", layout::bottom, G3LabelPlayAgain).onDown(goes("game"));
}

void G3Shell::addScore(int score) {
  addPanel(*this, layout::band(72, 160));
  addLabel(*this, "scoreLabel", layout::band(88, 26), G3LabelScore);
  // The string behind c_str() lives until the end of this statement, so its characters can be read
  // only during the call.
  addLabel(*this, "digits", {28, 128, 334, 52}, {G3ScoreDigits(score).c_str(), "22222222"});
  addCaption(*this, "", {32, 190, 46, 30}, "BODY:", Align::left);
  addCaption(*this, "tf_score", {78, 190, 100, 30}, std::to_string(score), Align::left);
  addCaption(*this, "tf_combos", {188, 190, 170, 30}, numbered("BEST COMBO ", rules->comboR) + "x",
             Align::right);
}

std::string G3Shell::modeName(int board) const { return phrase::modeTitle(types, board); }

}  // namespace verbolina::g3
