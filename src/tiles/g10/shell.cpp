/*
 * Runs the game from menu to final score as three named screens. The menu has two steps that swap
 * by visibility; picking a difficulty there sets gameMode and enters the game screen, which builds
 * new rules and hands them to the play clip. Those rules outlive that screen, because the final
 * one reads its score and statistics from them. Playing again keeps gameMode and so the
 * difficulty.
 */
#include "tiles/g10/shell.h"

#include "kit/results.h"
#include "promo/link_row.h"
#include "tiles/g10/play.h"

namespace verbolina::g10 {
namespace {

using Topic = G10HowToPanel::Topic;

constexpr Sound completeSound{"completeSound", Tune::over};

// Leaderboard mode 1 first.
constexpr Difficulty difficulties[] = {
    {"btnEasy", 4, "LEHKÁ", "OBNOVA OD 4 PÍSMEN", Icon::sentiment_satisfied, palette::green},
    {"btnHard", 5, "TĚŽKÁ", "OBNOVA OD 5 PÍSMEN", Icon::whatshot, palette::coral},
    {"btnFast", 10, "RYCHLÁ", "PÍSMENA VŽDY ZMIZÍ", Icon::bolt, palette::yellow},
};

constexpr SoundRules soundSwitch{.reads = SoundRules::Reads::audioFlag,
                                 .pressWritesProfile = true,
                                 .gate = SoundRules::Gate::ownMute,
                                 .silent = SwitchOff::dims};

constexpr double logoY = 100;

}  // namespace

G10Shell::G10Shell(const ModuleContext& context) : Shell(context, 318, "gallimore", soundSwitch) {
  sopic.defaults({{"nick", "GUEST"}});
  sopic.defaults({{"mute", 0}});

  // The screens have to be defined before gotoScreen() can enter the first of them.
  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G10Shell::picture(Clip& frame) {
  // The whole board at its start, row by row, with a cage locked on it and two of its letters laid in a word.
  const std::vector<Letter> letters =
      lettersOf("NOMLUÁASKCÉTOAZNRNIDNLÁSODÝCLOKLVUDSTAOVNTUTAŘIAZNPŽUČSPHŮORINNŠAOEYRMKÁJOJGO");
  // The cage spans columns 0 to 2 and rows 3 to 5, so both laid tiles lie inside it.
  constexpr int cageColumn = 0, cageRow = 3;
  const auto laid = [](int column, int row) { return column == 1 && (row == 4 || row == 5); };
  Clip& board = frame.add("", Rect::around(frame.area().centre(), columns * pitch, rows * pitch));
  // The smaller of the two ratios lets the whole board fit without distortion.
  board.setScale(std::min(frame.width() / board.width(), frame.height() / board.height()));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The text has letters for the empty cells as well, so that row * columns + column stays
      // right for the cells after them.
      if (emptyAtStart(column, row)) continue;
      const bool caged = column - cageColumn >= 0 && column - cageColumn < cageSide && row - cageRow >= 0 &&
                         row - cageRow < cageSide;
      const Tlacitko10::Use use = laid(column, row) ? Tlacitko10::Use::used
                                  : caged           ? Tlacitko10::Use::caged
                                                    : Tlacitko10::Use::free;
      board.add<Tlacitko10>("", cellBox(column, row), letters[row * columns + column]).show(use, !caged);
    }
  }
  board.add<Template>("", cellBox(cageColumn, cageRow)).setLocked(true);
}

// gameMode counts from 1 and must be set before this is called: mode 2 reads entry 1, with a retez
// of 5.
const Difficulty& G10Shell::difficulty() const { return difficulties[gameMode - 1]; }

Action G10Shell::clicksTo(std::string label) {
  // The label is copied into the handler, which runs after this call has returned.
  return [this, label] {
    playSound(insertSound);
    gotoScreen(label);
  };
}

void G10Shell::menu() {
  stopSounds();
  followProfile();
  setMute(*this);
  addMainMenu();
  addDifficulties();
  // Needs both lists filled, as it walks them to show one step and hide the other.
  showChoice(false);
  efekt = add<G10Transition>("efekt");
  efekt->fadeout();
}

