/*
 * Plays the g6 module through a simulated player and checks the screen, the sounds and the stored
 * records. The fixture reads the visible clips back into a Rules object of its own, `seen`, and
 * uses that copy to find groups, tiles and words to tap. A tap changes only the played game, so
 * the copy is out of date until look() runs again. The helpers gather the points they earn in
 * `expected`, which tests compare with the score that is sent. The clock checks depend on the
 * exact sum of the simulated waits.
 */
#include <gmock/gmock.h>

#include "player/player.h"
#include "tiles/g6/board.h"

namespace verbolina::g6 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* recordName = "brackwhistlefree";

// The grid has a pitch of 55, offsets of 14 and 185, and 27 more to reach a block's middle, all
// scaled by 390/411. Slot {0, 0} comes out near (38.9, 201.2).
Point centreOf(Slot slot) {
  return Point{slot.col * 55.0 + 14 + 27, slot.row * 55.0 + 185 + 27} * (390.0 / 411);
}

class Game : public testing::Test {
 protected:
  Game() { player.open(6); }

  void start(int mode) {
    player.tap(numbered("g6.btn", mode));
    player.wait(500);
    player.shot(numbered("g6-rules", mode));
    EXPECT_EQ(player.clip("help.mod").state, mode);
    player.tap("btnStart");
    player.wait(800);
  }

  // Copies the screen's board into `seen`.
  void look() {
    // Old letters must be cleared first, because the loop writes a letter only where a tf_letter
    // has text.
    seen.blocks = {};
    int count = 0;
    Block* block = nullptr;
    for (const ClipInfo& clip : player.app().clips()) {
      if (clip.path.find(".blocks.") == std::string::npos) continue;
      if (clip.touch) {
        // Undoes centreOf: one block's pitch becomes one unit, so rounding gives column and row.
        // at() throws if a clip lies off the board.
        const Point at = (clip.box.centre() - centreOf({0, 0})) * (1 / (55 * boardScale));
        block = &seen.blocks.at(std::lround(at.x)).at(std::lround(at.y));
        block->type = clip.state;
        ++count;
      }
      // The letter goes to the block of the latest touch clip, so the clip list has to name a
      // block's touch clip before its letter. Type 0 marks a tile.
      if (clip.matches("tf_letter") && !clip.text->empty()) *block = {0, *clip.text};
    }
    // A failure here leaves look() only; the calling helper carries on with the copy as it stands.
    ASSERT_EQ(count, numCols * numRows);
  }

  std::vector<Slot> slots(const std::function<bool(Slot)>& wanted) {
    look();
    std::vector<Slot> found;
    for (int col = 0; col < numCols; ++col)
      for (int row = 0; row < numRows; ++row)
        if (wanted({col, row})) found.push_back({col, row});
    return found;
  }

  std::vector<Slot> tiles() {
    return slots([this](Slot slot) { return seen.at(slot).taken(); });
  }

  Slot loneBlock() {
    return slots([this](Slot slot) { return seen.testBlock(slot).size() == 1; }).at(0);
  }

  bool takeGroup() {
    const auto members = slots([this](Slot slot) { return seen.testBlock(slot).size() >= 3; });
    if (members.empty()) return false;
    player.tap(centreOf(members[0]));
    // Measured on the copy made before the tap, so this is the size of the group just taken: four
    // blocks add 16.
    expected += static_cast<int>(std::pow(seen.testBlock(members[0]).size(), 2));
    return true;
  }

  void takeAllGroups() {
    while (takeGroup()) continue;
  }

