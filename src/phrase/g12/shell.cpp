/*
 * Runs the g12 module: a menu of thirty boards, the help, the play screen and the result. Pressing
 * a board goes through choose(), which either begins it at once or asks whether to resume its
 * saved game. The answer travels to play() in `save`, and the board in `herniDeska`. The round
 * lives in `rules`, which play() fills and over() reads, so "over" may only follow "play". The
 * record `sopic` holds the best scores and the unfinished games between visits.
 */
#include "phrase/g12/shell.h"

#include "kit/dialogs.h"
#include "kit/results.h"
#include "phrase/fixed_boards.h"
#include "phrase/g12/play.h"
#include "phrase/pages.h"
#include "promo/link_row.h"

namespace verbolina::g12 {
namespace {

constexpr Sound endSound{"endSound", Tune::over};

// Continue the current board's saved game, start the board anew, or stay.
class G12ResumeDialog : public ResumeDialog {
 public:
  // The text is put together here and the callbacks keep just the shell, so `saved` may be a local
  // of choose() that is gone when a button is pressed.
  G12ResumeDialog(G12Shell& shell, const Rules& saved)
      : ResumeDialog(
            numbered("MŘÍŽKA ", shell.herniDeska) + numbered("\nBODY: ", saved.score.value()) +
                numbered(", ČAS: ", saved.left) + " S",
            [&shell] { play(shell, true); }, [&shell] { play(shell, false); }) {
    button("btnExit", {"ZPĚT", Icon::arrow_back}).onDown([this] { hide(); });
    add<Button>("btnClose", {width() - 56, 12, 44, 46}, {.icon = Icon::close}).onDown([this] { hide(); });
    setState(2);
    // From state 2 this waits 82 steps and then goes straight to state 84.
    after((restingStep - 2) * stepMs, [this] { setState(restingStep); });
  }

 private:
  static constexpr int restingStep = 84;