void G10Shell::addMainMenu() {
  // Assigning drops the pointers of an earlier visit to the menu, which showChoice() would
  // otherwise still follow.
  mainPieces = {
      &addMenuHead(logoY), &addSampleBoard(*this, "CC", layout::band(230, 240).inset(9, 0), 3),
      &add<Button>("btnStart", layout::band(506, 96), {"HRÁT", Icon::play_arrow, info.accent, "", 26})
           .onDown([this] { startGame(); }),
      &add<Button>("btnHow", layout::cell(layout::bottom, 0, 2), {"JAK HRÁT", Icon::help}).onDown([this] {
        howto();
      }),
      &add<Button>("btnCredits", layout::cell(layout::bottom, 1, 2), {"O HŘE", Icon::info}).onDown([this] {
        openCredits();
      })};
  mainPieces.push_back(&promo::LinkRow(*this).linkTile().moreGamesGrid().row());
}

void G10Shell::addDifficulties() {
  Column& help = add<Column>("help", stageArea, layout::band(184, 0), Align::left);
  help.heading("VYBER OBTÍŽNOST");
  help.point(Icon::blur_on, palette::coral, "PÍSMENA KRÁTKÉHO SLOVA ZMIZÍ A UŽ SE NEVRÁTÍ.");
  help.point(Icon::autorenew, palette::mint,
             "ZA DOST DLOUHÉ SLOVO SE OBNOVÍ: NA JEJICH MÍSTO DOSTANEŠ NOVÁ.");
  choicePieces = {&help, &addExit(*this, "btnExit", [this] { goBack(); })};
  int mode = 0;
  for (const Difficulty& each : difficulties) {
    // mode goes up here, before the handler copies it: the first button sits at 362 and starts
    // mode 1, the second at 472 and starts mode 2.
    const Rect row = layout::band(362 + 110 * mode++, 96);
    choicePieces.push_back(
        &add<Button>(each.button, row, {each.title, each.icon, each.color, each.note}).onDown([this, mode] {
          startG(mode);
        }));
  }
}

void G10Shell::startGame() {
  playSound(insertSound);
  showChoice(true);
}

void G10Shell::goBack() {
  playSound(insertSound);
  showChoice(false);
}

void G10Shell::showChoice(bool choosing) {
  for (Clip* piece : mainPieces) piece->setVisible(!choosing);
  for (Clip* piece : choicePieces) piece->setVisible(choosing);
  // The title rises from 100 to 84 while the choice is open and comes back with the main menu.
  child("logo")->tween({.y = choosing ? logoY - 16 : logoY}, 200, Ease::out);
  // The corner always leads one step back, so the way out of the game moves over.
  btnQuit->moveTo(layout::topLeft(choosing ? 1 : 0).origin());
  btnQuit->setIcon(choosing ? Icon::home : Icon::arrow_back);
}

void G10Shell::startG(int mode) {
  playSound(insertSound);
  // Has to be set before the game screen is entered, since game() takes retez from the difficulty
  // it selects.
  gameMode = mode;
  efekt->cover(goes("game"));
}

void G10Shell::howto() {
  playSound(insertSound);
  openPanel(Topic::howto);
}

void G10Shell::openCredits() {
  playSound(insertSound);
  openPanel(Topic::credits);
}

void G10Shell::howtoclose() { playSound(insertSound); }

void G10Shell::openPanel(Topic topic) {
  add<G10HowToPanel>("mcHow", topic, [this] { howtoclose(); });
}

void G10Shell::game() {
  // Replaces the rules of the last game. This comes first because Play is built on a reference to
  // them.
  rules.emplace(services.words, services.random, difficulty().retez);
  add<Play>("", *this, *rules);
  // Help opens by itself on entry for as long as helped is false.
  if (!helped) openPanel(Topic::howto);
  add<G10Transition>("efekt").fadeout();
}

void G10Shell::over() {
  // game() must have run before this screen, or rules would be empty.
  hlavni.saveScore(rules->score);
  playSound(completeSound);
  submitSc(rules->score);

  addExit(*this, "btnExit", clicksTo("menu"));
  addFinalScore(*this, rules->score, info.accent);
  addStats(*this, {{"tf_mode", "OBTÍŽNOST", difficulty().title},
                   {"tf_found", "SLOVA", std::to_string(rules->wordCount)},
                   {"tf_left", "NA DESCE", std::to_string(rules->tilesLeft())}});
  // Before the first scored word there is no best one, so a dash takes its place.
  addStats(*this, {{"tf_bestWord", "NEJLEPŠÍ SLOVO", rules->wordCount > 0 ? rules->best.word : "–"}},
           layout::band(438, 84));
  addAgainAndMenu(*this, clicksTo("game"), clicksTo("menu"));
}

std::string G10Shell::modeName(int board) const { return titleOf(difficulties, board); }

}  // namespace verbolina::g10
