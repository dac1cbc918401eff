/*
 * Plays the g8 module through a simulated player, from its menu through levels, bonuses and pauses
 * to the stored saves and scores. The fixture reads the eight columns from the clip list, picks
 * words that empty the shortest columns, and so brings a level to its card bonus without knowing
 * the deal. Tests then compare the screen with the saves, the lifetime score and the score sent.
 * Many steps rely on exact waits, because bonuses, intros and clocks run on simulated time. The
 * last fixture adds failing disk writes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "common/text.h"
#include "player/player.h"
#include "support/faulty_disk.h"

namespace verbolina::g8 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double introMs = 1275;
constexpr const char* settingsRecord = "settingstumbrellinessss";

struct SeenColumn {
  std::string letter;
  Point foot;
  int cards = 0;
};

class Game : public testing::Test {
 protected:
  explicit Game(PlayerSetup setup = {}) : player(std::move(setup)) { player.open(8); }

  void start(int mode) {
    player.tap(numbered("g8.b", mode));
    // The dialog comes up only on a first play, so later starts go straight on to the intro.
    if (player.sees("mcDialog")) player.tap("btnPlay");
    player.wait(introMs);
  }

  std::vector<SeenColumn> columns() {
    std::vector<SeenColumn> seen(8);
    for (const ClipInfo& clip : player.app().clips()) {
      const auto holder = clip.path.find(".game.h");
      if (holder == std::string::npos) continue;
      const std::vector<std::string> names = split(clip.path.substr(holder), '.');
      // A path ending in .game.h1.tile1 splits into game, h1 and tile1; the digit of h1 gives
      // index 0.
      SeenColumn& column = seen[names[1][1] - '1'];
      // Only paths of exactly three names count as cards, so the clips nested inside a card are
      // not counted again. The first card listed gives the point to tap.
      if (names.size() == 3 && column.cards++ == 0) column.foot = clip.box.centre();
      if (names.back() == "tf_letter") column.letter = *clip.text;
    }
    return seen;
  }

  int cardsOnTable() {
    const auto seen = columns();
    return std::accumulate(seen.begin(), seen.end(), 0,
                           [](int sum, const auto& each) { return sum + each.cards; });
  }

  // Lays the word that does most for the shortest columns, by touches on their last cards; gives its length.
  int layWord() {
    const auto seen = columns();
    std::vector<std::string> letters;
    for (const SeenColumn& column : seen) letters.push_back(column.letter);
    std::vector<int> best;
    double most = 0;
    findWord(player.words(), letters, [&](const std::string&, const std::vector<int>& word) {
      double worth = 0;
      // A column's weight halves with each card in it: one card gives 0.5, three give 0.125. Words
      // that empty short columns win, which brings the bonus soonest.
      for (const int column : word) worth += std::pow(0.5, seen[column].cards);
      if (worth > most) std::tie(most, best) = std::pair(worth, word);
      // Returning false turns every word down, so the search runs through them all while `best`
      // keeps the first of the highest worth.
      return false;
    });
    // No word can be laid, so new letters are asked for and the columns are read afresh once they
    // have settled.
    if (best.empty()) {
      player.tap("game.btnNew");
      player.wait(600);
      return layWord();
    }
    for (const int column : best) player.tap(seen[column].foot);
    return static_cast<int>(best.size());
  }

  void playWord() {
    layWord();
    player.tap("mcSubmit");
    player.wait(500);
  }

  void playToTheCardBonus() {
    // The wait runs only between words. On the winning word the loop returns at once, so callers
    // can read score, cards and clock before the bonus changes them.
    for (;; player.wait(500)) {
      layWord();
      player.tap("mcSubmit");
      if (player.text("tf_current") == "KARETNÍ BONUS") return;
    }
  }

  int secondsLeft() {
    const std::string clock = player.text("mcLimit.tf");
    // stoi stops at the colon, so "02:30" gives 2 * 60 + 30 = 150.
    return std::stoi(clock) * 60 + std::stoi(clock.substr(3));
  }

  int send() {
    player.tap("mcDone.btnSubmit");
    return player.sendScore();
  }

  void endFromThePause() {
    player.tap("game.btnExit");
    player.tap("btnEnd");
  }

  std::optional<int> board(int mode) {
    player.tap(numbered("g8.r", mode));
    return player.readBoard();
  }

  void shot(const std::string& name) {
    player.wait(250);
    player.shot("g8-" + name);
  }

  Player player;
};

TEST_F(Game, ALevelAgainstTheClockEarnsBothBonusesAndTheNextCanBeRetried) {
  start(1);
  EXPECT_EQ(player.text("tf_current"), "LEVEL 1");
  EXPECT_EQ(cardsOnTable(), 56);
  playWord();
  playWord();
  const int before = player.number("game.tf_score");
  layWord();
  shot("play");
  const int value = player.number("tf_current");
  player.tap("mcSubmit");
  EXPECT_EQ(player.number("game.tf_score"), before + value);
  player.wait(500);

  playToTheCardBonus();
  // 15 points for each card left and for each five seconds begun: 101 seconds give (101 + 4) / 5 =
  // 21 steps, or 315 points. All three values must be read before the bonuses start to count them
  // down.
  const int won = player.number("game.tf_score") + 15 * cardsOnTable() + 15 * ((secondsLeft() + 4) / 5);
  player.tap("game.btnExit");
  EXPECT_FALSE(player.sees("mcDialog"));
  shot("bonus");
  while (player.text("tf_current") != "ČASOVÝ BONUS") player.wait(150);
  shot("time-bonus");
  player.wait(3000);
  shot("level");
  EXPECT_EQ(player.text("mcLimit.tf"), "00:00");
  EXPECT_EQ(player.number("mcDone.tf_score"), won);
  player.tap("game.btnExit");
  EXPECT_FALSE(player.sees("mcDialog"));
  EXPECT_EQ(send(), won);
  // The score has been sent, so a second press must not open the leaderboard form again.
  player.tap("mcDone.btnSubmit");
  EXPECT_FALSE(player.sees("leader"));

  player.tap("btnNext");
  EXPECT_EQ(cardsOnTable(), 72);
  playWord();
  // The running score carries over from the level before, so this figure already includes `won`.
  const int lost = player.number("game.tf_score");
  player.sounds();
  // With the 500 ms in playWord() this makes 150,000 ms, exactly the level's time limit.
  player.wait(149'500);
  EXPECT_THAT(player.sounds(), ElementsAre("odpocetSound", "odpocetSound", "odpocetSound", "odpocetSound",
                                           "odpocetSound", "GameOverSound"));
  shot("over");
  EXPECT_EQ(player.lifetimeScore(), won + lost);
  player.tap("btnNext");
  EXPECT_EQ(player.text("tf_current"), "LEVEL 2");
  // A retry starts from the score the last won level ended with; the points of the lost attempt
  // are gone.
  EXPECT_EQ(player.number("game.tf_score"), won);
  EXPECT_EQ(secondsLeft(), 150);
}

TEST_F(Game, RelaxGoesOnFromItsLastLevelWon) {
  start(2);
  EXPECT_FALSE(player.sees("mcLimit"));
  playToTheCardBonus();
  // Without a clock there is no time bonus, only the one for cards.
  const int won = player.number("game.tf_score") + 15 * cardsOnTable();
  player.wait(1050);
  EXPECT_EQ(send(), won);
  // The save holds the number of levels won and the running score.
  EXPECT_EQ(player.record("g8", "tumbrellineSSss")["saved2"].numbers(), (std::vector{1, won}));

  player.restart();
  player.open(8);
  shot("menu");
  EXPECT_EQ(player.clip("m1").state, 1);
  EXPECT_EQ(player.clip("m2").state, 2);
  start(2);
  shot("saved");
  player.tap("game.btnLoad");
  player.wait(introMs);
  EXPECT_EQ(player.text("tf_current"), "LEVEL 2");
  EXPECT_EQ(player.number("game.tf_score"), won);
  shot("relax");
  player.tap("game.btnExit");
  shot("pause");
  player.tap("mcDialog.btnExit");
  EXPECT_EQ(player.lifetimeScore(), won);

  start(2);
  // With a save present the game offers btnLoad or btnNew. Choosing btnNew drops the save, which
  // is why m2 is back at state 1 below.
  player.tap("game.btnNew");
  player.wait(800);
  shot("intro");
  player.tap("game.btnQuit");
  EXPECT_EQ(player.clip("m2").state, 1);
}

// A level won is handed once: ending the next level from the pause and retrying it, again and again, adds
// nothing; a game continued from its save hands only what it earns from there.
TEST_F(Game, EndingAndRetryingHandsNothingTwice) {
  const auto winLevel = [this] {
    playToTheCardBonus();
    player.wait(3000);
    return player.number("mcDone.tf_score");
  };
  start(2);
  const int first = winLevel();
  EXPECT_EQ(player.lifetimeScore(), first);
  player.tap("btnNext");
  for (int round = 0; round < 5; ++round) {
    endFromThePause();
    EXPECT_EQ(player.number("mcDone.tf_score"), first);
    player.tap("btnNext");
  }
  EXPECT_EQ(player.lifetimeScore(), first);
  const int second = winLevel();
  EXPECT_EQ(player.lifetimeScore(), first + second) << "each level won hands the whole running score";

  player.restart();
  player.open(8);
  start(2);
  player.tap("game.btnLoad");
  player.wait(introMs);
  // Ended without a word played since loading, so the lifetime score must not move.
  endFromThePause();
  player.tap("btnNext");
  EXPECT_EQ(player.lifetimeScore(), first + second);
  const int third = winLevel();
  // `third` is the whole running score, of which `second` came from the save, so only the
  // difference is added. With 1000, 2500 and 4500 the lifetime score goes 1000, 3500, 5500, which
  // equals first + third.
  EXPECT_EQ(player.lifetimeScore(), first + second + (third - second));
  player.quit();
  player.shot("g8-lifetime-total");
  EXPECT_EQ(player.text("tf_overall"), numbered("CELKEM BODŮ: ", first + third));
}

TEST_F(Game, TheSprintCarriesItsClockFromBoardToBoard) {
  start(3);
  playToTheCardBonus();
  // Read as the card bonus begins. The clock must stand still until the next board is in play,
  // where the same number is expected.
  const int seconds = secondsLeft();
  while (player.text("tf_current") == "KARETNÍ BONUS") player.wait(150);
  EXPECT_EQ(player.text("tf_current"), "LEVEL 2");
  EXPECT_EQ(cardsOnTable(), 56);
  EXPECT_EQ(secondsLeft(), seconds);
  shot("sprint");
  const int score = player.number("game.tf_score");
  // shot() waits the remaining 250 ms, so the picture is taken just as the clock runs out.
  player.wait(seconds * 1000 - 250);
  shot("sprint-over");
  EXPECT_EQ(player.text("tf_level") + player.text("tf2"), "KONECHRY");
  EXPECT_EQ(send(), score);
  EXPECT_EQ(player.lifetimeScore(), score);

  player.tap("btnNext");
  player.wait(introMs);
  EXPECT_EQ(secondsLeft(), 120);
  EXPECT_EQ(player.number("game.tf_score"), 0);
}

TEST_F(Game, TheTowerCountsItsCardsAndEndsWithItsOnlyDeal) {
  start(4);
  EXPECT_EQ(player.text("tf_current"), "START!");
  EXPECT_EQ(cardsOnTable(), 156);
  const int length = layWord();
  player.tap("mcSubmit");
  // Here the limit counts cards left on the table, not time, and drops by the length of each word.
  EXPECT_EQ(player.number("tf_limit"), 156 - length);
  shot("tower");
  player.wait(250);
  playToTheCardBonus();
  player.wait(3000);
  shot("tower-won");
  EXPECT_EQ(player.text("tf_level"), "HRA");
  EXPECT_EQ(player.clip("btnNext").state, 3);
  player.tap("mcDone.btnSubmit");
  shot("leader");
  EXPECT_EQ(player.sendScore(), player.lifetimeScore());
}

TEST_F(Game, SettingsChooseTheBacksTheGoalAndTheBoard) {
  player.tap("btnInfo");
  EXPECT_FALSE(player.sees("btnMore"));
  player.tap("c3");
  player.tap("d2");
  shot("settings");
  EXPECT_TRUE(player.sees("t3") && !player.sees("t1"));
  player.tap("btnExit2");
  EXPECT_EQ(player.clip("btnInfo").state, 2);

  start(3);
  EXPECT_EQ(player.clip("h1.tile1.blocker.card.card.styl").state, 3);
  playToTheCardBonus();
  const auto seen = columns();
  // The setting chosen with d2 asks for at least three empty columns before the bonus comes.
  EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](const auto& each) { return each.cards == 0; }), 3);
  // Lets the bonus finish and the next board come up, since a pause can only be opened during
  // play.
  player.wait(1100);
  endFromThePause();
  const int score = send();
  player.tap("mcDone.btnExit");
  player.tap("mcSettings.btnMenu");
  EXPECT_EQ(board(3), score);
  EXPECT_EQ(board(4), std::nullopt);
  // Scores are listed by this setting as well as by mode: the one just sent shows under d2 but not
  // under d1.
  player.tap("d1");
  EXPECT_EQ(board(3), std::nullopt);
}

TEST_F(Game, APauseInTheFirstSecondHoldsTheClock) {
  start(1);
  player.tap("game.btnExit");
  player.wait(5000);
  player.tap("btnContinue");
  EXPECT_EQ(secondsLeft(), 150);
  endFromThePause();
  player.sounds();
  // Longer than the whole 150 seconds, so a clock still running after the end would be heard.
  player.wait(200'000);
  EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(Game, TwoJokersADealLeaveAWordBegunMeanwhileInItsRow) {
  start(2);
  const std::string letters = columns()[0].letter + columns()[1].letter + columns()[2].letter;
  player.tap("game.h4");
  player.tap("game.btnNew");
  player.wait(100);
  player.shot("g8-joker");
  // Pressed while the first joker is still dealing, so it must cost nothing: two presses leave 1X
  // of the two jokers.
  player.tap("game.btnNew");
  EXPECT_EQ(player.text("game.tf"), "");
  EXPECT_NE(columns()[0].letter + columns()[1].letter + columns()[2].letter, letters);
  player.tap("game.h1");
  player.wait(600);
  EXPECT_EQ(player.text("game.tf"), columns()[0].letter);
  EXPECT_EQ(player.text("btnNew.tf"), "1X");

  player.tap("game.btnNew");
  player.wait(600);
  EXPECT_FALSE(player.sees("btnNew"));
  endFromThePause();
  player.tap("btnNext");
  EXPECT_EQ(player.text("btnNew.tf"), "2X");
}

TEST_F(Game, HelpIsOfferedOnceAndAlwaysAtHand) {
  player.tap("g8.b1");
  shot("first-play");
  player.tap("btnHow");
  shot("help-rules");
  player.tap("btnExit");
  player.tap("btnHelp");
  shot("topics");
  player.tap("mcDialog.h2");
  shot("help-scoring");
  EXPECT_EQ(player.clip("types").state, 2);
  player.tap("btnMore");
  EXPECT_EQ(player.clip("types").state, 1);
  player.tap("btnExit2");
  player.tap("g8.b1");
  EXPECT_EQ(player.screen(), "game");
}

TEST_F(Game, EitherMuteKeySilencesTheMenuAndTheSwitchWritesBoth) {
  for (const bool own : {true, false}) {
    // One of the two records is muted in each round and the other is not; either alone must bring
    // the volume to 0.
    player.store("g8", settingsRecord, own ? R"({"p1":0,"mute":1})" : R"({"p1":0,"mute":0})");
    player.record("host", "verbolina").set("mute", own ? 0 : 1);
    player.restart();
    player.open(8);
    EXPECT_EQ(player.driver().outside.globalVolume(), 0);
    player.tap("g8.btnMenu");
    // The first press unmutes and the second mutes. Both records must follow, including the one
    // that did not cause the silence.
    for (const int mute : {0, 1}) {
      player.tap("btnMute");
      EXPECT_EQ(player.driver().outside.globalVolume(), 1 - mute);
      EXPECT_EQ(player.record("g8", settingsRecord).number("mute"), mute);
      EXPECT_EQ(player.record("host", "verbolina").number("mute"), mute);
    }
  }
}

TEST_F(Game, AFirstLoadFillsInItsRecordsGroupByGroup) {
  const Record slots = player.record("g8", "tumbrellineSSss");
  for (int slot = 1; slot <= 12; ++slot)
    EXPECT_EQ(slots[numbered("saved", slot)].numbers(), (std::vector{0, 0}));
  const Record settings = player.record("g8", settingsRecord);
  for (const char* key : {"p1", "p2", "p3", "p4", "mute"}) EXPECT_EQ(settings[key].number(), 0) << key;
  EXPECT_EQ(settings["styl"].number(), 1);
  EXPECT_EQ(settings["diff"].number(), 1);
  EXPECT_EQ(settings["nick"].text(), "GUEST");
  EXPECT_FALSE(settings["firstPlay"].number());

  // Each group is tested on its first key, and left alone when that is present.
  player.quit();
  // p1 and diff are present, so mute and nick stay missing, while styl is absent and gets its
  // default. The diff of 2 survives, as btnInfo shows.
  player.store("g8", settingsRecord, R"({"p1":0,"diff":2})");
  player.open(8);
  const Record kept = player.record("g8", settingsRecord);
  EXPECT_FALSE(kept["mute"].number());
  EXPECT_FALSE(kept["nick"].text());
  EXPECT_EQ(kept["styl"].number(), 1);
  EXPECT_EQ(player.clip("btnInfo").state, 2);
}

TEST_F(Game, ADamagedSaveCountsAsNone) {
  player.quit();
  // Each save is broken in its own way: a level out of range, a missing score, a negative score,
  // and text instead of numbers.
  player.store("g8", "tumbrellineSSss", R"({"saved1":[900000,5],"saved2":[3],"saved3":[2,-1],"saved4":"x"})");
  player.open(8);
  for (int mode = 1; mode <= 4; ++mode) EXPECT_EQ(player.clip(numbered("m", mode)).state, 1) << mode;
}

struct GameWithStore : Game {
  GameWithStore() : Game({.settings = {.makerStorePage = "https://example.org/hry"}}) {}
};

TEST_F(GameWithStore, SettingsLinkToMoreGames) {
  player.tap("g8.btnMenu");
  shot("settings-link");
  player.tap("btnMore");
  EXPECT_THAT(player.events(Event::Kind::link), ElementsAre("https://example.org/hry"));
}

// A base of its own, because bases are built in the order listed: the disk exists before Game
// opens the player and outlives it on the way down.
struct OnAFaultyDisk {
  FaultyDisk disk;
};

struct GameOnAFaultyDisk : OnAFaultyDisk, Game {
  // The relaxed game's save and the lifetime total, as the next start would read them from the disk.
  std::pair<std::vector<int>, int> stored() {
    // A second connection to the same data directory, so it sees what has been written there and
    // not what the running game still holds.
    SqliteStorage storage(player.dataDir());
    return {Record(storage, "g8", "tumbrellineSSss")["saved2"].numbers().value_or(std::vector<int>{}),
            Record(storage, "host", "verbolina").number("score")};
  }
  // The same two values as the running game sees them, whether or not they have reached the disk.
  std::pair<std::vector<int>, int> kept() {
    return {player.record("g8", "tumbrellineSSss")["saved2"].numbers().value_or(std::vector<int>{}),
            player.lifetimeScore()};
  }
};

// Whichever write of a won level fails, the disk holds the level's save and its points together or neither of
// them, and leaving the game stores both.
TEST_F(GameOnAFaultyDisk, AWonLevelKeepsItsSaveAndItsPointsTogether) {
  start(2);
  // Each round wins one level and lets a later write fail, so `write` is also the level number
  // expected in the save. The loop ends with the first level that finishes in fewer writes than
  // that.
  for (int write = 1;; ++write) {
    playToTheCardBonus();
    const auto before = stored();
    disk.failAt(write);
    // At most 6 seconds, so a level that never reaches its end cannot hang the test.
    for (int waited = 0; waited < 60 && !player.sees("mcDone"); ++waited) player.wait(100);
    const bool failed = disk.writes() >= write;
    // After a failed write the disk must still hold both values from before the level; otherwise
    // both must match the running game.
    EXPECT_EQ(stored(), failed ? before : kept()) << "at write " << write;
    EXPECT_EQ(kept().first, (std::vector{write, player.number("mcDone.tf_score")}));
    if (!failed) {
      // Makes sure the loop really met failures: ending at 3 or later means writes 1 and 2 were
      // both made to fail.
      EXPECT_GE(write, 3) << "a won level takes several writes";
      break;
    }
    player.tap("btnNext");
  }
  player.quit();
  EXPECT_EQ(stored(), kept());
}

}  // namespace
}  // namespace verbolina::g8
