/*
 * Tests game 14, a search for themed words hidden on a letter board: first its rules and slot
 * layout directly, then the whole game through a simulated player. The rules tests deal levels
 * from a fixed seed and check words, hints and bonus. The Game fixture opens the game; its helpers
 * read the theme's title off the screen, look up that theme's words and drag them on the board
 * that ShownBoard reads. Saves are replaced only while the game is closed, so that opening it
 * reads them. Later tests also measure drawn pixels and follow the sound switch across screens and
 * restarts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "common/text.h"
#include "search/g14/rules.h"
#include "search/g14/slots.h"
#include "search/reader/shown_board.h"
#include "support/contrast.h"

namespace verbolina::g14 {
namespace {

using search::ShownBoard;
using testing::Contains;
using testing::ElementsAre;

// A hint costs 15 points of the bonus and a found word adds 25. The first hint, after 90 ticks,
// and the tick after it leave the bonus at 0, so the word lifts it to exactly 25 and the second
// hint leaves 25 - 15 = 10.
TEST(Rules, BonusAndHintsStopAtZero) {
  Random random(1);
  Level level(2, random);
  ASSERT_EQ(level.puzzle.placed().size(), 3);
  for (int tick = 0; tick < 90; ++tick) level.countDown();
  EXPECT_EQ(level.takeHint(), level.puzzle.placed()[2].first);
  EXPECT_EQ(level.bonus(), 0);
  level.countDown();
  level.puzzle.checkWord(level.puzzle.placed()[2].word);
  level.rewardWord();
  EXPECT_EQ(level.bonus(), 25);
  EXPECT_EQ(level.takeHint(), level.puzzle.placed()[1].first);
  // A level gives one hint fewer than it hides words, here two for three. Asking again yields
  // nothing and costs nothing.
  EXPECT_EQ(level.takeHint(), std::nullopt);
  EXPECT_EQ(level.bonus(), 10);
}

// As many as the cap and the category's eligible words allow, however the letters fall.
TEST(Rules, EveryLevelHidesAllTheWordsItCan) {
  Random random(1);
  for (int number = 1; number <= themedLevelCount; ++number) {
    // Integer division puts forty levels in a difficulty: level 40 gives 39 / 40 = 0 and a side of
    // 5, level 41 gives 1 and 7, level 120 gives 2 and 9.
    const int difficulty = (number - 1) / 40, side = 5 + 2 * difficulty;
    const std::size_t eligible = themedLevel(number).list.distinctWords(3, side).size();
    const std::size_t expected = std::min<std::size_t>(3 + difficulty, eligible);
    for (int deal = 0; deal < 250; ++deal) {
      const Level level(number, random);
      ASSERT_EQ(level.puzzle.placed().size(), expected) << "level " << number << ", deal " << deal;
      ASSERT_EQ(level.hintsLeft(), expected - 1);
    }
  }
}

TEST(Slots, StayBetweenTheMarginsAboveTheBoard) {
  Random random(1);
  for (int deal = 0; deal < 1200; ++deal) {
    // Runs through levels 1 to 120 ten times, so each level's list is laid out for ten deals.
    const Level level(deal % 120 + 1, random);
    const Rect shown = SlotList(level.puzzle.placed(), 0).stageBox();
    ASSERT_GE(shown.x, 16) << deal;
    ASSERT_LE(shown.right(), 374) << deal;
    ASSERT_GT(shown.y, 104) << deal;
    ASSERT_LT(shown.bottom(), 209) << deal;
  }
}

class Game : public testing::Test {
 protected:
  Game() { player.open(14); }

  // What a player who knows the theme would look for.
  std::vector<std::string> themeWords() {
    // The title on screen is the only link to the word list, so a level must be showing. The
    // search has no upper bound and ends at the category whose title, in capitals, is the one
    // shown.
    const std::string title = player.text("tf_name");
    for (int number = 1;; ++number)
      if (upper(category(number).title) == title) return category(number).distinctWords(3, 9);
  }

  // Expects a level in play. The half second after the last word lets the level end, so callers
  // find the mcDone panel.
  void solve() {
    ShownBoard(player).take(themeWords());
    player.wait(500);
  }

  void reopenWith(const std::string& saves) {
    player.quit();
    player.store("g14", "save", saves);
    player.open(14);
  }

  // Gives the pair kept for a mode: the zero-based number of the level to continue with, counted
  // through all 120 levels, and the score. The record must hold such a list, since the result is
  // dereferenced.
  std::vector<int> saved(int mode) {
    return *player.record("g14", "save")[numbered("saved", mode)].numbers();
  }

  Player player;
};

TEST_F(Game, AllLevelsToTheModesEndAndTheLeaderboard) {
  player.tap("g14.b1");
  int score = 0;
  for (int level = 1; level <= 120; ++level) {
    const int difficulty = (level - 1) / 40;
    const ShownBoard board(player);
    ASSERT_EQ(player.text("game.tf_level"), std::to_string(level) + "/120");
    ASSERT_EQ(board.columns, 5 + 2 * difficulty);
    // The button counts the hints left, one fewer than the hidden words.
    const int hidden = player.number("btnHint.tf") + 1;
    ASSERT_LE(hidden, 3 + difficulty);
    board.take(themeWords());
    player.wait(500);
    // A level solved at once pays 50, the untouched bonus of 100 and 25 a word, so 225 for three
    // words.
    score += 50 + 100 + 25 * hidden;
    ASSERT_EQ(player.number("mcDone.tf_score"), score) << level;
    if (level < 120) player.tap("mcDone.btnNext");
  }
  // The last words of the list may still be ticking in as fast a player as this.
  EXPECT_THAT(player.sounds(), Contains("konecSound14"));
  EXPECT_EQ(player.text("mcDone.tf_level"), "HRA");
  EXPECT_FALSE(player.sees("mcDone.btnExit"));
  // The save stays on the last level, 119 counted from zero, instead of moving on to 120.
  EXPECT_EQ(saved(1)[0], 119);
  player.wait(1500);
  player.shot("g14-end");
  player.tap("mcDone.btnSubmit");
  EXPECT_EQ(player.sendScore(), score);
  player.tap("mcDone.btnNext");
  EXPECT_EQ(player.screen(), "menu");
}

TEST_F(Game, EachModeSendsToItsOwnBoard) {
  // The first levels hide 3, 4 and 5 words: 150 + 25 * 3 = 225, then 250 and 275. As the scores
  // differ, one sent to the wrong board would show.
  const std::pair<const char*, int> firstLevels[] = {{"LEHKÉ", 225}, {"MEDIUM", 250}, {"TĚŽKÉ", 275}};
  int mode = 1;
  for (const auto& [difficulty, score] : firstLevels) {
    player.tap(numbered("g14.b", ++mode));
    EXPECT_EQ(player.text("banner.tf"), "LEVEL 1/40");
    EXPECT_EQ(player.text("tf_diff"), difficulty);
    solve();
    player.tap("mcDone.btnSubmit");
    if (mode == 2) player.shot("g14-submit");
    player.sendScore();
    player.tap("mcDone.btnSubmit");
    EXPECT_FALSE(player.sees("leader")) << "a panel sends once";
    player.tap("mcDone.btnExit");
    player.tap("btnOptions");
    player.tap(numbered("g14.R", mode));
    if (mode == 2) {
      player.wait(300);
      player.shot("g14-results");
    }
    EXPECT_EQ(player.readBoard(), score);
    player.tap("btnExit");
  }
  EXPECT_EQ(player.lifetimeScore(), 225 + 250 + 275);
  player.tap("btnOptions");
  player.tap("g14.R1");
  EXPECT_EQ(player.readBoard(), std::nullopt);
}

TEST_F(Game, ContinuesAfterARestart) {
  player.tap("g14.b3");
  solve();
  player.wait(1000);
  player.shot("g14-level-done");
  EXPECT_EQ(player.text("tf_res"), "COMPLETE");
  player.restart();
  player.open(14);
  player.shot("g14-menu");
  EXPECT_EQ(player.clip("b3.mark").state, 2);
  EXPECT_EQ(player.clip("b1.mark").state, 1);

  player.tap("g14.b3");
  player.wait(200);
  player.shot("g14-continue");
  EXPECT_FALSE(player.sees("btnMute"));
  player.tap("game.btnLoad");
  EXPECT_EQ(player.text("tf_level"), "2/40");
  solve();
  // Solving levels 41 and 42 moves the saved number to 42, the zero-based number of level 43, with
  // 2 * 250 = 500 points.
  EXPECT_THAT(saved(3), ElementsAre(42, 500));

  player.tap("mcDone.btnNext");
  // Not solve(), whose half second of waiting would let the level end before the exit.
  ShownBoard(player).take(themeWords());
  player.tap("game.btnExit");
  player.wait(1000);
  EXPECT_THAT(saved(3), ElementsAre(42, 500)) << "the level was left before its end";

  player.tap("g14.b3");
  player.tap("game.btnNew");
  EXPECT_EQ(player.text("tf_level"), "1/40");
  EXPECT_THAT(saved(3), ElementsAre(0, 0));
}

// However often the player leaves and continues, the lifetime total holds each point once.
TEST_F(Game, AContinuedGameHandsTheLifetimeTotalOnlyWhatItEarnedSince) {
  player.tap("g14.b2");
  solve();
  player.tap("mcDone.btnSubmit");
  player.sendScore();
  const int first = player.lifetimeScore();
  EXPECT_EQ(first, player.number("mcDone.tf_score"));

  int saved = 0;
  for (int round = 0; round < 3; ++round) {
    const int total = player.lifetimeScore();
    saved = player.number("mcDone.tf_score");
    player.tap("mcDone.btnExit");
    player.tap("g14.b2");
    player.tap("game.btnLoad");
    player.tap("game.btnExit");
    player.quit();
    player.open(14);
    player.tap("g14.b2");
    player.tap("game.btnLoad");
    EXPECT_EQ(player.lifetimeScore(), total) << "nothing was played";
    solve();
    player.tap("mcDone.btnSubmit");
    player.sendScore();
    EXPECT_EQ(player.lifetimeScore(), player.number("mcDone.tf_score")) << round;
  }
  // Within one play-through, each panel still hands the whole running score since it began.
  player.tap("mcDone.btnNext");
  const int before = player.lifetimeScore();
  solve();
  player.tap("mcDone.btnSubmit");
  player.sendScore();
  // All that was scored since the last continue is added, including the level already sent. With
  // 225 a level, the total stands at 900 and the score goes from 675 to 1125, so the total grows
  // by 450 to 1350.
  EXPECT_EQ(player.lifetimeScore(), before + player.number("mcDone.tf_score") - saved);
}

TEST_F(Game, ADoubleTapOnAModeKeepsItsSavedGame) {
  // Each number lies past the first level of its mode, 41 to 79 for mode 3 and 81 to 119 for mode
  // 4, so that there is a game to continue.
  reopenWith(R"({"saved1": [5, 9], "saved2": [5, 9], "saved3": [45, 9], "saved4": [85, 9]})");
  for (int mode = 1; mode <= 4; ++mode) {
    // Measured before the tap changes the screen. The second tap of a double tap lands on this
    // same spot, so the button that discards the save must lie elsewhere.
    const Rect button = player.clip(numbered("g14.b", mode)).box;
    player.tap(button.centre());
    EXPECT_FALSE(player.clip("game.btnNew").box.overlaps(button)) << mode;
    player.tap("game.btnExit");
  }
}

TEST_F(Game, ADoubleTapOnNewGameSpendsNoHint) {
  reopenWith(R"({"saved1": [5, 9], "saved2": [5, 9], "saved3": [45, 9], "saved4": [85, 9]})");
  player.tap("g14.b3");
  player.doubleTap("game.btnNew");
  player.wait(2000);
  EXPECT_EQ(player.text("btnHint.tf"), "NÁPOVĚDA (3X)");
}

TEST_F(Game, ASavedLevelOutsideItsModeCountsAsNone) {
  // Four ways to have no game to continue: 120 is past the last level, the second pair lacks its
  // score, 40 is the first level of mode 3, and the last score is negative although level 81 fits
  // mode 4.
  reopenWith(R"({"saved1": [120, 5], "saved2": [7], "saved3": [40, 5], "saved4": [81, -5]})");
  for (int mode = 1; mode <= 4; ++mode) {
    player.tap(numbered("g14.b", mode));
    EXPECT_THAT(player.text("tf_level"), testing::StartsWith("1/"));
    player.tap("game.btnExit");
  }
}

TEST_F(Game, AHintMarksAFirstLetterUntilTheNextRun) {
  player.tap("g14.b3");
  player.wait(400);
  player.shot("g14-banner");
  player.wait(1600);
  EXPECT_THAT(player.sounds(), testing::AllOf(testing::SizeIs(4), testing::Each("ClickSound14")));
  const ShownBoard board(player);
  const std::vector<std::string> words = themeWords();

  for (const int left : {2, 1, 0}) {
    player.tap("btnHint");
    player.tap("btnHint");
    EXPECT_EQ(player.text("btnHint.tf"), numbered("NÁPOVĚDA (", left) + "X)");
    // The bonus stands at 99 before the first hint. A hint takes 15 and the word found after it
    // returns 25, so the values are 84, 94 and 104.
    EXPECT_EQ(player.number("tf_limit"), 99 - 15 + 10 * (2 - left));
    if (left == 0) player.shot("g14-play");
    // The marker covers the first letter of the hinted word, so the run that starts inside it is
    // the one to drag.
    const Rect marker = player.clip("game.h").box;
    for (const std::string& word : words)
      for (const search::Path& run : board.runs(word))
        if (marker.contains(run.front())) player.drag(run);
    EXPECT_FALSE(player.sees("game.h"));
    player.wait(200);
    if (left == 2) player.shot("g14-found");
    player.wait(350);
  }
  EXPECT_EQ(player.clip("btnHint").alpha, 0.5);
}

TEST_F(Game, ShowsTheLongestTitleAndWordsAtEachDifficulty) {
  // Divided by 40, the numbers give the difficulties 2, 0, 1 and 2. The letters given from the
  // start go from 6 to 4 to 0 as the difficulty rises, and mode 1 follows its level's difficulty.
  reopenWith(R"({"saved1": [92, 9], "saved2": [7, 9], "saved3": [59, 9], "saved4": [99, 9]})");
  const std::pair<const char*, int> shown[] = {
      {"NÁRODNOSTI", 0}, {"ČÍSLA", 6}, {"DOPRAVNÍ PROSTŘEDKY", 4}, {"DOPRAVNÍ PROSTŘEDKY", 0}};
  int mode = 0;
  for (const auto& [title, lettersGiven] : shown) {
    player.tap(numbered("g14.b", ++mode));
    player.tap("btnLoad");
    player.wait(1900);
    EXPECT_EQ(player.text("tf_name"), title);
    EXPECT_EQ(std::ranges::count_if(player.all("tf_letter"), [](auto& slot) { return !slot.text->empty(); }),
              lettersGiven);
    player.tap("btnHint");
    player.shot(numbered("g14-mode", mode));
    player.tap("game.btnExit");
  }
}

struct Patch {
  double contrast;  // between its lightest and its darkest pixel
  double ground;    // the luminance of its commonest pixel
};

// The frame has two pixels to a stage unit, hence the factor 2. The box must cover at least one
// pixel, since the commonest colour is read from the counts.
Patch patchOf(const Picture& picture, Rect box) {
  std::map<std::uint32_t, int> counts;
  for (int y = std::ceil(2 * box.y); y < 2 * box.bottom(); ++y)
    for (int x = std::ceil(2 * box.x); x < 2 * box.right(); ++x) ++counts[picture.pixel(x, y)];
  double darkest = 1, lightest = 0;
  for (const auto& [rgb, count] : counts) {
    darkest = std::min(darkest, luminance(rgb));
    lightest = std::max(lightest, luminance(rgb));
  }
  // A letter covers less of its slot than the ground behind it, so the commonest colour is taken
  // for the ground.
  const auto commonest = std::max_element(counts.begin(), counts.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
  return {(lightest + 0.05) / (darkest + 0.05), luminance(commonest->first)};
}

// The slots whose letters spell the word, in a row.
std::vector<ClipInfo> slotsOf(const std::vector<ClipInfo>& slots, const std::string& word) {
  const std::vector<std::string> letters = lettersOf(word);
  // Adding on the left avoids subtracting from an unsigned size, which would wrap when the word is
  // longer than the list. The first match wins.
  for (std::size_t first = 0; first + letters.size() <= slots.size(); ++first)
    if (std::equal(letters.begin(), letters.end(), slots.begin() + first,
                   [](const std::string& letter, const ClipInfo& slot) { return *slot.text == letter; }))
      return {slots.begin() + first, slots.begin() + first + letters.size()};
  return {};
}

// A found word reads clearly on the dark ground, and looks done beside the words still to be found, also in
// the narrow slots of the largest boards.
TEST_F(Game, FoundWordsReadClearlyAtEveryDifficulty) {
  // VELIKONOCE at TĚŽKÉ has long words, and the narrowest slots.
  reopenWith(R"({"saved1": [0, 0], "saved2": [0, 0], "saved3": [0, 0], "saved4": [117, 0]})");
  for (int mode = 2; mode <= 4; ++mode) {
    player.tap(numbered("g14.b", mode));
    if (mode == 4) player.tap("game.btnLoad");
    player.wait(2000);
    const ShownBoard board(player);
    std::vector<ClipInfo> found;
    // The theme's list can hold words that this board does not hide, so the loop goes on until one
    // has appeared in the slots.
    for (const std::string& word : themeWords()) {
      for (const search::Path& run : board.runs(word)) player.drag(run);
      player.wait(600);
      found = slotsOf(player.all("tf_letter"), word);
      if (!found.empty()) break;
    }
    ASSERT_FALSE(found.empty()) << mode;
    player.shot(numbered("g14-found-mode", mode));

    const Picture& picture = player.driver().frame();
    double hiddenGround = 1;
    // Slots with letters are passed over, whether found or given from the start. The darkest
    // ground among the empty ones is the strictest measure.
    for (const ClipInfo& slot : player.all("tf_letter"))
      if (slot.text->empty()) hiddenGround = std::min(hiddenGround, patchOf(picture, slot.box).ground);
    for (const ClipInfo& slot : found) {
      const Patch patch = patchOf(picture, slot.box);
      EXPECT_GE(patch.contrast, 4.5) << mode << " " << *slot.text << " " << slot.box.width;
      EXPECT_LT(patch.ground, hiddenGround / 2) << mode << " " << *slot.text;
    }
    player.tap("game.btnExit");
  }
}

// Both switches show whether sound plays, and a choice made at either holds until the player changes it.
TEST_F(Game, BothSoundSwitchesShowTheSoundAndKeepTheChoice) {
  const auto heard = [this] { return player.driver().outside.globalVolume() == 1; };
  player.tap("btnHow");
  player.shot("g14-help");
  player.tap("btnExit");
  player.tap("btnOptions");
  player.shot("g14-options");
  EXPECT_EQ(player.clip("btnSound").state, 1);
  player.tap("btnSound");
  EXPECT_FALSE(heard());
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);
  player.tap("btnExit");
  player.tap("btnOptions");
  EXPECT_EQ(player.clip("btnSound").state, 2) << "the switch is placed as the sound is";
  player.tap("btnExit");

  player.tap("g14.b2");
  EXPECT_FALSE(heard()) << "a game keeps the choice made in the options";
  EXPECT_EQ(player.clip("g14.btnMute").alpha, 0.5);
  solve();
  EXPECT_THAT(player.sounds(), testing::IsEmpty());
  player.tap("g14.btnMute");
  EXPECT_TRUE(heard());
  player.tap("mcDone.btnExit");
  EXPECT_TRUE(heard());
  player.tap("btnOptions");
  EXPECT_EQ(player.clip("btnSound").state, 1) << "the options show a choice made in play";

  player.tap("btnSound");
  player.quit();
  player.restart();
  player.open(14);
  EXPECT_FALSE(heard()) << "the choice outlives the app";
  player.tap("btnOptions");
  EXPECT_EQ(player.clip("btnSound").state, 2);
  player.tap("btnSound");
  EXPECT_TRUE(heard());
  // The choice is kept in the game's own record and in the host's, and unmuting must clear both.
  EXPECT_EQ(player.record("g14", "zentropS").number("mute"), 0);
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
}

}  // namespace
}  // namespace verbolina::g14
