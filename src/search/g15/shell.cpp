/*
 * Builds the menu, help, game and result screens and moves the player between them. The menu
 * stores the difficulty and starts a mode; the game reports back through finish, which opens
 * "over", where the score is submitted and the menu returns. The difficulty is read from the
 * record each time it is needed, so the buttons, the leaderboards and the save keys agree on it.
 */
#include "search/g15/shell.h"

#include "common/text.h"
#include "search/g15/play.h"
#include "ui/column.h"

namespace verbolina::g15 {
namespace {

constexpr int defaultDiff = 2;

// The switch in play and the pop-up's are one: either writes the profile's `mute` and the module's own.
constexpr SoundRules soundSwitch{.reads = SoundRules::Reads::profile,
                                 .ownKey = SoundRules::OwnKey::mute,
                                 .pressWritesProfile = true,
                                 .gate = SoundRules::Gate::profileMute,
                                 .silent = SwitchOff::dims};

struct DifficultyLook {
  const char *name, *info;
};

constexpr DifficultyLook difficultyLooks[] = {
    {"LEHKÁ", "8X POMOC A 3X PŘESKOČENÍ ZA HRU"},
    {"STŘEDNÍ", "5X POMOC A 1X PŘESKOČENÍ ZA HRU"},
    {"TĚŽKÁ", "BEZ POMOCI, PŘESKOČENÍ I MÍCHÁNÍ"},
};

}  // namespace

// `mode` must be 1, 2 or 3, in the order of `modes` in rules.h; the table is indexed without a
// check.
const ButtonLook& modeLook(int mode) {
  static const ButtonLook looks[] = {
      {"NA ČAS", Icon::timer, palette::orange, "DVĚ MINUTY NA CELOU HRU"},
      {"LEVELY", Icon::stairs, palette::blue, "POKAŽDÉ O SLOVO VÍC"},
      {"RELAX", Icon::spa, palette::mint, "BEZ HODIN, VLASTNÍM TEMPEM"},
  };
  return looks[mode - 1];
}

G15Shell::G15Shell(const ModuleContext& context) : Shell(context, 323, "mallowfenSSs", soundSwitch) {
  Record::Entries defaults{{"nick", "GUEST"}, {"diff", defaultDiff}};
  // One board for each number that gameModeLeader can give: three modes at three difficulties.
  for (int board = 1; board <= 9; ++board) defaults.emplace_back(numbered("g", board), 0);
  sopic.defaults(defaults);

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  defineScreen("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  definePassage("exit", "menu");
  // Comes last, since the menu reads the record's defaults and its screen has to be defined first.
  gotoScreen("menu");
}

void G15Shell::picture(Clip& frame) {
  addTopic(frame, {0, 8, frame.width(), 120}, "OVOCE");
  // Column by column, JAH fills the first three slots, and the D, A and O on the rack are what is
  // missing from JAHODA.
  const std::vector<std::string> slots = lettersOf("JAH   "), rack = lettersOf(" D A O");
  for (int i = 0; i < 6; ++i) {
    const Rect slot = layout::cell({0, 170, frame.width(), 62}, i, 6, 4);
    frame.add<Box>("", slot, {slotColor, 13});
    if (slots[i] != " ") frame.add<Tile>("", slot, letterLook(slots[i]));
    if (rack[i] != " ") frame.add<Tile>("", slot.moved(0, 94), letterLook(rack[i]));
  }
}

// A missing or out-of-range value falls back to the default, so the result can index the
// difficulty tables without another check.
int G15Shell::diff() const { return sopic["diff"].number(1, 3).value_or(defaultDiff); }

void G15Shell::menu() {
  // Both ways: the sound that the player last chose, wherever it was.
  setAudio(!hlavni.muted());
  gameMode = 1;
  addMenuHead(76);
  addDifficulties();
  for (int mode = 1; mode <= 3; ++mode) {
    const std::string results = numbered("r", mode);
    addMode(layout::band(238 + 92 * mode, 82), numbered("b", mode), modeLook(mode), results, mode)
        .onDown([this, mode] { startGame(mode); });
    // The board depends on the difficulty at the time of the press.
    child(results)->onDown([this, mode] { showRes(gameModeLeader(mode)); });
  }
  add<Button>("btnHow", layout::bottom, {"JAK HRÁT", Icon::help}).onDown(goes("howto"));
  add<G15PopupMenu>(
      "mcMenu", [this] { return audio; }, [this] { switchSound(); });
}

void G15Shell::addDifficulties() {
  addPanel(*this, layout::band(188, 122));
  addCaption(*this, "", layout::band(196, 22), "OBTÍŽNOST");
  for (int i = 0; i < 3; ++i) {
    const Rect place = layout::cell(layout::band(222, 48).inset(10, 0), i, 3);
    diffButtons[i] = &add<Button>(numbered("d", i + 1), place, {difficultyLooks[i].name});
    diffButtons[i]->setFaces({{Icon::none}, {Icon::none, palette::paper}}).onDown([this, i] {
      sopic.set("diff", i + 1);
      setDiff();
    });
  }
  dInfo = &addCaption(*this, "dInfo", layout::band(278, 22), "");
  setDiff();
}

void G15Shell::setDiff() {
  // State 2 marks the chosen button and state 1 the others, so this has to run after each change
  // of the difficulty.
  for (int i = 0; i < 3; ++i) diffButtons[i]->setState(i + 1 == diff() ? 2 : 1);
  dInfo->setText(difficultyLooks[diff() - 1].info);
  dInfo->setState(diff() + 1);
}

void G15Shell::howto() {
  Page& how = add<Page>("how", "JAK HRÁT");
  const auto explain = [&how](int mode, const char* rule) {
    how.point(modeLook(mode).icon, modeLook(mode).color, modeLook(mode).label + ": " + rule);
  };
  how.point(Icon::touch_app, palette::violet,
            "KLEPEJ NA PÍSMENA A SEŘAĎ JE DO SLOVA NA DANÉ TÉMA. DALŠÍM KLEPNUTÍM PÍSMENO VRÁTÍŠ.");
  how.add<TileWord>("", how.next(46), {"DOHAJA"});
  // The sum is written out by hand and must follow Rules::solve: wordPoints is 25, and JAHODA has
  // 6 letters.
  how.example({"JAHODA", {palette::green}}, "25 ZA SLOVO + 6 ZA PÍSMENA = 31 BODŮ");
  how.point(Icon::lightbulb, palette::yellow,
            "POMOC TI ZA 5 BODŮ UKÁŽE DALŠÍ PÍSMENO. PŘESKOČENÍ SLOVA STOJÍ 15 BODŮ, ZAMÍCHÁNÍ 1 BOD.");
  explain(1, "MÁŠ DVĚ MINUTY. MEZI SLOVY SE HODINY ZASTAVÍ.");
  explain(2, "KAŽDÝ MÁ DVĚ MINUTY A O SLOVO VÍC. ZBYLÝ ČAS SE MĚNÍ V BODY A HRA SE ULOŽÍ.");
  explain(3, "ČAS NEBĚŽÍ A HRA SE UKLÁDÁ PO KAŽDÉM SLOVĚ. UKONČÍŠ JI PRAPORKEM VLEVO NAHOŘE.");
  addExit(*this, "btnExit", goes("exit"));
}

void G15Shell::switchSound() {
  // Flipped first, because both stored values below are derived from the new `audio`.
  setAudio(!audio);
  sopic.set("mute", audio ? 0 : 1);
  hlavni.setMuted(!audio);
}

void G15Shell::startGame(int mode) {
  gameMode = mode;
  gotoScreen("game");
}

void G15Shell::game() {
  score = earned = 0;
  add<game_wsa_WH_25>("game", *this, setMute(*this));
}

// The numbers are kept before the screen changes, because over() reads them from the members.
void G15Shell::finish(int points, int owed) {
  score = points;
  earned = owed;
  gotoScreen("over");
}

// The leaderboard gets the whole score, but the lifetime total only what it is still owed. A
// continued game that ends with nothing new to hand over skips the second call.
void G15Shell::over() {
  hlavni.submit(score, gameID, gameModeLeader(gameMode));
  if (earned > 0) hlavni.saveScore(earned);
  gotoScreen("menu");
}

// Undoes gameModeLeader. Board 6 gives mode 5 % 3 + 1 = 3 and difficulty index 5 / 3 = 1, which
// reads "RELAX · STŘEDNÍ".
std::string G15Shell::modeName(int board) const {
  const int mode = (board - 1) % 3 + 1, difficulty = (board - 1) / 3;
  // Tested before the tables are indexed. Board 0 needs its own test, as -1 / 3 rounds to 0 and
  // would pass for the first difficulty.
  if (board < 1 || difficulty >= static_cast<int>(std::size(difficultyLooks))) return {};
  return modeLook(mode).label + " · " + difficultyLooks[difficulty].name;
}

}  // namespace verbolina::g15
