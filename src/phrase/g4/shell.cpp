/*
 * Leads from the menu to a choice of fixed boards, through a game to its results, with pages for
 * rules and settings and a total kept over all games. currentGame is a place in the list of boards
 * and decides what shown() returns; gameMode holds that board's id, under which plays and records
 * are stored. game() fills `rules` and over() reads them, so over() needs a game before it.
 * Sending the total puts totalMode into gameMode, and setDate() and game() put a board's id back.
 */
#include "phrase/g4/shell.h"

#include <utility>

#include "kit/results.h"
#include "phrase/fixed_boards.h"
#include "phrase/g4/play.h"
#include "phrase/pages.h"
#include "ui/effects.h"

namespace verbolina::g4 {
namespace {

constexpr Sound ClickSound{"ClickSound", Tune::click};
constexpr Sound OverSound{"OverSound", Tune::over};

// Stands in gameMode for the total of all games, so it must differ from every board's id;
// modeName() tests for it first.
constexpr int totalMode = 100000;
constexpr double previewTile = 37;
// Seven columns and eleven rows of 37 make 259 by 407. The preview thus ends at x 324.5, before
// the right arrow at 330, and at y 519, above the record's panel at 542.
constexpr Rect preview{65.5, 112, 7 * previewTile, 11 * previewTile};

void addPreviewTile(Clip& holder, const phrase::Board& board, int cell) {
  const Rect box{board.columnOf(cell) * previewTile, board.rowOf(cell) * previewTile, previewTile,
                 previewTile};
  Tile& tile = holder.add<Tile>("", box, {.letter = board.tiles[cell].letter});
  dressBonus(tile, board.tiles[cell]);
  // The tiles touch, so each gets a rim.
  Clip& mark = tile.child("mark")->setBox(tile.area()).setVisible(true);
  mark.add<Box>("bc", tile.area().inset(-0.5), {palette::background, 9, 1.5}).setState(3);
}

struct Setting {
  const char* button;
  Icon icon;
  const char *title, *note;
};

// A card over half the screen; returns its switch, which is on in state 1 and off in state 2.
Button& addSetting(Clip& parent, int place, const Setting& setting, Color accent) {
  // The first card spans y 76 to 371 and the second 383 to 678, with 12 between them.
  const Rect card = layout::band(76 + 307 * place, 295), inner = card.inset(20, 0);
  addPanel(parent, card);
  Slab& badge = parent.add<Slab>("", Rect::around({card.centre().x, card.y + 62}, 72, 76), accent);
  badge.add<Glyph>("", badge.face().inset(15), {setting.icon, palette::ink});
  parent.add<TextField>("", {inner.x, card.y + 114, inner.width, 30}, {setting.title, 21});
  parent.add<TextField>(
      "", {inner.x, card.y + 148, inner.width, 48},
      {.text = setting.note, .size = 14, .color = palette::quietText, .font = Font::plain, .wrap = true});
  return parent
      .add<Button>(setting.button, {inner.x, card.bottom() - 80, inner.width, 60}, {"ZAPNUTO", Icon::check})
      .setFaces({{Icon::check, palette::green, "ZAPNUTO"}, {Icon::close, palette::quiet, "VYPNUTO"}});
}

}  // namespace

G4Shell::G4Shell(const ModuleContext& context)
    : Shell(context, 294, "ostrevelSsss",
            {.ownKey = SoundRules::OwnKey::mute, .gate = SoundRules::Gate::ownMute}) {
  sopic.defaults({{"mute", 0}});
  sopic.defaults({{"bc", 1}});
  sopic.defaults({{"submit", 1}});
  sopic.defaults({{"nick", "GUEST"}, {"total", 0}, {"best", 0}, {"consent", 0}});

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  defineScreen("settings", [this] { settings(); });
  defineScreen("choose", [this] { choose(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G4Shell::picture(Clip& frame) {
  // A whole board, from whose top some words have gone; DESKA is being dragged.
  const phrase::Grid& grid = phrase::g4Boards().front().board;
  phrase::addStill(
      frame, frame.area(), grid,
      ". . R . . . .\nO . O E . . K\nT E D2 K . T S\nM S T E K3 Á A\nO2 Í I S N A Z\n"
      "D L N L V Í K\nĚ E A A O D3 A\nT M S T R P3 O\nT Y K O N E J\nJ S L A D É R\n"
      "Z E2 T É Z Y T",
      {grid.cellAt(2, 2), grid.cellAt(3, 3), grid.cellAt(3, 4), grid.cellAt(4, 3), grid.cellAt(5, 4)},
      dressBonus);
}

// The handler keeps its own copy of the action, since it runs after this call has returned. The
// click comes first because the action may leave the screen.
Action G4Shell::clicking(Action action) {
  return [this, action] {
    playClick();
    action();
  };
}

void G4Shell::playClick() { playSound(ClickSound); }

void G4Shell::menu() {
  // Sound switched on in the settings takes effect here and not at the switch. Reading the flag
  // also clears it, so a later visit to the menu does not undo a mute made since.
  if (std::exchange(soundTurnedOn, false)) {
    hlavni.setMuted(false);
    setAudio(true);
  }
  followProfile();
  setMute(*this);
  followOwnKey();
  addMenuHead(84);
  // Cells are numbered down the columns: with three rows, cell 7 is column 2, row 1. The trail 3,
  // 7, 11, 10, 13 therefore runs over D, E, S, K, A.
  phrase::addStill(*this, layout::band(192, 162), {7, 3, phrase::Connection::neighbours},
                   "K D2 . . . O .\nO L E K3 A T Í\nM N Á S V R E", {3, 7, 11, 10, 13}, dressBonus);
  add<Button>("btnStart", layout::band(376, 82),
              {"HRÁT", Icon::play_arrow, info.accent, "VYBER SI JEDNU Z PĚTI DESEK"})
      .onDown(clicking(goes("choose")));
  add<Button>("btnHelp", layout::band(470, 60), {"JAK HRÁT", Icon::help}).onDown(clicking(goes("howto")));
  add<Button>("btnMenu", layout::band(538, 60), {"NASTAVENÍ", Icon::settings})
      .onDown(clicking(goes("settings")));
  addTotalButton(layout::bottom);
}

void G4Shell::addTotalButton(Rect box) {
  // Read afresh for each screen, and before checkTotal(), which compares it and sends it.
  overall = sopic.number("total");
  Button& btnSubmit = add<Button>("btnSubmit", box, {.icon = Icon::upload});
  btnSubmit.child("icon")->setBox(Rect::around({24, 28}, 22, 22));
  btnSubmit.add<TextField>("tf", {48, 0, 170, 56}, {.text = "ODESLAT CELKEM", .align = Align::left});
  btnSubmit.add<TextField>("tf_overall", {box.width - 136, 0, 120, 56},
                           {std::to_string(overall), 22, palette::yellow, Font::bold, Align::right});
  checkTotal();
}

// Decides whether the total can be sent. It finds the button by name and uses it at once, so
// addTotalButton() must have run on the current screen.
void G4Shell::checkTotal() {
  auto& btnSubmit = static_cast<Button&>(*child("btnSubmit"));
  // This is the stored "best" that goes with the total, not best(), which belongs to one board.
  // With 500 stored, a total of 500 offers nothing and one of 620 can be sent.
  if (sopic.number("best") >= overall) {
    // With nothing to send it is no button, but the total still reads clearly.
    btnSubmit.onDown({});
    btnSubmit.setColor(palette::panel);
    btnSubmit.child("icon")->setVisible(false);
    auto& label = static_cast<TextField&>(*btnSubmit.child("tf"));
    label.moveTo({layout::margin, 0});
    label.setText("CELKEM");
    return;
  }
  btnSubmit.onDown(clicking([this] {
    // Set before sending, so that the score goes under the total and not under the board last
    // played.
    gameMode = totalMode;
    submitSc(overall);
  }));
}

void G4Shell::howto() {
  Page& page = add<Page>("how", "JAK HRÁT");
  page.point(Icon::gesture, palette::green,
             "TÁHNI PRSTEM PŘES 3 AŽ 12 SOUSEDNÍCH PÍSMEN, TŘEBA I ŠIKMO. ZVEDNUTÍM PRSTU SLOVO POTVRDÍŠ.");
  page.point(Icon::south, palette::orange,
             "POUŽITÁ PÍSMENA ZMIZÍ, OSTATNÍ SPADNOU A NOVÁ NEPŘIBUDOU. VŠICHNI HRAJÍ STEJNOU DESKU.");
  phrase::explainValue(page);
  page.point(Icon::bolt, palette::blue,
             "MODRÉ PÍSMENO BODY ZDVOJNÁSOBÍ, RŮŽOVÉ ZTROJNÁSOBÍ. BONUSY SE MEZI SEBOU NÁSOBÍ.");
  // The sum in the text has to match the letters: K2 and L3 carry the bonuses 2 and 3, which
  // Rules::multiplier() would turn into 6, and 32 × 6 = 192.
  phrase::addExample(page, "K2 O L3 O", {0, 1, 2, 3},
                     "(3 + 1 + 3 + 1) × 4 = 32\nOBA BONUSY: 32 × 2 × 3 = 192 BODŮ", dressBonus);
  page.point(Icon::flag, palette::coral,
             "KAŽDÁ DESKA MÁ SVŮJ ÚKOL. HRA KONČÍ, KDYŽ VYČERPÁŠ LIMIT NEBO DOJDOU SLOVA.");
  addExit(*this, "btnExit", clicking(goes("menu")));
}

void G4Shell::settings() {
  addExit(*this, "btnExit", clicking(goes("menu")));
  addHeading(*this, "NASTAVENÍ");

  Button& btnSound = addSetting(
      *this, 0, {"btnSound", Icon::volume_up, "ZVUKY", "TÓNY PŘI SKLÁDÁNÍ SLOV, U TLAČÍTEK A NA KONCI HRY."},
      info.accent);
  // The key and the switch count differently: mute 1 means sound off, which is state 2; other
  // values show it as on.
  btnSound.setState(sopic.number("mute") == 1 ? 2 : 1).onDown(clicking([this, &btnSound] {
    setSound(btnSound);
  }));

  Button& btnSub = addSetting(
      *this, 1, {"btnSub", Icon::emoji_events, "ŽEBŘÍČEK", "PO KAŽDÉ HŘE TI NABÍDNE ODESLÁNÍ VÝSLEDKU."},
      palette::yellow);
  // Here the key holds the switch's state itself, 1 or 2, and whatever is not 2 counts as on.
  btnSub.setState(sopic.number("submit") == 2 ? 2 : 1).onDown(clicking([this, &btnSub] {
    setSubmit(btnSub);
  }));
}

void G4Shell::setSound(Button& btnSound) {
  // Tells where the switch is going, judged by the state before the change. From state 2 the flag
  // becomes true, mute 0 and the state 1. Switching off again before leaving makes it false, and
  // the menu then turns nothing on.
  soundTurnedOn = btnSound.state() == 2;
  sopic.set("mute", soundTurnedOn ? 0 : 1);
  btnSound.setState(soundTurnedOn ? 1 : 2);
}

void G4Shell::setSubmit(Button& btnSub) {
  // 3 minus the state swaps 1 and 2.
  btnSub.setState(3 - btnSub.state());
  sopic.set("submit", btnSub.state());
}

void G4Shell::choose() {
  // The choice opens on the first board each time, whichever was played last.
  currentGame = 0;
  addExit(*this, "btnExit", clicking(goes("menu")));
  tf_date = addHeading(*this, "", "tf_date");
  setMute(*this);
  tf_goal = add<TextField>("tf_goal", layout::band(70, 28), {"", 15, info.accent});
  holder = add("holder", preview);
  const double middle = preview.centre().y - 40;
  // Despite its name this is the left arrow, which steps to the board before; btnPrev steps to the
  // one after.
  add<Button>("btnNext", {layout::margin, middle, 44, 80}, {.icon = Icon::chevron_left})
      .onDown(clicking([this] { goNext(); }));
  add<Button>("btnPrev", {330, middle, 44, 80}, {.icon = Icon::chevron_right}).onDown(clicking([this] {
    goPrev();
  }));
  addPanel(*this, layout::band(542, 60));
  tf_best = add<TextField>("tf_best", layout::band(542, 60), {"", 18, palette::yellow});
  btnGo = addMode(layout::bottom, "btnGo", {"HRÁT", Icon::play_arrow, palette::green}, "btnRes", 0);
  btnGo->onDown(clicking(goes("game")));
  // gameMode is read at the touch, so the results are those of the board then on show, not of the
  // 0 given above.
  child("btnRes")->onDown(clicking([this] { showRes(gameMode); }));
  // Comes last because it writes into the fields, the button and the holder made above.
  setDate();
}

void G4Shell::turn(int by) {
  const int count = static_cast<int>(phrase::g4Boards().size());
  // Adding the count keeps the remainder from going negative: with five boards, a step of -1 from
  // 0 gives (0 - 1 + 5) % 5 = 4.
  currentGame = (currentGame + by + count) % count;
  setDate();
}

void G4Shell::setDate() {
  // Comes first, since the keys below are formed from it.
  gameMode = shown().id;
  // Runs at each turn to a board, so a default must fill only a missing key; otherwise browsing
  // would wipe the counts and records.
  sopic.defaults({{numbered("played", gameMode), 0}});
  sopic.defaults({{numbered("g", gameMode), 0}});
  const int played = sopic.number(numbered("played", gameMode));
  tf_date->setText(numbered("HRACÍ DESKA ", currentGame + 1));
  tf_goal->setText(goalOf(gameMode).note);
  tf_best->setText(numbered("TVŮJ REKORD:", best()));
  btnGo->setLabel(played == 0 ? "HRÁT" : numbered("HRÁT (", played) + "X)");

  // Without this the tiles of each board would pile up on those of the last.
  holder->removeChildren();
  for (int cell = 0; cell < shown().board.cells(); ++cell) addPreviewTile(*holder, shown().board, cell);
}

void G4Shell::game() {
  // Set again because sending the total from the results leaves totalMode here, and the replay
  // button comes straight to this screen.
  gameMode = shown().id;
  rules.emplace(services.words, shown());
  add<ws_fairly_30>("play", *this, *rules);
}

void G4Shell::over() {
  const int score = rules->score.value();
  // Done before best() is read for the figures below, so a new record already shows there. The
  // result tells whether the badge appears.
  const bool newBest = sopic.raise(numbered("g", gameMode), score);
  // With the setting at 2 the score is not sent, but it still counts for the record and the total.
  if (sopic.number("submit") != 2) submitSc(score);
  // Must come before addTotalButton(), which reads the total back from the store.
  sopic.add("total", score);
  playSound(OverSound);
  sopic.add(numbered("played", gameMode), 1);
  hlavni.saveScore(score);

  addExit(*this, "btnExit", clicking(goes("menu")));
  addHeading(*this, numbered("HRACÍ DESKA ", currentGame + 1));
  setMute(*this);
  addFinalScore(*this, score, info.accent);
  pop(addRecordBadge(*this, "mcRecord").setState(newBest ? 2 : 1).setVisible(newBest));
  addStats(*this,
           {{"tf_found", "SLOVA", std::to_string(rules->found.count())},
            {"tf_best", "REKORD", std::to_string(best())}},
           layout::band(346, 120));
  addTotalButton(layout::band(482, 60));
  add<Button>("btnAll", layout::cell(layout::bottom, 0, 2), {"DESKY", Icon::apps})
      .onDown(clicking(goes("choose")));
  add<Button>("btnAgain", layout::cell(layout::bottom, 1, 2), {"ZNOVU", Icon::replay, palette::green})
      .onDown(clicking(goes("game")));
  Clip& btnW = add<Button>("btnW", layout::band(550, 60), {"NALEZENÁ SLOVA", Icon::list});
  auto& mcWords = add<FoundWordsPanel>("mcWords", rules->found, 26);
  btnW.onDown(clicking([&mcWords] { mcWords.bringIn(); }));
  mcWords.btnExit2.onDown(clicking([&mcWords] { mcWords.sendAway(); }));
}

std::string G4Shell::modeName(int board) const {
  if (board == totalMode) return "CELKEM";
  const auto& boards = phrase::g4Boards();
  for (std::size_t index = 0; index < boards.size(); ++index) {
    // The title follows the place in the list and not the id: the board at index 2 is "DESKA 3"
    // whatever its id. An id that is not found gives an empty string.
    if (boards[index].id == board) return numbered("DESKA ", static_cast<int>(index) + 1);
  }
  return {};
}

}  // namespace verbolina::g4
