/*
 * Runs the game screen of a mode, from the offer to continue a saved game to the panel after its
 * last level. gameWs_24 builds a fresh Level, lays out texts, buttons, slot rows and board around
 * it, and lets the board's hooks drive the rest. A found word pays into the bonus, hints and
 * passing time take from it, and a cleared board leads through showCompl to endGame. There the
 * score is settled, and finalRestart raises the number and brings startLevel round again. The
 * shell holds the score and the saves, while bonus and hints live in `rules`.
 */
#include "search/g14/play.h"

#include "common/text.h"
#include "kit/resume_page.h"
#include "search/g14/shell.h"

namespace verbolina::g14 {
namespace {

constexpr Sound ClickSound14{"ClickSound14", Tune::click};
constexpr Sound WordSound14{"WordSound14", Tune::success};
constexpr Sound LevelSound214{"LevelSound214", Tune::level};
constexpr Sound konecSound14{"konecSound14", Tune::over};

struct BoardLook {
  search::GridLook grid;
  double outlineSize;
  double markerScale;
  Point markerShift;  // of the marker's corner from the corner of its letter's text field
};

// By difficulty.
constexpr BoardLook boardLooks[] = {
    {{65, {32, 226}, 45, -2, -7}, 40, 1, {2, -3}},
    {{50, {20, 220}, 28, -2, -9}, 30, 0.7, {1, -5}},
    {{38, {24, 218}, 25, -2, -4}, 28, 0.6, {-1, -3}},
};

// The enum's value is the index, so the table must keep the order of the difficulties.
const BoardLook& lookOf(const Level& level) { return boardLooks[static_cast<int>(level.theme.difficulty)]; }

constexpr Rect paper{14, 209, 362, 354};
constexpr Rect wordLine{68, 66, 254, 38};
constexpr double markerSide = 64;

}  // namespace

// gameMode counts from 1 and `modes` from 0. The level begins at the mode's first, which newGame
// relies on.
gameWs_24::gameWs_24(G14Shell& shell) : shell(shell), mode(modes[shell.gameMode - 1]), level(mode.first) {
  defineScreen("game", [this] { startLevel(); });
  definePassage("restart", "game");
  if (const auto saved = shell.savedGame(shell.gameMode))
    askToContinue(*saved);
  else
    gotoScreen("game");
}

void gameWs_24::askToContinue(SavedGame saved) {
  // The save names the last completed level, so the offer shows the one after it: 47 in the mode
  // 41 to 80 leads to 48, shown as "8/40".
  add<ResumePage>("ccc", shell.info, modeLook(shell.gameMode),
                  std::vector<Stat>{{"tf_savedLevel", "LEVEL", mode.progress(saved.level + 1)},
                                    {"tf_savedScore", "SKÓRE", std::to_string(saved.score)}});
  ResumePage::addContinue(*this, "btnLoad").onDown([this, saved] { loadGame(saved); });
  ResumePage::addNewGame(*this, "btnNew").onDown([this] { newGame(); });
  addExit(*this, "btnExit", [this] { shell.gotoScreen("menu"); });
}

void gameWs_24::loadGame(SavedGame saved) {
  // SavedGame::read refuses a save at the mode's last level, so this stays within the mode.
  level = saved.level + 1;
  shell.continueFrom(saved.score);
  gotoScreen("game");
}

void gameWs_24::newGame() {
  shell.eraseSaved();
  gotoScreen("game");
}

void gameWs_24::startLevel() {
  shell.showMute();
  // Comes before the add methods, which read the level from `rules`.
  rules.emplace(level, shell.services.random);
  addTexts();
  addButtons();
  addBoard();
  list = &add<SlotList>("list", rules->puzzle.placed(), rules->lettersGiven());
  list->showW([this] { shell.playSound(ClickSound14, 0.5); });
  mcEfekt = &add<G14FoundWordPopup>("mcEfekt", wordLine);
  Clip& blocker = add("blocker", stageArea);
  blocker.add<G14LevelBanner>("banner", Rect{68, 126, 254, 64}, shell.info.accent)
      .announce(mode.progress(level));
  // A point goes every two seconds and countDown stops at 0, so an untouched 100 lasts 200
  // seconds.
  tm = every(2000, [this] {
    rules->countDown();
    showBonus();
  });
}

void gameWs_24::addTexts() {
  tf_name = &add<TextField>("tf_name", {68, 12, 254, 30}, {upper(rules->theme.list.title), 21});
  addCaption(*this, "tf_level", {108, 42, 78, 18}, mode.progress(level), Align::right);
  addCaption(*this, "", {186, 42, 14, 18}, "·");
  addCaption(*this, "tf_diff", {200, 42, 78, 18}, std::string(difficultyName(rules->theme.difficulty)),
             Align::left);
  tf_res = &add<TextField>("tf_res", wordLine, {"", 26, palette::yellow});

  const Rect track = layout::band(586, 8);
  add<Box>("", track, {palette::panel, 4});
  // Level 10 of 40 gives 0.25; without the 1.0 the integer division would give 0. The lerp starts
  // from the track's height, so the bar is at least as wide as it is high.
  const double share = 1.0 * mode.within(level) / mode.maxLevels();
  add<Box>("progress", {track.x, track.y, std::lerp(track.height, track.width, share), track.height},
           {shell.info.accent, 4});
}

void gameWs_24::addButtons() {
  const Rect row = layout::bottom;
  btnExit = &addExit(*this, "btnExit", [this] { shell.gotoScreen("menu"); });
  addPanel(*this, {row.x, row.y, 108, row.height});
  addCaption(*this, "", {row.x, row.y + 6, 108, 18}, "BONUS");
  tf_limit = &add<TextField>("tf_limit", {row.x, row.y + 23, 108, 32}, {"", 24, palette::yellow});
  btnHint = &add<Button>("btnHint", {row.x + 116, row.y, row.width - 116, row.height},
                         {"NÁPOVĚDA", Icon::lightbulb, palette::yellow});
  btnHint->onDown([this] { showHint(); });
  // Both write to controls made above, so they come last.
  showBonus();
  showHintsLeft();
}

void gameWs_24::addBoard() {
  add<Slab>("bc", paper, palette::paper);
  h = &add<Box>("h", {0, 0, markerSide, markerSide}, {palette::yellow, markerSide / 2});
  h->setScale(lookOf(*rules).markerScale).setVisible(false);
  // A new level starts with a new pen. It is a member because the board is given its address, and
  // takenEarly moves it on.
  pen = {lookOf(*rules).outlineSize};

  // startLevel makes `list` after the board, so the hooks look it up through `this` when they run.
  search::WordSearchBoard::Setup setup{lookOf(*rules).grid, &pen, tf_res};
  setup.hooks.selected = [this](const search::Selection&) { h->setVisible(false); };
  setup.hooks.takenEarly = [this](const std::string& word) {
    list->row(word).shake(shell.services.random);
    shell.playSound(WordSound14);
    pen.step();
  };
  setup.hooks.found = [this](const std::string& word, const search::Selection&) { foundWord(word); };
  setup.hooks.completed = [this] { showCompl(); };
  add<search::WordSearchBoard>("board", rules->puzzle, std::move(setup));
}

void gameWs_24::showBonus() { tf_limit->setText(numbered("+", rules->bonus())); }

void gameWs_24::showHintsLeft() {
  btnHint->setLabel(numbered("NÁPOVĚDA (", rules->hintsLeft()) + "X)");
  btnHint->setAlpha(rules->hintsLeft() > 0 ? 1 : 0.5);
}

void gameWs_24::showHint() {
  // A marker still on show blocks another hint, so a second tap costs nothing until a selection
  // hides it.
  const auto first = h->visible() ? std::nullopt : rules->takeHint();
  if (!first) return;
  const BoardLook& look = lookOf(*rules);
  // markerShift is meant for a corner but centreOn takes a centre, so half the scaled side is
  // added: 64 × 0.7 / 2 = 22.4 at scale 0.7.
  const double half = markerSide * look.markerScale / 2;
  h->centreOn(look.grid.letterBox(*first).origin() + look.markerShift + Point{half, half}).setVisible(true);
  showHintsLeft();
  showBonus();
}

void gameWs_24::foundWord(const std::string& word) {
  rules->rewardWord();
  showBonus();
  pop(*tf_limit);
  list->row(word).showFound();
  mcEfekt->play(word);
}

void gameWs_24::showCompl() {
  // The level's 50 points count at once; what is left of the bonus follows in endGame, half a
  // second later.
  shell.addScore(levelPoints);
  after(500, [this] {
    shell.playSound(LevelSound214, 2);
    endGame();
  });
}

void gameWs_24::endGame() {
  const bool lastLevel = level == mode.last;
  // Stopped first, so that the bonus added to the score is the one the panel shows.
  tm.stop();
  shell.addScore(rules->bonus());
  if (lastLevel) {
    shell.stopSounds();
    shell.playSound(konecSound14);
  } else {
    // Comes after addScore, since saveGame stores the running score. The last level is not saved,
    // as SavedGame::read would refuse it.
    shell.saveGame(level);
  }

  const Action exitMenu = [this] { shell.gotoScreen("exit"); };
  const auto& mcDone = add<G14LevelCompletePanel>(
      "mcDone", G14LevelCompletePanel::Result{rules->bonus(), shell.score, lastLevel},
      lastLevel ? exitMenu : Action([this] { finalRestart(); }), [this] { shell.submit(); }, exitMenu);
  tf_name->setText("");
  tf_res->setText("COMPLETE");
  // The word line becomes the panel's headline: moved into the room kept for it, then raised above
  // the panel.
  tf_res->setBox(mcDone.headline()).raise();
  btnExit->raise();
}

// "restart" leads back to "game", where startLevel builds the raised level. endGame offers this
// only below the mode's last level, so the number stays within the mode.
void gameWs_24::finalRestart() {
  ++level;
  gotoScreen("restart");
}

}  // namespace verbolina::g14
