/*
 * Frames the game with its menu, rules and results. The menu stores the chosen mode in gameMode,
 * and the play screen, the rules and the record keys all depend on it. When a game ends it calls
 * finish(), which keeps its score and words for over() to book and show. The light or dark ground
 * is held in a member, so it isn't written to the record here.
 */
#include "tiles/g9/shell.h"

#include "kit/results.h"
#include "tiles/g9/play.h"
#include "ui/column.h"

namespace verbolina::g9 {
namespace {

constexpr Sound endSound{"endSound", Tune::over};

struct Mode {
  const char *title, *note;
  Icon icon;
  Color color;
  const char* rule;
};

// The order is fixed by use: gameMode - 1 picks the entry, getRelax() expects the second to be the
// one without a clock, and records are kept under g1 and g2.
constexpr Mode modes[] = {
    {"NA ČAS", "75 VTEŘIN, SLOVO PŘIDÁ TŘI", Icon::timer, palette::orange,
     "MÁŠ 75 VTEŘIN A KAŽDÉ NOVÉ SLOVO TI TŘI PŘIDÁ. PLATNÉ SLOVO, KTERÉ NA KONCI ČASU LEŽÍ V ŘÁDKU, SE "
     "JEŠTĚ POČÍTÁ."},
    {"RELAX", "BEZ HODIN, VLASTNÍM TEMPEM", Icon::spa, palette::mint,
     "ČAS NEBĚŽÍ. AŽ TI DOJDOU NÁPADY, UKONČI HRU PRAPORKEM VLEVO NAHOŘE."},
};

WordLook sampleWord(std::string text, std::initializer_list<int> tileGroups, std::vector<int> values = {}) {
  WordLook word{.text = std::move(text), .colors = {}, .marks = {}, .values = std::move(values)};
  for (const int group : tileGroups) {
    // The letter plays no part here. Taking colour and mark from groupLook() keeps samples in step
    // with the tiles in play.
    word.colors.push_back(groupLook("", group).color);
    word.marks.push_back(groupLook("", group).mark);
  }
  return word;
}

}  // namespace

G9Shell::G9Shell(const ModuleContext& context)
    : Shell(context, 308, "jollimock", {.ownKey = SoundRules::OwnKey::mute}) {
  sopic.defaults({{"mute", 0}});
  sopic.defaults({{"g1", 0},
                  {"g2", 0},
                  {"g3", 0},
                  {"g4", 0},
                  {"g5", 0},
                  {"g6", 0},
                  {"total", 0},
                  {"nick", "GUEST"},
                  {"best", 0},
                  {"consent", 0}});

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  definePlay("game", [this] { add<game5_17>("game", *this); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G9Shell::picture(Clip& frame) {
  const Rack letters{"K", "A", "S", "L", "E", "Ř", "O", "V", "T", "Í", "N"};
  frame.add<TileWord>("", {0, 4, frame.width(), 56}, sampleWord("SLOVA", {3, 1, 1, 3, 2}));
  for (int i = 0; i < tileCount; ++i)
    frame.add<Tile>("", rackPlace({0, 84, frame.width(), 256}, i), groupLook(letters[i], groups[i]));
}

void G9Shell::menu() {
  followProfile();
  setMute(*this);
  followOwnKey();
  TextField& line = addMenuHead(100);
  Button& btnLight = add<Button>("btnLight", layout::topRight(1), {});
  btnLight.setFaces({{Icon::light_mode}, {Icon::dark_mode}}).setState(bcc).onDown([this, &btnLight, &line] {
    switchLight();
    btnLight.setState(bcc);
    line.setColor(quietInk());
  });

  int mode = 0;
  for (const Mode& each : modes) {
    // The increment is complete before the next statement, so the first row sits at 244 while its
    // names and handler already use mode 1. The second sits at 348 and uses 2.
    const Rect row = layout::band(244 + 104 * mode++, 90);
    // The handler copies mode, since the variable changes with the next row and is gone once the
    // menu is built.
    addMode(row, numbered("btn", mode), {each.title, each.icon, each.color, each.note},
            numbered("btnRes", mode), mode)
        .onDown([this, mode] { startGame(mode); });
  }
  addStats(*this,
           {{"tf_best1", "REKORD NA ČAS", std::to_string(sopic.number("g1"))},
            {"tf_best2", "REKORD V RELAXU", std::to_string(sopic.number("g2"))}},
           layout::band(480, 100));
  add<Button>("btnHow", layout::bottom, {"JAK HRÁT", Icon::help}).onDown(goes("howto"));
}

void G9Shell::switchLight() {
  // Swaps 1 and 2. The caller then updates the button and the text line, which don't follow the
  // ground by themselves.
  bcc = 3 - bcc;
  setGround(bcc == 1 ? palette::background : palette::lightGround);
}

void G9Shell::howto() {
  const Mode& mode = modes[gameMode - 1];
  Page& how = add<Page>("how", "JAK HRÁT", ground());
  how.setState(gameMode);
  how.heading(mode.title, mode.color);
  how.point(mode.icon, mode.color, mode.rule);
  how.point(
      Icon::touch_app, palette::blue,
      "KLEPEJ NA PÍSMENA A SKLÁDEJ SLOVA O 3 AŽ 8 PÍSMENECH. KLEPNUTÍM NA PÍSMENO VE SLOVĚ HO VRÁTÍŠ ZPĚT.");
  how.point(Icon::autorenew, palette::green, "PÍSMENA TI ZŮSTÁVAJÍ CELOU HRU. KAŽDÉ SLOVO PLATÍ JEN JEDNOU.");
  how.point(Icon::add, palette::violet,
            "SLOVO MÁ CENU SVÝCH PÍSMEN A K TOMU 2 BODY ZA PRVNÍ PÍSMENO, 4 ZA DRUHÉ, 6 ZA TŘETÍ A TAK DÁL.");
  how.point(Icon::bolt, palette::yellow, "BODY SE NÁSOBÍ POČTEM PÍSMEN V BARVĚ TOHO PRVNÍHO.");
  how.point(Icon::shuffle, palette::pink, "NIC TĚ NENAPADÁ? PÍSMENA MŮŽEŠ KDYKOLI ZDARMA ZAMÍCHAT.");
  // Worked out by hand, so it must be changed along with Rules::wordScore() or comboCount(). The
  // groups 1, 2, 1 give the multiplier 2.
  how.example(sampleWord("OKO", {1, 2, 1}, {1, 3, 1}),
              "(1 + 3 + 1) + (2 + 4 + 6) = 17\nDVĚ ŽLUTÁ PÍSMENA: 17 × 2 = 34 BODŮ");
  addExit(*this, "btnExit", goes("menu"));
}

void G9Shell::startGame(int mode) {
  gameMode = mode;
  gotoScreen("game");
}

void G9Shell::finish(int points, const FoundWords& words) {
  score = points;
  // Copied before the screen changes, because the list passed in belongs to the game being left
  // and over() needs it afterwards.
  found = words;
  gotoScreen("over");
}

void G9Shell::over() {
  // Each mode has its own record, g1 or g2, while the total below adds up both.
  const std::string bestKey = numbered("g", gameMode);
  submitSc(score);
  sopic.add("total", score);
  // Raised before the record is displayed, so a new best already appears as the record. The result
  // also decides whether the badge shows.
  const bool newBest = sopic.raise(bestKey, score);
  playSound(endSound);
  hlavni.saveScore(score);

  addExit(*this, "btnExit", goes("menu"));
  addFinalScore(*this, score, info.accent);
  addRecordBadge(*this, "mcBest").setVisible(newBest);
  addStats(*this, {{"tf_score2", "BODY", std::to_string(score)},
                   {"tf_found", "SLOVA", std::to_string(found.count())},
                   {"tf_best", "REKORD", std::to_string(sopic.number(bestKey))}});
  // The count is checked first because a game can end without a word, and front() needs a list
  // that isn't empty.
  addStats(*this, {{"tf_bestWord", "NEJLEPŠÍ SLOVO", found.count() > 0 ? found.newSort().front().word : "–"}},
           layout::band(438, 84));
  addAgainAndMenu(*this, goes("game"), goes("menu"));
}

std::string G9Shell::modeName(int board) const { return titleOf(modes, board); }

}  // namespace verbolina::g9
