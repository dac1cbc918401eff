/*
 * Ties the hidden-word game together: it builds the menu, the help page and the options, opens the
 * game screen, and keeps what outlives a level. The chosen `gameMode`, from 1 to 4, picks the
 * range of levels and the keys under which a game is marked and saved. gameWs_24 reads it on being
 * built, then calls back here to add points, save, erase and submit. The running score also lives
 * here, so it carries over from level to level until game() sets it back to 0.
 */
#include "search/g14/shell.h"

#include "search/board/still.h"
#include "search/g14/play.h"

namespace verbolina::g14 {
namespace {

constexpr int modeCount = static_cast<int>(modes.size());
// What `p1` to `p4` hold.
constexpr int markedSaved = 1, markedNew = 2;
// Level 0 lies below the first level of each mode, so SavedGame::read takes this pair as no save.
constexpr SavedGame noGame{0, 0};

}  // namespace

// `mode` must be 1 to 4, as it is not checked here. The table is static, so the reference stays
// valid.
const ButtonLook& modeLook(int mode) {
  static const ButtonLook looks[] = {
      {"CELÁ HRA", Icon::stairs, palette::pink, "VŠECH 120 LEVELŮ"},
      {"LEHKÉ", Icon::sentiment_satisfied, palette::green, "40 LEVELŮ, TŘI SLOVA"},
      {"MEDIUM", Icon::psychology, palette::yellow, "40 LEVELŮ, ČTYŘI SLOVA"},
      {"TĚŽKÉ", Icon::local_fire_department, palette::coral, "40 LEVELŮ, PĚT SLOV"},
  };
  return looks[mode - 1];
}

G14Shell::G14Shell(const ModuleContext& context)
    : Shell(context, 322, "zentropS", hostMuteSwitch), sopic_save(openRecord("save")) {
  sopic.defaults({{"p1", 0}, {"p2", 0}, {"p3", 0}, {"p4", 0}});
  // Two records work side by side: `sopic` has the mark of a mode, `sopic_save` its pair of level
  // and score.
  const Value none = noGame.stored();
  sopic_save.defaults({{"saved1", none}, {"saved2", none}, {"saved3", none}, {"saved4", none}});
  sopic.defaults({{"mute", 0}});
  sopic.defaults({{"g1", 0}, {"g2", 0}, {"total", 0}, {"nick", "GUEST"}, {"best", 0}, {"consent", 0}});

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  defineScreen("options", [this] { options(); });
  defineScreen("game", [this] { game(); });
  definePassage("exit", "menu");
  gotoScreen("menu");
}

void G14Shell::picture(Clip& frame) {
  // The two words found, and the one still hidden, which shows its given letters.
  frame.add<SlotRow>("", Point{2, 4}, SlotRow::Look{"KOČKA", 0, 5, 24}).showFound();
  // A slot takes 24 and its gap 2, so the five letters before fill 5 × 26 − 2 = 128 and end at
  // 130. This row starts 8 further on.
  frame.add<SlotRow>("", Point{138, 4}, SlotRow::Look{"SLON", 1, 2, 24});
  frame.add<SlotRow>("", Point{248, 4}, SlotRow::Look{"MYŠ", 2, 3, 24}).showFound();
  // A board of the easy levels, five letters square.
  const double side = frame.height() - 44;
  // Points are column and row from 0: {0, 4} to {2, 4} marks MYŠ in the bottom row, {0, 0} to {4,
  // 4} KOČKA down the diagonal. SLON runs down the last column, unmarked.
  frame.add<search::Still>(
      "", {(frame.width() - side) / 2, 44, side, side},
      {{"KTBLS", "DOFAL", "PCČUO", "JGEKN", "MYŠHA"}, {{{0, 4}, {2, 4}}, {{0, 0}, {4, 4}}}});
}

// Mode 3 reads "saved3" and checks it against levels 41 to 80.
std::optional<SavedGame> G14Shell::savedGame(int mode) const {
  return SavedGame::read(sopic_save[numbered("saved", mode)], modes[mode - 1]);
}

// `level` is the one just completed. The score is stored as it stands, so the level's points must
// be added before.
void G14Shell::saveGame(int level) {
  sopic.set(numbered("p", gameMode), markedSaved);
  sopic_save.set(numbered("saved", gameMode), SavedGame{level, score}.stored());
}

// Pair and mark change together; the running score is left alone.
void G14Shell::eraseSaved() {
  sopic_save.set(numbered("saved", gameMode), noGame.stored());
  sopic.set(numbered("p", gameMode), markedNew);
}

// Each panel hands the whole running score, as the overall board has always counted it; but a game continued
// from a save hands only what it has earned since.
void G14Shell::submit() {
  submitSc(score);
  handOff.hand(hlavni, score);
}

void G14Shell::menu() {
  followProfile();
  // The options or the last game may have left another mode set.
  gameMode = 1;
  addMenuHead();
  for (int mode = 1; mode <= modeCount; ++mode) addModeButton(mode);
  add<Button>("btnHow", layout::cell(layout::bottom, 0, 2),
              {.label = "JAK HRÁT", .icon = Icon::help, .textSize = 16})
      .onDown(goes("howto"));
  add<Button>("btnOptions", layout::cell(layout::bottom, 1, 2),
              {.label = "MOŽNOSTI", .icon = Icon::tune, .textSize = 16})
      .onDown(goes("options"));
}

void G14Shell::addModeButton(int mode) {
  const ButtonLook& look = modeLook(mode);
  // Bands 94 apart and 82 high leave 12 between them: mode 1 starts at 214, mode 4 at 496.
  Button& button = add<Button>(numbered("b", mode), layout::band(120 + 94 * mode, 82), look);
  button.onDown([this, mode] {
    // Set before the change of screen, since gameWs_24 takes its mode from it when built.
    gameMode = mode;
    gotoScreen("game");
  });

  Clip& mark = button.add("mark", {button.width() - 108, 22, 94, 32});
  const auto saved = savedGame(mode);
  if (!saved) return;
  mark.setState(2).add<Box>("", mark.area(), {palette::ink, 16});
  mark.add<Glyph>("", {8, 7, 18, 18}, {Icon::bookmark, look.color});
  // Names the level to play next: with level 12 of mode 2 completed, it reads "13/40".
  mark.add<TextField>("tf", {27, 0, 59, 32}, {modes[mode - 1].progress(saved->level + 1), 14});
}

void G14Shell::howto() {
  Page& how = add<Page>("how", "JAK HRÁT");
  how.point(Icon::visibility, palette::pink,
            "V MŘÍŽCE SE SKRÝVAJÍ SLOVA NA DANÉ TÉMA. POLÍČKA NAD NÍ UKAZUJÍ JEJICH DÉLKU. "
            "V LEHKÝCH LEVELECH ZNÁŠ PRVNÍ DVĚ PÍSMENA, V LEVELECH MEDIUM JEN PRVNÍ.");
  how.point(Icon::swipe, palette::blue,
            "TÁHNI PRSTEM OD PRVNÍHO PÍSMENE SLOVA K POSLEDNÍMU. SLOVA MOHOU VÉST VŠEMI OSMI SMĚRY.");
  how.point(Icon::timer, palette::green,
            "BONUS ZAČÍNÁ NA 100 A KAŽDÉ DVĚ VTEŘINY O BOD KLESNE. NALEZENÉ SLOVO K NĚMU PŘIDÁ 25.");
  how.point(Icon::lightbulb, palette::yellow, "NÁPOVĚDA UKÁŽE, KDE SLOVO ZAČÍNÁ. STOJÍ 15 BODŮ Z BONUSU.");
  how.point(Icon::save, palette::violet, "ZA LEVEL MÁŠ 50 BODŮ A ZBYTEK BONUSU. POSTUP SE UKLÁDÁ SÁM.");

  const Rect room = how.next(222);
  addPanel(how, room);
  // Here {0, 3} to {2, 3} marks PES in the bottom row and {0, 0} to {3, 3} SLON down the diagonal,
  // the same two words as in the rows beside it.
  how.add<search::Still>("", {room.x + 10, room.y + 10, 140, 140},
                         {{"SRTA", "KLEV", "MYOC", "PESN"}, {{{0, 3}, {2, 3}}, {{0, 0}, {3, 3}}}});
  const Point side{room.x + 168, room.y};
  how.add<TextField>("", {side.x, side.y + 16, 170, 26},
                     {.text = "ZVÍŘATA", .size = 18, .align = Align::left});
  // Both words found, as the sum beneath says.
  how.add<SlotRow>("", side + Point{0, 54}, SlotRow::Look{"PES", 0, 3, 36}).showFound();
  how.add<SlotRow>("", side + Point{0, 102}, SlotRow::Look{"SLON", 1, 4, 36}).showFound();
  // Twenty seconds are ten steps of the bonus timer, so 10 points go and two words bring 50: 100 −
  // 10 + 50 = 140, and 50 for the level makes 190.
  how.add<TextField>("", {room.x, room.bottom() - 60, room.width, 48},
                     {"OBĚ SLOVA ZA 20 VTEŘIN:\n50 + (100 − 10 + 2 × 25) = 190 BODŮ", 14, palette::yellow});
  addExit(*this, "btnExit", goes("menu"));
}

void G14Shell::options() {
  addExit(*this, "btnExit", goes("menu"));
  addHeading(*this, "MOŽNOSTI");
  addCaption(*this, "", layout::band(92, 22), "ZVUK", Align::left);
  Button& btnSound = add<Button>("btnSound", layout::band(120, 68), {"ZVUK", Icon::volume_up});
  btnSound
      .setFaces({{Icon::volume_up, palette::quiet, "ZVUK JE ZAPNUTÝ"},
                 {Icon::volume_off, palette::panel, "ZVUK JE VYPNUTÝ"}})
      .setState(soundOn() ? 1 : 2)
      .onDown([this, &btnSound] { setSound(btnSound); });

  addCaption(*this, "", layout::band(224, 22), "ŽEBŘÍČKY", Align::left);
  for (int mode = 1; mode <= modeCount; ++mode) {
    const ButtonLook& look = modeLook(mode);
    // Opening a board also sets `gameMode`; menu() puts it back to 1.
    add<Button>(numbered("R", mode), layout::band(166 + 86 * mode, 74),
                {look.label, Icon::emoji_events, look.color, look.note})
        .onDown([this, mode] { showRes(gameMode = mode); });
  }
}

bool G14Shell::soundOn() const { return !hlavni.muted() && !services.speaker.silent(); }

// The switch in play follows the profile, so this one sets the profile too: a choice made here would
// otherwise be undone as soon as a game starts.
void G14Shell::setSound(Button& btnSound) {
  // Worked out before anything changes. If either the profile or the speaker was silent, this is
  // true, and the calls below turn the sound on in both.
  const bool on = !soundOn();
  sopic.set("mute", on ? 0 : 1);
  hlavni.setMuted(!on);
  setAudio(on);
  btnSound.setState(on ? 1 : 2);
}

void G14Shell::game() {
  // Score and hand-off start afresh; continueFrom sets both again if the player picks up a save.
  score = 0;
  handOff = ScoreHandOff();
  // Made before gameWs_24, whose startLevel shows it through showMute. Until then it stays hidden,
  // also behind the offer to continue. It is raised at the end because the game is added after it.
  gameMute = &setMute(*this);
  gameMute->setVisible(false);
  add<gameWs_24>("game", *this);
  gameMute->raise();
}

// A board outside 1 to 4 gets an empty name, which keeps modeLook within its table.
std::string G14Shell::modeName(int board) const {
  return board >= 1 && board <= static_cast<int>(modes.size()) ? modeLook(board).label : "";
}

}  // namespace verbolina::g14