  // `save` has to be set before the change of screen, as G12Shell::play() reads it there. Starting
  // anew also wipes the stored game, so it is not offered again if the player leaves before
  // finding a word.
  static void play(G12Shell& shell, bool save) {
    shell.save = save;
    if (!save) shell.sopic.set(Rules::unsaved(shell.herniDeska));
    shell.gotoScreen("play");
  }
};

}  // namespace

G12Shell::G12Shell(const ModuleContext& context) : Shell(context, 320, "mrizky", hostMuteSwitch) {
  defineScreen("intro", [this] { intro(); });
  defineScreen("help", [this] { help(); });
  definePlay(
      "play", [this] { play(); }, "intro");
  defineScreen("over", [this] { over(); });
  // Comes last, since a screen has to be defined before it can be shown.
  gotoScreen("intro");
}

void G12Shell::picture(Clip& frame) {
  phrase::addStill(frame, frame.area(), phrase::g12Boards().front().board,
                   "S A K D I\nM Ř O N Á\nP S Í Ž R\nT L E K Ě\nI V O Y A", {1, 6, 12, 17, 18, 24});
}

void G12Shell::closeLeaderboard() {
  removeChild("leader");
  removeChild("mcScores");
}

// On to the next board.
void G12Shell::removeL() {
  closeLeaderboard();
  choose(herniDeska % boardCount + 1);
}

void G12Shell::initMore(Clip& button) {
  button.setVisible(!services.settings.makerStorePage.empty()).onDown([this] { showMoreGames(); });
}

void G12Shell::intro() {
  addMenuHead(72);
  promo::LinkRow(*this).appSocialPage().recentScores().phoneMore();
  setMute(*this);
  for (int board = 1; board <= boardCount; ++board) addBoardButton(board);
  add<Button>("btnHow", {layout::margin, layout::bottom.y, 60, 60}, {.icon = Icon::help})
      .onDown(goes("help"));
  addResults();
}

void G12Shell::addBoardButton(int board) {
  constexpr int perRow = 5;
  const int line = (board - 1) / perRow;
  const Rect row = layout::band(182 + 71 * line, 64);
  // Loads the save into a throwaway Rules, so a board is marked as waiting just when choose()
  // would offer to resume it.
  const bool waiting = Rules(services.words, board).load(sopic);
  // A waiting game takes precedence over a best score in the colour; the best score still shows in
  // the note.
  const Color color = waiting ? palette::yellow : best(board) > 0 ? info.accent : palette::paper;
  const std::string note = best(board) > 0 ? std::to_string(best(board)) : "–";
  Button& button =
      add<Button>(numbered("deska", board), layout::cell(row, (board - 1) % perRow, perRow, 7),
                  {.label = std::to_string(board), .color = color, .note = note, .textSize = 20});
  if (waiting) button.add<Glyph>("mcSaved", {button.width() - 20, 4, 16, 16}, {Icon::save, palette::ink});
  button.onDown([this, board] { choose(board); });
}

// Each board has a leaderboard of its own; the arrows pick the one that the button opens.
void G12Shell::addResults() {
  const double y = layout::bottom.y;
  add<Button>("btnRes", {136, y, 186, 60},
              {numbered("MŘÍŽKA ", herniDeska), Icon::emoji_events, palette::quiet, "ŽEBŘÍČEK"})
      .onDown([this] { showRes(herniDeska); });
  const auto stepping = [this](int by) {
    // Adding boardCount - 1 keeps the remainder from going negative: from board 1 a step back
    // gives 29 % 30 + 1 = 30, and from board 30 a step on gives 60 % 30 + 1 = 1.
    return [this, by] { pick((herniDeska + by + boardCount - 1) % boardCount + 1); };
  };
  add<Button>("btnPrev", {88, y, 44, 60}, {.icon = Icon::chevron_left}).onDown(stepping(-1));
  add<Button>("btnNext", {326, y, 48, 60}, {.icon = Icon::chevron_right}).onDown(stepping(1));
}

void G12Shell::help() {
  Page& page = add<Page>("how", "JAK HRÁT");
  page.point(Icon::timer, palette::blue,
             "NA KAŽDOU Z TŘICETI MŘÍŽEK MÁŠ TŘI MINUTY. PÍSMENA V NÍ ZŮSTÁVAJÍ.");
  page.point(
      Icon::gesture, palette::green,
      "TÁHNI PRSTEM PŘES SOUSEDNÍ PÍSMENA, TŘEBA I ŠIKMO. TAHEM ZPĚT PÍSMENO UBEREŠ, ZVEDNUTÍM PRSTU SLOVO "
      "POTVRDÍŠ.");
  page.point(Icon::straighten, palette::orange,
             "SLOVO MÁ 3 AŽ 12 PÍSMEN A KAŽDÉ POLÍČKO V NĚM POUŽIJEŠ JEN JEDNOU.");
  phrase::explainValue(page);
  phrase::addExample(page, "A K T L N\nŘ E O S O", {2, 5, 6, 9}, "KOLO: (3 + 1 + 3 + 1) × 4 = 32 BODŮ");
  page.point(
      Icon::save, palette::yellow,
      "MŘÍŽKA, NA KTERÉ UŽ MÁŠ SLOVO, SE ULOŽÍ A POČKÁ NA TEBE. POZNÁŠ JI PODLE ŽLUTÉ BARVY A DISKETY. "
      "PRAPORKEM JI UKONČÍŠ DŘÍV.");
  addExit(*this, "btnExit", goes("intro"));
}

// The results button names the board whose leaderboard it opens, so it follows every choice.
void G12Shell::pick(int board) {
  // Both numbers move together, so the shell's mode and the current board stay the same. The
  // button is looked up because it belongs to the menu; begin() called from the result screen
  // finds none.
  gameMode = herniDeska = board;
  if (Clip* btnRes = child("btnRes")) static_cast<Button*>(btnRes)->setLabel(numbered("MŘÍŽKA ", herniDeska));
}

// Without a loadable save the board starts at once. Otherwise the choice is left to the dialog,
// and one left over from an earlier press is removed first so that two never share the name.
void G12Shell::choose(int board) {
  Rules saved(services.words, board);
  if (!saved.load(sopic)) return begin(board);
  pick(board);
  if (Clip* closed = child("mcResume")) closed->remove();
  add<G12ResumeDialog>("mcResume", *this, saved);
}

// Clears `save`, which may still be true from a resumed game.
void G12Shell::begin(int board) {
  pick(board);
  save = false;
  gotoScreen("play");
}

// The Rules object is replaced and, if wanted, loaded before G12Game is made, because the game
// keeps a reference to it and draws from it.
void G12Shell::play() {
  rules.emplace(services.words, herniDeska);
  if (save) rules->load(sopic);
  addExit(*this, "btnExit", [this] {
    // With no word found the stored entries are left untouched.
    if (rules->underWay()) sopic.set(rules->saved());
    gotoScreen("intro");
  });
  add<Button>("btnEnd", layout::topRight(1), {.icon = Icon::flag}).onDown(goes("over"));
  setMute(*this);
  add<G12Game>("game", *this, *rules);
}

// Reached when the round ends by itself and through the flag. The saved game is wiped so that a
// finished board is not offered for resuming.
void G12Shell::over() {
  const int score = rules->score.value();
  sopic.set(Rules::unsaved(herniDeska));
  // Raised before the statistics are built, so best() below already includes this score.
  const bool newBest = sopic.raise(numbered("best", herniDeska), score);
  hlavni.saveScore(score);
  submitSc(score);
  playSound(endSound);

  addExit(*this, "btnExit", goes("intro"));
  addHeading(*this, numbered("MŘÍŽKA ", herniDeska));
  addStats(*this,
           {{"tf_score", "TVOJE SKÓRE", std::to_string(score), palette::yellow},
            {"tf_best", "REKORD", std::to_string(best(herniDeska))}},
           layout::band(72, 96));
  // A new best moves the list down by 24 to clear the badge and shortens it by as much; both
  // versions end at y 608.
  phrase::addWordPages(*this, layout::band(newBest ? 200 : 176, newBest ? 408 : 432), rules->found, 12);
  addRecordBadge(*this, "mcBest").centreOn({stageArea.centre().x, 172}).setVisible(newBest);
  add<Button>("btnAgain", layout::cell(layout::bottom, 0, 2), {"ZNOVU", Icon::replay}).onDown([this] {
    begin(herniDeska);
  });
  add<Button>("btnMenu", layout::cell(layout::bottom, 1, 2), {"MŘÍŽKY", Icon::grid_4x4, palette::green})
      .onDown(goes("intro"));
}

// Numbers outside 1 to 30 give an empty name.
std::string G12Shell::modeName(int board) const {
  return board >= 1 && board <= boardCount ? numbered("MŘÍŽKA ", board) : "";
}

}  // namespace verbolina::g12
