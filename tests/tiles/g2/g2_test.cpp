/*
 * Plays tile 2 from the outside through a Player, from the menu through each mode to the score
 * boards, with pauses, saved games and settings on the way. The fixture finds words among the
 * blocks on screen and taps them by position, or writes a saved game into the store to get a known
 * board. Many tests count time exactly, so the waits inside start, playWord and shot are part of
 * their sums. Points are read from tf_current before the word is sent, and the tests add them up
 * to check totals, records and boards.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "player/player.h"

namespace verbolina::g2 {
namespace {

using testing::ElementsAre;

class Game : public testing::Test {
 protected:
  Game() { player.open(2); }

  void start(const std::string& button) {
    player.tap("mcModes." + button);
    player.wait(200);
  }

  // Opens the game anew with these columns in the slot, each a JSON list from the top down.
  void store(int slot, const std::vector<std::string>& columns, const std::string& score = "40") {
    // For slot 12 this builds {"score12":40,"g12_a":["A"],"g12_b":[] and so on up to f. Columns
    // and score are pasted in as they come, so a test can also store damaged ones.
    std::string json = numbered("{\"score", slot) + "\":" + score;
    for (std::size_t i = 0; i < 6; ++i)
      json += numbered(",\"g", slot) + "_" + "abcdef"[i] + "\":" + (i < columns.size() ? columns[i] : "[]");
    // The tile is closed while the record changes and reads it on opening.
    player.quit();
    player.store("g2", "savedgame11", json + "}");
    player.open(2);
  }

  void resume(const std::string& button) {
    // Works only if the slot of this mode holds a sound game: otherwise no dialogSave comes up to
    // be answered. Its btn1 goes on with the saved game, btn2 begins a new one.
    start(button);
    player.tap("dialogSave.btn1");
    player.wait(200);
  }

  // The letters from left to right, each column from the top down.
  std::vector<ClipInfo> blocks() {
    std::vector<ClipInfo> all = player.all("block.tf_nr");
    std::sort(all.begin(), all.end(), [](const ClipInfo& a, const ClipInfo& b) {
      // Compares x first and y second; y grows downwards, so the top block of a column comes
      // first.
      return std::pair(a.box.x, a.box.y) < std::pair(b.box.x, b.box.y);
    });
    return all;
  }

  std::vector<std::string> letters() {
    std::vector<std::string> texts;
    for (const ClipInfo& block : blocks()) texts.push_back(*block.text);
    return texts;
  }

  // Lays a word, from the highest blocks if it can, and gives what the word is worth.
  int layWord(std::size_t length = 3) {
    std::vector<ClipInfo> all = blocks();
    // The stable sort keeps blocks of equal height in order from left to right. The texts are
    // listed after it, because the indices that findWord returns must fit both lists.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.box.y < b.box.y; });
    std::vector<std::string> texts;
    for (const ClipInfo& block : all) texts.push_back(*block.text);
    const auto word = findWord(player.words(), texts,
                               [=](const auto&, const auto& tiles) { return tiles.size() >= length; });
    // If the board holds no word of that length, value() throws and the test ends here.
    for (const int tile : word.value()) player.tap(all[tile].box.centre());
    return player.number("tf_current");
  }

  int playWord() {
    // The points must be read before the send, and the wait lets the new blocks come to rest.
    const int points = layWord();
    player.tap("g2.btnSubmit");
    player.wait(200);
    return points;
  }

  void shot(const std::string& name) {
    // These 250 ms count on the game's clock as well.
    player.wait(250);
    player.shot("g2-" + name);
  }

  Record record() { return player.record("g2", "rateitx"); }
  Record saved() { return player.record("g2", "savedgame11"); }

  Player player;
};

struct ModeCase {
  // The mode's number names its record, the row its place in the menu. The two part after 4: mode
  // 6 stands in row 5.
  int mode, row;
  const char* button;
  std::size_t startBlocks;
  bool plus, save;
};

class EveryMode : public Game, public testing::WithParamInterface<ModeCase> {};

TEST_P(EveryMode, FromTheMenuToItsBoardAndBothTotals) {
  const auto [mode, row, button, startBlocks, plus, save] = GetParam();
  start(button);
  EXPECT_EQ(blocks().size(), startBlocks);
  EXPECT_EQ(player.sees("btnPlus"), plus);
  EXPECT_FALSE(player.sees("btnSave"));
  int score = playWord();
  // Before the first word there is nothing to save; after it the button comes up in the modes that
  // save.
  EXPECT_EQ(player.sees("btnSave"), save);
  score += playWord();
  EXPECT_EQ(player.text("g2.tf_score"), numbered("BODY: ", score));
  player.tap("g2.btnExit");
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_GE(player.clip("mcRecord").state, 2);
  EXPECT_EQ(record().number(numbered("g", mode)), score);
  EXPECT_EQ(player.lifetimeScore(), score);

  player.tap("extra.btnExit");
  EXPECT_EQ(player.text("tf_overall"), numbered("CELKEM: ", score));
  EXPECT_EQ(player.text(numbered("tf", row)), numbered("TVOJE NEJ: ", score));
  player.tap(numbered("btnRes", row));
  EXPECT_EQ(player.readBoard(), score);
  // The next row, with 7 going round to 1. Nothing was played there, so its board gives no score.
  player.tap(numbered("btnRes", row % 7 + 1));
  EXPECT_EQ(player.readBoard(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    G2, EveryMode,
    testing::Values(ModeCase{1, 1, "btn0", 18, true, true}, ModeCase{2, 2, "btn1", 12, true, true},
                    ModeCase{3, 3, "btn2", 12, true, true}, ModeCase{4, 4, "btn4", 48, false, true},
                    ModeCase{6, 5, "btn5", 18, false, false}, ModeCase{7, 6, "btn6", 12, true, true},
                    ModeCase{8, 7, "btn7", 18, false, false}));

TEST_F(Game, TenWordsEndTheGameAndAgainOutlastsTheTotal) {
  start("btn7");
  int score = 0;
  for (int left = 10; left > 0; --left) {
    ASSERT_EQ(player.number("tf_limit"), left);
    score += playWord();
  }
  EXPECT_EQ(player.sendScore(), score);
  shot("over");
  player.tap("btnW");
  shot("words");
  player.tap("mcWords.btnExit2");

  player.tap("g2.btnSubmit");
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_EQ(record().number("best"), score);
  EXPECT_FALSE(player.sees("g2.btnSubmit"));
  player.tap("btnRes100");
  EXPECT_EQ(player.readBoard(), score);

  player.tap("btnStart");
  EXPECT_EQ(player.number("tf_limit"), 10);
  // Left without a word, the new game sets no record: mcRecord stays at 1, and the score sent is
  // still the earlier one.
  player.tap("g2.btnExit");
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_EQ(player.clip("mcRecord").state, 1);
}

TEST_F(Game, ADuelNamesItsWinnerAndSendsNothing) {
  start("btn8");
  player.tap("g2.btnExit");
  EXPECT_EQ(player.text("mcRecord.tf"), "REMÍZA!");
  player.tap("btnStart");
  player.wait(200);

  int scores[2]{};
  for (int turn = 0; turn < 20; ++turn) {
    // Turn 0 belongs to p1, turn 1 to p2 and so on, ten words each; state 1 marks the panel whose
    // turn it is.
    const std::string panel = numbered("p", turn % 2 + 1);
    ASSERT_EQ(player.clip(panel + ".bc").state, 1);
    ASSERT_EQ(player.number(panel + ".tf_score"), scores[turn % 2]);
    if (turn == 5) shot("duel");
    scores[turn % 2] += playWord();
  }
  shot("duel-over");
  EXPECT_FALSE(player.sees("leader"));
  EXPECT_EQ(player.text("mcRecord.tf"), scores[0] > scores[1] ? "VYHRÁVÁ HRÁČ 1!" : "VYHRÁVÁ HRÁČ 2!");
  EXPECT_EQ(player.number("tf_overall"), scores[0] + scores[1]);
  EXPECT_EQ(player.lifetimeScore(), scores[0] + scores[1]);
  EXPECT_EQ(record()["g9"].number(), std::nullopt);
}

TEST_F(Game, RowsFallByTheClockUntilOneRestsOnTheLine) {
  start("btn0");
  shot("start");
  player.tap("btnPause");
  player.wait(30'000);
  player.tap("mcEnd.btnNo");
  // The clock has run for 200 ms in start and 250 in shot, and the pause does not count. At 50,450
  // ms five rows of six have joined the first 18 blocks, which makes 48.
  player.wait(50'000);
  EXPECT_EQ(blocks().size(), 48);
  shot("danger");
  // Now at 70,100 ms: the tenth row set off at 70,000 and takes up to 200 to land. Only the next
  // 100 ms bring it to rest on the line and end the game.
  player.wait(19'400);
  EXPECT_EQ(player.screen(), "game") << "the tenth row is still falling";
  player.wait(100);
  EXPECT_EQ(player.screen(), "over");
}

TEST_F(Game, NewBlocksComeOutUnderTheBarAndTheScorePopsWithinTheMargins) {
  start("btn2");
  const Rect lanes = player.clip("board.lanes").box;
  for (const char* bar : {"btnQuit", "tf_mode", "g2.btnExit", "btnPlus", "g2.tf_score"})
    EXPECT_GE(lanes.y, player.clip(bar).box.bottom()) << bar;

  layWord();
  // Read before the send, which empties the word.
  const std::size_t left = blocks().size() - lettersOf(player.text("tf_word")).size();
  player.tap("g2.btnSubmit");
  EXPECT_EQ(blocks().size(), left) << "the new row is not in sight yet";
  const Rect score = player.clip("g2.tf_score").box;
  EXPECT_GT(score.width, 200) << "at the height of its pop";
  EXPECT_GE(score.x, 16);
  EXPECT_LE(score.right(), 374);
  // Looks every 25 ms through the whole fall, since a block could stick out over the bar for a
  // moment only.
  for (int ms = 0; ms <= 200; ms += 25) {
    if (ms == 50) player.shot("g2-falling");
    for (const ClipInfo& block : player.all("block"))
      EXPECT_TRUE(block.box.overlaps(lanes)) << "a block over the bar at " << ms << " ms";
    player.wait(25);
  }
  EXPECT_EQ(blocks().size(), left + 6);
}

TEST_F(Game, ABlockFallingPastTheLineEndsNothing) {
  // The second row is asked for at ten moments of the first one's fall, from 10 to 190 ms. Both
  // pass the line on their way down, but only a block at rest there may end the game: 12 + 6 + 6
  // blocks lie far below it.
  for (int ms = 10; ms < 200; ms += 20) {
    start("btn1");
    player.tap("btnPlus");
    player.wait(ms);
    player.tap("btnPlus");
    player.wait(200);
    ASSERT_EQ(blocks().size(), 24);
    EXPECT_FALSE(player.sees("btnPlus"));
    player.tap("btnPause");
    player.tap("mcEnd.btnMenu");
  }
}

TEST_F(Game, AColumnOverTheLineEscapesNeitherByAWordNorBySaving) {
  const std::string full = R"(["X","X","X","X","X","X","X","X","X"])";
  for (const bool bySaving : {false, true}) {
    // Nine blocks are the most a column may hold, so the extra row puts the first column over the
    // line.
    store(11, {full, R"(["P","E","S"])"});
    resume("btn1");
    const int points = layWord();
    player.tap("btnPlus");
    player.tap("g2.btnSubmit");
    // The word is sent while the row still falls. Whether the player then waits or saves at once,
    // the points count and the game is over.
    bySaving ? player.tap("btnSave") : player.wait(200);
    EXPECT_EQ(player.number("g2.tf_score"), 40 + points);
    EXPECT_EQ(player.screen(), "over");
  }
}

TEST_F(Game, TheClockStandsInThePauseAndEndsTheGame) {
  start("btn5");
  const int points = playWord();
  // With 200 ms each in start and playWord this makes 10 seconds, so 80 of the 90 remain for the
  // checks below.
  player.wait(9600);
  player.tap("btnPause");
  shot("pause");
  player.tap("mcEnd.btnW");
  shot("pause-words");
  EXPECT_EQ(player.number("tf_wordsscore"), points);
  player.tap("mcEnd.btnExit2");
  player.tap("mcEnd.btnSettings");
  player.wait(300);
  // The frame has two pixels to a unit. A point at the height of the blocks must match the colour
  // of the corner.
  EXPECT_EQ(player.driver().frame().pixel(2 * 60, 2 * 600), player.driver().frame().pixel(4, 4))
      << "the board shows beneath the pause's settings";
  player.tap("mcEnd.btnClose");
  player.tap("mcEnd.btnHelp");
  player.tap("mcEnd.btnClose");
  player.wait(100'000);
  player.tap("mcEnd.btnNo");
  EXPECT_EQ(player.number("tf_limit"), 80);
  player.tap("g2.btnQuit");
  EXPECT_TRUE(player.sees("mcExit"));
  player.wait(80'000);
  EXPECT_EQ(player.number("tf_limit"), 80) << "the clock waits under the exit dialog";
  player.tap("mcExit.btn2");
  player.wait(80'000);
  EXPECT_EQ(player.sendScore(), points);
}

TEST_F(Game, ADoubleTapActsOnlyOnTheScreenOnWhichItBegan) {
  // The flag ends the game: the second tap must not close the name entry, even as slow as a double click.
  for (const double gapMs : {100, 320, 450}) {
    start("btn1");
    const int points = playWord();
    player.doubleTap("g2.btnExit", gapMs);
    EXPECT_EQ(player.text("leader.tf_name"), "GUEST") << gapMs;
    EXPECT_EQ(player.sendScore(), points) << gapMs;
    player.quit();
    player.open(2);
  }

  // The pause's end: the second tap types nothing into the name.
  player.quit();
  player.open(2);
  start("btn1");
  playWord();
  player.tap("btnPause");
  player.doubleTap("mcEnd.btnYes");
  EXPECT_EQ(player.text("leader.tf_name"), "GUEST");

  // To the menu without points: the second tap starts no game.
  player.quit();
  player.open(2);
  start("btn1");
  player.tap("btnPause");
  player.doubleTap("mcEnd.btnMenu");
  player.wait(500);
  EXPECT_EQ(player.screen(), "menu");
}

TEST_F(Game, ASavedGameOutlivesTheApp) {
  start("btn6");
  const int score = playWord();
  const std::vector<std::string> board = letters();
  player.tap("btnSave");
  shot("saved");
  EXPECT_TRUE(player.sees("mcSave"));
  // A saved game is not finished, so its points are not in the lifetime score yet. They get there,
  // and the slot goes back to 0, when the game ends.
  EXPECT_EQ(player.lifetimeScore(), 0);
  EXPECT_EQ(saved()["g14_a"].texts().value().at(0), board[0]);

  player.restart();
  player.open(2);
  EXPECT_FALSE(player.sees("mcSave"));
  // The save belongs to one mode; another must not offer it.
  start("btn1");
  EXPECT_FALSE(player.sees("dialogSave"));
  player.tap("btnPause");
  player.tap("mcEnd.btnMenu");
  start("btn6");
  shot("resume");
  player.tap("dialogSave.btn1");
  player.wait(200);
  EXPECT_EQ(letters(), board);
  EXPECT_EQ(saved().number("score14"), score);
  player.tap("btnPause");
  player.tap("mcEnd.btnYes");
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_EQ(saved().number("score14"), 0);
}

TEST_F(Game, ANewGameReplacesTheSavedOneAndADamagedOneIsNotOffered) {
  store(12, {R"(["A"])"});
  start("btn2");
  player.tap("dialogSave.btn2");
  player.wait(200);
  EXPECT_EQ(blocks().size(), 12);
  EXPECT_EQ(saved().number("score12"), 0);

  // In turn: a small letter, a number among the letters, no list at all, ten letters where nine
  // are the most, and a score below 0.
  const std::pair<const char*, const char*> damaged[] = {
      {R"(["a"])", "40"},
      {R"(["A",1])", "40"},
      {"7", "40"},
      {R"(["A","A","A","A","A","A","A","A","A","A"])", "40"},
      {"[]", "-3"}};
  for (const auto& [column, score] : damaged) {
    // The first column is sound, so one bad column or score must be enough to reject the whole
    // game. A fresh board then shows 12 blocks.
    store(12, {R"(["A"])", column}, score);
    start("btn2");
    EXPECT_EQ(blocks().size(), 12) << column;
  }
}

TEST_F(Game, AWordIsBuiltUndoneAndClearsTheBoard) {
  store(13, {R"(["K","Ů"])", R"(["Ň"])"});
  resume("btn4");
  const std::vector<ClipInfo> all = blocks();
  const auto tap = [&](std::initializer_list<int> indices) {
    for (const int index : indices) player.tap(all[index].box.centre());
  };
  player.sounds();
  // Block 0 is K, 1 is Ů and 2 is Ň. The last tap hits a block inside the word that is not its
  // end, so the word stays ŮKŇ, and erasing one letter leaves ŮK.
  tap({1, 0, 2, 1});
  player.tap("g2.btnSubmit");
  EXPECT_TRUE(player.sees("g2.btnSubmit.mcWell")) << "nothing left to send";
  player.tap("btnEraseLast");
  EXPECT_EQ(player.text("tf_word"), "ŮK");
  player.tap("btnErase");
  player.tap("btnEraseLast");
  EXPECT_THAT(player.sounds(),
              ElementsAre("ClickSound", "ClickSound", "ClickSound", "ClickSound", "eraseSound"));

  tap({0, 1, 2});
  player.tap("g2.btnSubmit");
  // The saved 40, then the letters' 21 points times the word's length of 3, then 500 for the
  // cleared board: 603.
  EXPECT_EQ(player.number("g2.tf_score"), 40 + 21 * 3 + 500);
  EXPECT_EQ(player.all("tf_nr").size(), 3) << "the flying copies";
  player.wait(750);
  shot("bonus");
  EXPECT_TRUE(player.sees("dialogSave"));
  player.wait(4000);
  EXPECT_FALSE(player.sees("tf_nr") || player.sees("dialogSave"));
}

TEST_F(Game, SettingsAndBackgroundLastWhileTheGameIsLoaded) {
  start("btn0");
  player.wait(20'000);
  playWord();
  player.wait(12'000);
  layWord(6);
  shot("play");
  player.tap("g2.btnSubmit");
  shot("explosion");
  player.wait(2000);

  // Each tap goes one background on, and after 6 comes 1 again.
  for (const int state : {4, 5, 6, 1, 2}) {
    player.tap("iconBc");
    EXPECT_EQ(player.clip("g2.bc").state, state);
    player.shot(numbered("g2-background", state));
  }
  player.tap("btnPause");
  player.tap("mcEnd.btnSettings");
  player.tap("btnPoints");
  shot("settings");
  EXPECT_EQ(player.text("block.tf_count"), "");
  player.tap("btnExpo");
  player.tap("mcEnd.btnExit");
  player.tap("mcEnd.btnMenu");

  start("btn2");
  playWord();
  // With btnExpo switched off no copies fly, so there are as many letters as blocks. Both settings
  // and the background have outlived the first game.
  EXPECT_EQ(player.all("tf_nr").size(), blocks().size());
  EXPECT_EQ(player.text("block.tf_count"), "");
  EXPECT_EQ(player.clip("iconBc").state, 2);

  player.quit();
  player.open(2);
  player.tap("btnSettings");
  // Closing the tile and opening it again brings the setting back to its first state.
  EXPECT_EQ(player.clip("btnExpo").state, 1);
  player.tap("mcEnd.btnClose");
  EXPECT_FALSE(player.sees("btnExpo") || player.sees("mcEnd.btnNo"));
}

TEST_F(Game, TheMenuHasHelpForEveryModeAndRemembersSilence) {
  shot("menu");
  EXPECT_FALSE(player.sees("btnSubmit"));
  player.tap("btnHelp");
  shot("help");
  player.tap("mcEnd.btnClose");
  for (int page = 1; page <= 8; ++page) {
    player.tap(numbered("h", page));
    // Page 1 is state 2, and page 8 is state 9.
    EXPECT_EQ(player.clip("mcHelp").state, page + 1);
    shot(numbered("help", page));
    player.tap("mcHelp.btnClose");
  }

  player.tap("btnMute");
  player.restart();
  player.open(2);
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
  player.tap("btnQuit");
  EXPECT_EQ(player.app().module(), std::nullopt);
}

}  // namespace
}  // namespace verbolina::g2
