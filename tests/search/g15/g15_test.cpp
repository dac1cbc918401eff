/*
 * Plays game 15, where the shuffled letters of a word have to be laid in order, and checks its
 * topics, scoring and saves. The tests of topics and rules call the classes directly. The Game
 * fixture drives the screen: start() picks difficulty and mode, candidates() finds the words of
 * the shown topic that use up the tiles, solve() lays one and returns its worth, and next() moves
 * on, so the tests add up the expected score themselves. The last fixture puts the same game on a
 * disk whose writes can fail and compares the stored points with those the app holds.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/text.h"
#include "player/player.h"
#include "search/g15/rules.h"
#include "support/faulty_disk.h"

namespace verbolina::g15 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Topics, OfferEnoughWordsAndComeRoundAgainAfterThirtySix) {
  EXPECT_THAT(topics(), SizeIs(38));
  Random random(1);
  TopicDeck deck(random);
  for (int pass = 0; pass < 5; ++pass) {
    std::set<int> dealt;
    // Advancing in the loop header also steps from the 36th draw into the next pass. No category
    // may come twice within a pass, though it may return in the next one.
    for (int word = 0; word < 36; ++word, deck.advance()) {
      const std::vector<std::string> words = deck.topic().words();
      EXPECT_GE(std::set(words.begin(), words.end()).size(), 10u) << deck.topic().title;
      EXPECT_TRUE(dealt.insert(deck.topic().category).second);
    }
  }
}

TEST(Rules, CostsStopAtZeroAndAHintBeyondTheWordIsFree) {
  Random random(1);
  Rules rules(modes[0], difficulties[0], random);
  rules.guessing_word = "KŮZLE";
  // At 5 points a hint, five hints would cost 25 of the 23 points, so the score stops at 0 and the
  // shuffle finds nothing to take. The five-letter word then pays 25 + 5 = 30.
  rules.score = 23;
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(rules.useHint(), slot);
  rules.payShuffle();
  EXPECT_EQ(rules.score, 0);
  EXPECT_EQ(rules.solve(), 30);
  // All five letters are shown, so a sixth hint gives nothing, costs nothing and leaves the supply
  // at 8 - 5 = 3.
  EXPECT_EQ(rules.useHint(), std::nullopt);
  EXPECT_EQ(rules.score, 30);
  EXPECT_EQ(rules.maxHints, 3);
}

TEST(Rules, BonusIsTwoPointsForEveryFourSecondsAndTwoMore) {
  Random random(1);
  // From two seconds up these are 2 * (seconds / 4) + 2 with whole division: 37 gives 2 * 9 + 2 =
  // 20 and 120 gives 62. One second is too little to earn anything.
  for (const auto& [seconds, points] : {std::pair{1, 0}, {2, 2}, {4, 4}, {37, 20}, {120, 62}}) {
    Rules rules(modes[1], difficulties[0], random);
    rules.limit = seconds;
    for (bool more = rules.earnsBonus(); more;) more = rules.countBonus();
    EXPECT_EQ(rules.score, points) << seconds;
  }
}

class Game : public testing::Test {
 protected:
  Game() { player.open(15); }

  // The difficulty comes first, because the mode button starts the game.
  void choose(int mode, int diff) {
    player.tap(numbered("g15.d", diff));
    player.tap(numbered("g15.b", mode));
  }

  // Play begins after about a second of getting ready, which the 1150 ms outlast.
  void start(int mode, int diff) {
    choose(mode, diff);
    player.wait(1150);
  }

  // From left to right.
  std::vector<ClipInfo> tiles() {
    std::vector<ClipInfo> letters = player.all("tf_letter");
    std::sort(letters.begin(), letters.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
    return letters;
  }

  // The words of the topic shown that the tiles can spell.
  std::set<std::string> candidates() {
    // Multisets compare letters with their number, so a word with two equal letters needs two such
    // tiles. The whole rack must be used up, and anagrams within a topic can yield several words.
    std::multiset<std::string> rack;
    for (const ClipInfo& tile : tiles()) rack.insert(*tile.text);
    const std::string title = player.text("tf_nadpis");
    std::set<std::string> words;
    for (const Topic& topic : topics()) {
      if (topic.title != title) continue;
      for (const std::string& word : topic.words()) {
        const std::vector<std::string> letters = lettersOf(word);
        if (std::multiset(letters.begin(), letters.end()) == rack) words.insert(word);
      }
    }
    return words;
  }

  void lay(const std::string& word) {
    // Works from one snapshot of the rack and strikes out each tile it taps, so a repeated letter
    // goes to a second tile. The tiles must be able to spell the word, since the search result is
    // used as found.
    std::vector<ClipInfo> rack = tiles();
    for (const std::string& letter : lettersOf(word)) {
      const auto tile =
          std::find_if(rack.begin(), rack.end(), [&](const ClipInfo& each) { return each.text == letter; });
      player.tap(tile->box.centre());
      rack.erase(tile);
    }
  }

  // Gives the points that the word is worth.
  int solve() {
    player.wait(150);
    const std::string word = *candidates().begin();
    lay(word);
    return 25 + letterCount(word);
  }

  void next() {
    // In mode 2 the button does not move on until the bonus is counted. 1250 ms outlast even the
    // full bonus of 62.
    player.wait(1250);
    player.tap("btnNext");
  }

  void reopen() {
    player.restart();
    player.open(15);
  }

  bool inSlot(int tile, int slot) {
    return distance(player.clip(numbered("game.L", tile)).box.centre(),
                    player.clip(numbered("game.w", slot)).box.centre()) < 0.01;
  }

  Player player;
};

TEST_F(Game, EveryModeAndDifficultyToABoardOfItsOwn) {
  EXPECT_EQ(player.clip("d2").state, 2);
  EXPECT_EQ(player.clip("dInfo").state, 3);
  player.shot("g15-menu");
  int total = 0;
  for (int diff = 1; diff <= 3; ++diff) {
    for (int mode = 1; mode <= 3; ++mode) {
      SCOPED_TRACE(numbered("mode ", mode) + numbered(", difficulty ", diff));
      player.tap(numbered("g15.d", diff));
      player.tap(numbered("g15.r", mode));
      EXPECT_EQ(player.readBoard(), std::nullopt);

      start(mode, diff);
      for (const char* helper : {"btnShuffle", "btnHint", "btnSkip"})
        EXPECT_EQ(player.sees(helper), diff < 3);
      // Mode 2 pays its bonus on a nearly full clock, 62 points, after the first word. The second
      // level asks for two words, so one more word brings no bonus.
      int score = solve() + (mode == 2 ? 62 : 0);
      next();
      EXPECT_EQ(player.text("tf_found"), "L:2");
      score += solve();
      player.tap("game.btnQuit");
      if (diff == 1 && mode == 1) player.shot("g15-over");
      EXPECT_EQ(player.sendScore(), score);
      player.tap(numbered("g15.r", mode));
      if (diff == 1 && mode == 1) {
        player.wait(300);
        player.shot("g15-results");
      }
      EXPECT_EQ(player.readBoard(), score);
      total += score;
    }
  }
  EXPECT_EQ(player.lifetimeScore(), total);
}

TEST_F(Game, TheClockRestsBetweenWordsAndEndsTheGame) {
  choose(1, 1);
  player.wait(300);
  player.shot("g15-ready");
  // 300 + 700 ms of getting ready, then ten seconds of play, which leave 01:50 of the two minutes.
  player.wait(700 + 10'000);
  const int score = solve();
  player.wait(60'000);
  player.shot("g15-solved");
  player.tap("game.L1");
  EXPECT_EQ(player.text("tf_current"), "SUPER!");
  player.tap("btnNext");
  EXPECT_EQ(player.text("tf_limit"), "01:50");
  player.wait(300);
  player.shot("g15-banner");
  EXPECT_EQ(player.text("mcLevel.tf"), "LEVEL 2");

  // Asking for the sounds also clears them, so only the ticks of the last seconds are left to
  // compare. 300 ms of the remaining 110 seconds passed before the shot.
  player.sounds();
  player.wait(109'700);
  EXPECT_THAT(player.sounds(), ElementsAre("Tick", "Tick", "Tick", "Tick", "Tick", "Tick"));
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_EQ(player.screen(), "menu");
}

TEST_F(Game, LevelsPayForTimeAndContinueAfterARestart) {
  start(2, 1);
  player.wait(83'000);
  // 120 - 83 = 37 seconds are left, which pay 2 * 9 + 2 = 20.
  int score = solve() + 20;
  player.tap("btnNext");
  EXPECT_EQ(player.clip("btnNext").state, 2) << "a quick press must not cut the bonus short";
  player.wait(1000);
  player.shot("g15-bonus");
  EXPECT_EQ(player.text("mcBonus.tf"), "BONUSOVÉ BODY: +20");
  EXPECT_EQ(player.text("tf_limit"), "00:00");
  player.tap("btnNext");
  EXPECT_EQ(player.text("tf_limit"), "02:00");

  score += solve() - 5 - 15;
  player.wait(200);
  player.shot("g15-word-of-level");
  player.tap("btnHint");
  player.tap("btnSkip");
  EXPECT_EQ(player.text("tf_target"), "ZBÝVÁ SLOV: 1");

  reopen();
  player.tap("g15.b2");
  player.wait(5000);
  player.shot("g15-resume");
  player.tap("loadDialog.btn1");
  player.wait(1150);
  EXPECT_EQ(player.number("tf_score"), score);
  // The level starts over with both its words to find, while the score, the spent hint and the
  // spent skip are kept.
  EXPECT_EQ(player.text("tf_target"), "ZBÝVÁ SLOV: 2");
  EXPECT_EQ(player.text("btnHint.tf"), "POMOC (7)");
  EXPECT_TRUE(player.sees("life2"));
  EXPECT_FALSE(player.sees("life3"));

  player.wait(120'000);
  EXPECT_EQ(player.sendScore(), score);
}

TEST_F(Game, HintsRevealTheSlotsInOrderAndLastForTheWholeGame) {
  start(2, 2);
  int score = solve() + 62;
  next();
  score += solve();
  player.wait(7000);
  const std::string word = *candidates().begin();
  // Laid letters do not change what a hint reveals: the four hints open slots 1 to 4 although
  // three are already filled.
  lay(firstLetters(word, 3));
  for (int hint = 0; hint < 4; ++hint) player.tap("btnHint");
  player.wait(250);
  player.shot("g15-play");
  std::string revealed;
  for (const ClipInfo& slot : player.all("tf_hint")) revealed += *slot.text;
  EXPECT_EQ(revealed, firstLetters(word, 4));

  player.tap("btnShuffle");
  player.tap("btnSkip");
  // The fifth and last hint of this difficulty, spent on the word after the skip: a new word does
  // not renew the supply.
  player.tap("btnHint");
  EXPECT_FALSE(player.sees("btnHint"));
  EXPECT_EQ(player.number("tf_score"), score - 5 * 5 - 1 - 15);
}

TEST_F(Game, ADoubleTapOnNextDoesNotShuffleTheNextWord) {
  start(2, 2);
  const int score = solve() + 62;
  player.wait(1250);
  player.doubleTap("btnNext");
  player.wait(1200);
  EXPECT_EQ(player.number("tf_score"), score) << "ZAMÍCHAT costs a point";
  EXPECT_TRUE(player.sees("btnShuffle"));
}

TEST_F(Game, RelaxSavesEveryWordUntilANewGameIsChosen) {
  start(3, 2);
  const int score = solve() - 15;
  next();
  player.tap("btnSkip");
  EXPECT_FALSE(player.sees("btnSkip"));

  reopen();
  player.tap("g15.b3");
  player.tap("loadDialog.btn1");
  player.wait(600'000);
  EXPECT_EQ(player.text("tf_limit"), "RELAX");
  EXPECT_EQ(player.text("tf_found"), "L:3");
  EXPECT_EQ(player.number("tf_score"), score);
  EXPECT_FALSE(player.sees("btnSkip"));

  reopen();
  player.tap("g15.b3");
  player.tap("loadDialog.btn2");
  player.wait(1000);
  EXPECT_EQ(player.text("tf_found"), "L:1");
  EXPECT_TRUE(player.sees("life1"));
  // The new game has replaced the old save and has no finished word yet, so there is nothing to
  // offer.
  reopen();
  player.tap("g15.b3");
  EXPECT_FALSE(player.sees("loadDialog"));
}

TEST_F(Game, WildRecordsCountAsAbsent) {
  player.store("g15", "mallowfenSSs", R"({"nick": "A", "diff": 7})");
  // Only the first save is whole. In each of the others one value is out of range or a string, and
  // that alone withdraws the offer, though the rest would do.
  const std::pair<const char*, bool> saves[] = {{R"("uroven2": 4, "hintUsed2": 5, "skips2": 1)", true},
                                                {R"("uroven2": 0, "hintUsed2": 5, "skips2": 1)", false},
                                                {R"("uroven2": 4, "hintUsed2": 5, "skips2": 900)", false},
                                                {R"("uroven2": 4, "hintUsed2": "5", "skips2": 1)", false}};
  for (const auto& [keys, offered] : saves) {
    player.store("g15", "savinggame", std::string(R"({"score1": 0, "score2": 90, )") + keys + "}");
    reopen();
    player.tap("g15.b2");
    EXPECT_EQ(player.sees("loadDialog"), offered) << keys;
  }
}

TEST_F(Game, EveryLengthIsDealtScrambledAndOnTheStage) {
  start(3, 3);
  std::set<int> lengths;
  for (int word = 0; word < 36 && lengths.size() < 5; ++word) {
    for (int tile = 1; tile <= 2; ++tile)
      EXPECT_GT(
          std::abs(player.clip(numbered("game.L", tile)).box.x - player.clip(numbered("game.w", tile)).box.x),
          1);
    const std::vector<ClipInfo> rack = tiles();
    // The gaps left and right of the rack may differ by 8 units at most, so it is centred whatever
    // its length.
    EXPECT_NEAR(rack.front().box.x, stageArea.width - rack.back().box.right(), 8);
    EXPECT_GT(rack.front().box.x, 0);
    if (lengths.insert(rack.size()).second) player.shot(numbered("g15-letters-", rack.size()));
    solve();
    player.tap("btnNext");
    player.wait(150);
  }
  EXPECT_THAT(lengths, ElementsAre(4, 5, 6, 7, 8));
}

TEST_F(Game, QuickTapsNeitherStrandNorRepeatATile) {
  start(3, 1);
  player.sounds();
  player.tap("game.L1");
  player.tap("game.L1");
  EXPECT_EQ(player.text("tf_current"), "");
  EXPECT_THAT(player.sounds(), SizeIs(3));

  for (const char* tile : {"game.L2", "game.L3", "game.L4"}) player.tap(tile);
  player.wait(150);
  player.tap("game.L2");
  // The shuffle comes only 50 ms after the tile was taken back, while tiles may still be moving.
  // Tiles 3 and 4 must close up into slots 1 and 2 all the same.
  player.wait(50);
  player.tap("btnShuffle");
  player.wait(200);
  EXPECT_TRUE(inSlot(3, 1));
  EXPECT_TRUE(inSlot(4, 2));
  EXPECT_EQ(player.text("tf_current"), player.text("L3.tf_letter") + player.text("L4.tf_letter"));

  player.sounds();
  player.tap("btnErase");
  EXPECT_THAT(player.sounds(), SizeIs(2));
  player.tap("btnErase");
  EXPECT_THAT(player.sounds(), SizeIs(1));
  const int points = solve();
  // The shuffle above took nothing, since the score was still 0 and cannot go below.
  EXPECT_EQ(player.number("tf_score"), points);
}

// Ending a game hands its points to the lifetime total once; continuing and ending it again adds only what
// came since, even when the app was closed in between.
TEST_F(Game, AContinuedGameHandsOnlyWhatItEarnsSinceItsSave) {
  const auto quit = [this] {
    player.tap("game.btnQuit");
    player.back();
  };
  const auto resume = [this](const char* choice) {
    player.tap("g15.b3");
    player.tap(std::string("loadDialog.") + choice);
    player.wait(1150);
  };
  start(3, 1);
  const int first = solve();
  next();
  quit();
  EXPECT_EQ(player.lifetimeScore(), first);
  for (int round = 0; round < 3; ++round) {
    resume("btn1");
    quit();
  }
  EXPECT_EQ(player.lifetimeScore(), first);
  resume("btn1");
  const int second = solve();
  next();
  quit();
  EXPECT_EQ(player.lifetimeScore(), first + second);

  resume("btn2");
  const int third = solve();
  next();
  // Closed without btnQuit, so the third word's points are saved but not yet handed over. Ending
  // the resumed game does that.
  reopen();
  resume("btn1");
  quit();
  EXPECT_EQ(player.lifetimeScore(), first + second + third) << "a game left unended had handed nothing";
}

// Both switches, in play and in the menu's pop-up, show the one sound there is, and what the player chose
// holds into the next game and the next start.
TEST_F(Game, BothSwitchesShowTheSoundAndTheChoiceHolds) {
  const auto popUpSays = [this] {
    player.tap("mcMenu.b");
    const int state = player.clip("mcMenu.btnMute").state;
    player.tap("mcMenu.btn");
    return state;
  };
  start(1, 2);
  player.tap("btnMute");
  player.tap("game.btnQuit");
  player.back();
  EXPECT_EQ(popUpSays(), 2) << "muted in play";

  player.tap("mcMenu.b");
  player.shot("g15-pop-up");
  player.tap("mcMenu.btnMute");
  EXPECT_EQ(player.driver().outside.globalVolume(), 1);
  player.tap("mcMenu.btnMute");
  EXPECT_EQ(player.record("g15", "mallowfenSSs").number("mute"), 1);
  player.tap("mcMenu.btn");
  player.sounds();
  start(1, 2);
  EXPECT_EQ(player.driver().outside.globalVolume(), 0) << "muted in the pop-up";
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
  EXPECT_THAT(player.sounds(), IsEmpty());

  player.tap("btnMute");
  player.tap("game.btnQuit");
  player.back();
  EXPECT_EQ(popUpSays(), 1);
  player.tap("mcMenu.b");
  player.tap("mcMenu.btnMute");
  reopen();
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  EXPECT_EQ(popUpSays(), 2);

  player.tap("btnHow");
  player.shot("g15-help");
}

// A base of its own, since bases are built in the order listed and before any member. The disk
// thus stands before Game's constructor opens the game, and it outlives the player.
struct OnAFaultyDisk {
  FaultyDisk disk;
};

struct GameOnAFaultyDisk : OnAFaultyDisk, Game {
  // What the save of levels says that it has handed, and the lifetime total, as the next start would read
  // them from the disk.
  std::pair<int, int> stored() {
    // Opens the database anew instead of asking the running app, so it sees only what has reached
    // the disk.
    SqliteStorage storage(player.dataDir());
    return {Record(storage, "g15", "savinggame").number("handed1"),
            Record(storage, "host", "verbolina").number("score")};
  }
  std::pair<int, int> kept() {
    return {player.record("g15", "savinggame").number("handed1"), player.lifetimeScore()};
  }
};

// Whichever write of a game's end fails, the disk holds the points handed to the host and the save's note of
// them together or neither of them, and leaving the game stores both.
TEST_F(GameOnAFaultyDisk, AGamesEndKeepsItsPointsAndTheSavesNoteOfThemTogether) {
  // Round n lets the nth write of a game's end fail. The loop stops at the first round whose end
  // finishes with fewer than n writes.
  for (int write = 1;; ++write) {
    choose(2, 1);
    if (player.sees("loadDialog.btn2")) player.tap("loadDialog.btn2");
    player.wait(1150);
    solve();
    player.wait(1250);
    if (player.sees("btnNext")) player.tap("btnNext");
    const auto before = stored();
    disk.failAt(write);
    for (int waited = 0; waited < 150 && !player.sees("leader"); ++waited) player.wait(1000);
    const bool failed = disk.writes() >= write;
    EXPECT_EQ(stored(), failed ? before : kept()) << "at write " << write;
    // The running app counts the points even when the disk refused them, so leaving the game can
    // still store them.
    EXPECT_GT(kept().second, before.second);
    player.back();
    if (!failed) {
      EXPECT_GE(write, 3) << "a game's end takes several writes";
      break;
    }
  }
  player.quit();
  EXPECT_EQ(stored(), kept());
}

}  // namespace
}  // namespace verbolina::g15