  // Gives the word's value.
  int layWord() {
    // `letters` runs parallel to `places`, so one index from findWord serves for both the letter
    // and the slot to tap.
    const std::vector<Slot> places = tiles();
    std::vector<std::string> letters;
    for (const Slot slot : places) letters.push_back(seen.at(slot).letter);
    for (const std::size_t length : {5, 4, 3}) {
      const auto word = findWord(player.words(), letters,
                                 [length](const auto&, const auto& used) { return used.size() == length; });
      if (!word) continue;
      int value = 0, position = 0;
      for (const int tile : *word) {
        player.tap(centreOf(places[tile]));
        // Each letter counts times its place in the word, starting at 1: letters worth 1, 2 and 3
        // in that order give 1 + 4 + 9 = 14.
        value += getPointsen(letters[tile]) * ++position;
      }
      return value;
    }
    throw std::runtime_error("no word on the board");
  }

  void playWord() {
    takeAllGroups();
    // Groups add their own squares, but a word's value is added only here. A test that calls
    // layWord() directly leaves `expected` as it was, which suits a word that is never submitted.
    expected += layWord();
    player.tap("btnSub");
    player.wait(200);
  }

  void shot(const std::string& name) {
    player.wait(250);
    player.shot("g6-" + name);
  }

  Player player;
  Random random{1};
  // Built from the two members above, so it has to stay declared after them.
  Rules seen{player.words(), random};
  int expected = 0;
};

TEST_F(Game, TwentyFiveWordsToTheLeaderboardAndTheStatistics) {
  player.shot("g6-menu");
  start(1);
  player.shot("g6-hint");
  player.tap("mcHelp");
  for (int word = 1; word < 25; ++word) {
    playWord();
    if (word != 2) continue;
    // This group counts towards `expected`; the word laid after it is erased again and does not.
    takeGroup();
    player.wait(1500);
    layWord();
    shot("play");
    player.tap("btnErase");
  }
  // In this mode tf_time counts words, not time: 24 of 25 are played, so one is left.
  EXPECT_EQ(player.text("tf_time"), "1");
  playWord();
  EXPECT_EQ(player.sendScore(), expected);
  EXPECT_EQ(player.lifetimeScore(), expected);
  shot("over");

  player.tap("btnStats");
  shot("stats");
  EXPECT_EQ(player.number("tf_words") + player.number("tf_puzzle"), expected);
  EXPECT_EQ(player.number("tf_total"), 25);
  const std::string best = player.text("tf_best");
  EXPECT_EQ(std::count(best.begin(), best.end(), '\n'), 4);
  player.tap("stats.btnExit");
  player.tap("btnAgain");
  EXPECT_EQ(player.text("tf_time"), "25");
  EXPECT_FALSE(player.sees("mcHelp"));
}

