/*
 * Builds the screens around the sayings game and carries its result to the end. The constructor
 * ties a builder to each screen name and opens the menu, which shuffles the sayings for the next
 * game. finish takes the points of a game, keeps them in score and opens "over", which passes them
 * on and returns to the menu. The sample puzzle in the menu and in the static picture is the same,
 * half solved with one fixed set of letters.
 */
#include "phrase/g13/shell.h"

#include "common/text.h"
#include "phrase/g13/play.h"
#include "phrase/g13/sayings.h"
#include "ui/column.h"

namespace verbolina::g13 {
namespace {

// Capitals spelled as in charkeys, because letters are compared whole: the Í here does not uncover
// a plain I.
constexpr std::string_view guessed = "AELOTUVBÍHZNKD";

// One of the sayings that no round plays, half guessed.
void addPuzzle(Clip& parent, Rect room) {
  auto& puzzle = parent.add<SayingTiles>("", browseSayings().front(), palette::mint);
  for (const std::string& letter : lettersOf(guessed)) puzzle.reveal(letter);
  puzzle.fit(room);
}

// A speech bubble whose tail hangs below its box, `tailX` from the left.
Art& addBubble(Clip& parent, std::string name, Rect box, Color color, double tailX, double tail) {
  // Captures by value, since the painter is stored with the drawing and the arguments are gone
  // when this function returns.
  return parent.add<Art>(std::move(name), box, [=](const Painter& painter) {
    // The tail slants towards the middle of the box. With tailX 20 and tail 10 its top edge runs
    // from 20 to 34; near the right edge it runs the other way.
    const double lean = tailX < box.width / 2 ? tail : -tail;
    const Point corners[] = {
        {tailX, box.height - 1}, {tailX + 1.4 * lean, box.height - 1}, {tailX, box.height + tail}};
    painter.fillRect({0, 0, box.width, box.height}, 18, color);
    painter.fillPolygon(corners, color);
  });
}

}  // namespace

G13Shell::G13Shell(const ModuleContext& context) : Shell(context, 321, "quibbet", hostMuteSwitch) {
  sopic.defaults({{"nick", "GUEST"}, {"mute", 0}});

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  defineScreen("browse", [this] { browse(); });
  defineScreen("game", [this] { add<GAME21_17>("game", *this, setMute(*this)); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G13Shell::picture(Clip& frame) {
  addPuzzle(frame, {0, 0, frame.width(), 170});
  int index = 0;
  // The index walks charkeys in step with the places, so both must keep the same order and there
  // may be no more places than keys. Guessed letters leave a gap in the keyboard.
  for (const Rect place : keyPlaces({0, 182, frame.width(), 156})) {
    const std::string letter(charkeys[index++]);
    if (guessed.find(letter) == guessed.npos) frame.add<Tile>("", place, {letter, palette::quiet});
  }
}

void G13Shell::menu() {
  // A copy, because the shuffle works in place and the shared table is const.
  jokes = sayings();
  services.random.randomSort(jokes);
  followProfile();
  addMenuHead();
  addSample();
  addMode(layout::band(524, 82), "btnStart",
          {"HRÁT", Icon::play_arrow, info.accent, "OSM HLÁŠEK, DESET ŽIVOTŮ"}, "btnRes", gameMode)
      .onDown(goes("game"));
  add<Button>("btnHow", layout::bottom, {"JAK HRÁT", Icon::help}).onDown(goes("howto"));
}

void G13Shell::addSample() {
  Art& holder = addBubble(*this, "holder", layout::band(208, 272), palette::panel, 44, 24);
  addPuzzle(holder, {16, 16, holder.width() - 32, 190});
  holder.add<Glyph>("", {62, 220, 26, 26}, {Icon::auto_stories, info.accent});
  holder.add<TextField>("tf", {98, 216, 220, 34},
                        {"PŘEČTI SI UKÁZKY", 19, info.accent, Font::bold, Align::left});
  holder.onDown(goes("browse"));
}

// The texts spell out numbers from the rules: points, seconds and lives. A change to those
// constants, such as hitPoints or roundSeconds, has to be repeated here by hand.
void G13Shell::howto() {
  Page& how = add<Page>("how", "JAK HRÁT");
  how.point(Icon::keyboard, palette::mint,
            "HÁDEJ PÍSMENA HLÁŠKY. SPRÁVNÉ SE ODKRYJE VŠUDE, KDE JE, A DÁ 2 BODY.");
  // The 2 points are for the guess, not for each tile, so three tiles still give +2.
  how.example({"?O?O?O?", {palette::mint, palette::paper}},
              "PÍSMENO O ODKRYJE VE SLOVĚ KOLOTOČ\nTŘI POLÍČKA NAJEDNOU: +2 BODY");
  how.point(Icon::spellcheck, palette::violet,
            "NA HÁČCÍCH A ČÁRKÁCH ZÁLEŽÍ: E, É A Ě JSOU TŘI RŮZNÁ PÍSMENA.");
  how.point(Icon::heart_broken, palette::coral,
            "CHYBA STOJÍ BOD, PĚT VTEŘIN A ŽIVOT. ŽIVOTŮ MÁŠ DESET NA CELOU HRU.");
  how.point(Icon::timer, palette::blue,
            "NA HLÁŠKU MÁŠ ČTYŘI MINUTY. DOJDE-LI ČAS NEBO ŽIVOTY, HRA KONČÍ. PRAPORKEM JI UKONČÍŠ DŘÍV.");
  how.point(Icon::emoji_events, palette::yellow,
            "HLÁŠKA VYNESE 50 BODŮ KRÁT ČÍSLO KOLA A BOD ZA KAŽDOU ZBYLOU VTEŘINU, OSMÁ NAVÍC 100 ZA ŽIVOT.");
  addWaysBack();
}

void G13Shell::browse() {
  Page& page = add<Page>("page", "UKÁZKY HLÁŠEK");
  bool left = true;
  for (const std::string& saying : browseSayings()) {
    const Rect row = page.next(72, 16);
    // Bubbles are 28 narrower than the row and sit at its left and right edge in turn, like a
    // conversation.
    const Rect box{left ? row.x : row.x + 28, row.y, row.width - 28, row.height};
    Art& bubble =
        addBubble(page, "", box, left ? palette::paper : info.accent, left ? 20 : box.width - 20, 10);
    bubble.add<TextField>(
        "tf", bubble.area().inset(16, 5),
        {.text = upper(saying), .size = 14, .color = palette::ink, .align = Align::left, .wrap = true});
    left = !left;
  }
  addWaysBack();
}

void G13Shell::addWaysBack() {
  addExit(*this, "btnExit", goes("menu"));
  add<Button>("btnClose", layout::bottom, {"ZAVŘÍT", Icon::close}).onDown(goes("menu"));
}

void G13Shell::finish(int points) {
  // Stored before the screen changes, because over() reads it.
  score = points;
  gotoScreen("over");
}

void G13Shell::over() {
  submitSc(score);
  hlavni.saveScore(score);
  gotoScreen("menu");
}

}  // namespace verbolina::g13