TEST_F(Game, TheClockWarnsSixTimesAndAWordNotSubmittedScoresNothing) {
  start(2);
  player.wait(600);
  // The 800 ms in start() and the 600 ms above make 1.4 s, so one second has gone from the three
  // minutes.
  EXPECT_EQ(player.text("tf_time"), "02:59");
  playWord();
  player.shot("g6-word");
  takeAllGroups();
  layWord();
  player.sounds();
  // The waits add up to 800 + 600 + 200 + 178,800 = 180,400 ms, just past three minutes. The
  // sounds read before this line are dropped, so the list below holds those of the last stretch
  // alone.
  player.wait(178'800);
  EXPECT_THAT(player.sounds(), ElementsAre("secSound", "secSound", "secSound", "secSound", "secSound",
                                           "secSound", "clickSound", "endSound"));
  // `expected` includes the groups taken after the submitted word, but not the word left lying
  // when time ran out.
  EXPECT_EQ(player.sendScore(), expected);

  player.tap("btnQuit");
  player.tap("s1");
  EXPECT_EQ(player.readBoard(), std::nullopt);
  player.tap("s2");
  EXPECT_EQ(player.readBoard(), expected);
}

TEST_F(Game, RelaxGoesOnAfterItsLastJoker) {
  start(3);
  EXPECT_FALSE(player.sees("tf_time"));
  player.sounds();
  // The board still has groups, so a single block is refused with a sound and no tile appears.
  player.tap(centreOf(loneBlock()));
  EXPECT_THAT(player.sounds(), ElementsAre("secSound"));
  EXPECT_THAT(tiles(), IsEmpty());

  takeAllGroups();
  player.wait(1000);
  player.shot("g6-joker");
  EXPECT_FALSE(player.sees("mcHelp"));
  // A joker takes one block, worth 1 squared. tf_joker is read before the tap, so it still counts
  // the joker about to be used.
  for (const int left : {3, 2, 1}) {
    EXPECT_EQ(player.clip("joker").state, 2);
    EXPECT_EQ(player.number("tf_joker"), left);
    player.tap(centreOf(loneBlock()));
    ++expected;
  }
  EXPECT_EQ(player.clip("joker").state, 1);
  // A fourth single block finds no joker: the clip turns to state 3 and is back at 1 after the
  // long wait, with the game still playable.
  player.tap(centreOf(loneBlock()));
  shot("no-jokers");
  EXPECT_EQ(player.clip("joker").state, 3);
  player.wait(600'000);
  EXPECT_EQ(player.clip("joker").state, 1);
  playWord();
  player.tap("g6.btnExit");
  EXPECT_EQ(player.sendScore(), expected);
}

TEST_F(Game, NewBlocksComeInUnderTheWordAndTheFloatingScoreKeepsToTheMargins) {
  start(3);
  const auto edge = slots([this](Slot slot) { return slot.col == 0 && seen.testBlock(slot).size() >= 3; });
  ASSERT_FALSE(edge.empty());
  // 20 to the left still hits the block, since half a pitch is 27.5 * 390 / 411, about 26. It puts
  // the touch as near the edge as the score's position can be tested.
  player.tap(centreOf(edge[0]) - Point{20, 0});
  player.wait(50);
  player.shot("g6-floating-score");
  const Rect floating = player.clip("mcCurr").box;
  // The margin is 16 on both sides: 390 - 16 = 374.
  EXPECT_GE(floating.x, 16);
  EXPECT_LE(floating.right(), 374);

  takeAllGroups();
  player.wait(1000);
  layWord();
  player.tap("btnSub");
  const Rect lanes = player.clip("blocks.lanes").box;
  for (const char* above : {"g6.btnExit", "tf_heading", "g6.tf_score", "tf_word"})
    EXPECT_GE(lanes.y, player.clip(above).box.bottom()) << above;
  for (int ms = 0; ms <= 200; ms += 25) {
    if (ms == 50) player.shot("g6-falling");
    for (const ClipInfo& block : player.all("lanes.#"))
      EXPECT_TRUE(block.box.overlaps(lanes)) << "a block over the word at " << ms << " ms";
    player.wait(25);
  }
  // Run for its count check: after the fall the blocks must fill the whole board again.
  look();
}

TEST_F(Game, AWordTakesTenTilesOnceEachAndKeepsItsValueShown) {
  start(3);
  takeAllGroups();
  const std::vector<Slot> places = tiles();
  const std::string first = seen.at(places[0]).letter;
  player.tap(centreOf(places[0]));
  player.tap(centreOf(places[0]));
  // Long enough to show that the word's value stays, unlike a display that fades.
  player.wait(1000);
  EXPECT_EQ(player.text("tf_word"), first);
  EXPECT_EQ(player.number("tf_wordscore"), getPointsen(first));
  player.tap("btnEraseLetter");
  EXPECT_EQ(player.text("tf_word") + player.text("tf_wordscore"), "");
  EXPECT_FALSE(player.sees("btnErase") || player.sees("btnSub.tf"));

  for (int i = 0; i < 10; ++i) player.tap(centreOf(places.at(i)));
  const std::string word = player.text("tf_word");
  player.sounds();
  // Needs at least eleven tiles, or at() throws. The word is full at ten, so this tap is neither
  // heard nor added.
  player.tap(centreOf(places.at(10)));
  EXPECT_THAT(player.sounds(), IsEmpty());
  EXPECT_EQ(player.text("tf_word"), word);
  shot("ten-letters");
}

TEST_F(Game, SettingsOutlastTheModule) {
  player.tap("btnSettings");
  player.wait(500);
  // The backgrounds form a ring in which 1 follows 5. The last press leaves 2, the value looked
  // for after the restart.
  for (const int background : {2, 3, 4, 5, 1, 2}) {
    player.tap("btnBc");
    EXPECT_EQ(player.clip("help.bc").state, background);
    player.shot(numbered("g6-settings", background));
  }
  player.tap("btnPoints");
  player.restart();
  player.open(6);
  EXPECT_EQ(player.clip("g6.bc").state, 2);
  player.shot("g6-menu-waves");
  start(3);
  takeGroup();
  EXPECT_FALSE(player.sees("mcCurr"));
  player.tap("btnBc");
  shot("stars");
  EXPECT_EQ(player.record("g6", recordName).number("bc"), 3);
}

TEST_F(Game, AFirstStartWritesTheDefaultsAndKeepsWhatIsStored) {
  const Record record = player.record("g6", recordName);
  EXPECT_EQ(record["nick"].text(), "GUEST");
  EXPECT_EQ(record["scoringEffect"].flag(), true);
  for (const auto& [key, value] :
       {std::pair{"audio", 1}, {"hudba", 1}, {"score", 0}, {"level", 1}, {"bc", 1}, {"consent", 0}})
    EXPECT_EQ(record[key].number(), value) << key;

  player.quit();
  // Stored between quit() and open(), because defaults are filled in on opening. A 0 is kept for
  // audio and hudba but becomes 1 for bc, whose states run from 1.
  player.store("g6", recordName, R"({"nick":"","scoringEffect":false,"audio":0,"hudba":0,"bc":0})");
  player.open(6);
  const Record kept = player.record("g6", recordName);
  EXPECT_EQ(kept["nick"].text(), "GUEST");
  EXPECT_EQ(kept["scoringEffect"].flag(), false);
  EXPECT_EQ(kept["audio"].number(), 0);
  EXPECT_EQ(kept["hudba"].number(), 0);
  EXPECT_EQ(kept["bc"].number(), 1);
  EXPECT_EQ(player.driver().outside.globalVolume(), 1) << "the profile alone silences the module";
  player.tap("btnSettings");
  player.wait(500);
  EXPECT_EQ(player.clip("btnPoints").state, 1);
}

TEST_F(Game, TheBackArrowOfAModesHelpDoubleTappedStaysInTheGame) {
  player.tap("g6.btn1");
  player.wait(500);
  player.doubleTap("help.btnExit", 150);
  player.wait(1000);
  EXPECT_EQ(player.app().module(), "g6");
  EXPECT_TRUE(player.sees("g6.btn1"));
}

TEST_F(Game, TheSwitchesAndTheProfile) {
  player.tap("btnMute");
  player.tap("btnMusic");
  EXPECT_EQ(player.record("g6", recordName).number("audio"), 0);
  // The press on the menu changes the g6 record alone; starting a game then carries it over to the
  // host's mute.
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
  start(1);
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);
  EXPECT_EQ(player.clip("btnMusic2").alpha, 1);

  player.tap("g6.btnExit");
  player.back();
  shot("over-empty");
  player.tap("btnStats");
  shot("stats-empty");
  player.tap("stats.btnExit");
  player.tap("btnMute");
  player.tap("btnQuit");
  EXPECT_EQ(player.driver().outside.globalVolume(), 1) << "the menu must not undo the press";
  EXPECT_EQ(player.clip("btnMusic").alpha, 0.5);

  // Written straight to the host's record: on the next opening the button must follow it, and
  // alpha 0.5 is its muted look.
  player.record("host", "verbolina").set("mute", 1);
  player.restart();
  player.open(6);
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
}

}  // namespace
}  // namespace verbolina::g6
