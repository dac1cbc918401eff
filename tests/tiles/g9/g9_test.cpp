/*
 * Checks one game twice over: first its rules alone, through Rules and randomletters, then the
 * whole game through a Player that taps, waits and reads clips. The Game fixture opens the game
 * for each test, and its helpers build on one another: start gets past the count-down, layWord
 * chooses an unused word and lays it with tapTiles, and inSlot compares positions. The tests then
 * send the word, leave, or let the time run out, and check the score against the screens, records
 * and boards that follow.
 */
#include <gmock/gmock.h>

#include <set>

#include "kit/comma_word_list.h"
#include "player/player.h"
#include "tiles/g9/rules.h"

namespace verbolina::g9 {
namespace {

using testing::ElementsAre;

TEST(Rules, DealsThreeOrFourVowels) {
  Random random(7);
  for (int deal = 0; deal < 200; ++deal) {
    const Rack rack = randomletters(random);
    EXPECT_THAT(std::count_if(rack.begin(), rack.end(), jeSamohl), testing::AnyOf(3, 4));
  }
}

TEST(Rules, MultipliesByTheFirstTilesGroupAndScoresAWordOnce) {
  const CommaWordList words(",oko,");
  const Rack rack{"O", "K", "O", "K", "", "", "O"};
  // Each case spells OKO with other tiles. The points fit 17 times the number of tiles whose index
  // leaves the same remainder by 3 as the first tile's: 0, 1, 6 leave 0, 1, 0, so 2 * 17 = 34. In
  // 2, 3, 6 the last two match each other but not the first, which leaves 17.
  const std::pair<std::vector<int>, int> cases[] = {
      {{0, 1, 2}, 17}, {{0, 1, 6}, 34}, {{0, 3, 6}, 51}, {{2, 3, 6}, 17}};
  for (const auto& [word, points] : cases) {
    // Each case needs fresh Rules, because a word that has scored gives nullopt the second time.
    Rules rules{words, rack};
    EXPECT_EQ(rules.submit(word), points);
    EXPECT_EQ(rules.submit(word), std::nullopt);
    EXPECT_EQ(rules.limit, 78);
  }
}

class Game : public testing::Test {
 protected:
  Game() { player.open(9); }

  void start(const char* button) {
    player.tap(button);
    // Outlasts the count-down, during which a tap on a tile does nothing.
    player.wait(2100);
  }

  // Takes indices from 0, while the clips are numbered from 1: index 0 taps game.L1.
  void tapTiles(const std::vector<int>& tiles) {
    for (const int tile : tiles) {
      player.tap(numbered("game.L", tile + 1));
      player.wait(150);
    }
  }

  // Lays a word that has not been laid yet.
  std::vector<int> layWord() {
    std::vector<std::string> letters;
    for (const ClipInfo& letter : player.all("tf_letter")) letters.push_back(*letter.text);
    // The insert comes last in the condition, so a word is marked as laid only if its length fits.
    const auto tiles = findWord(player.words(), letters, [this](const std::string& word, const auto& tiles) {
      return tiles.size() > 3 && tiles.size() <= slotCount && laid.insert(word).second;
    });
    tapTiles(tiles.value());
    return *tiles;
  }

  // Both numbers count from 1, unlike the indices given to tapTiles.
  bool inSlot(int tile, int slot) {
    return distance(player.clip(numbered("game.L", tile)).box.centre(),
                    player.clip(numbered("game.w", slot)).box.centre()) < 0.01;
  }

  Player player;
  std::set<std::string> laid;
};

TEST_F(Game, AgainstTheClockToTheLeaderboard) {
  player.shot("g9-menu");
  start("g9.btn1");
  const std::vector<int> word = layWord();
  player.shot("g9-play");
  const int points = player.number("tf_current") * comboCount(word);
  player.tap("mcStart.cc");
  player.wait(150);
  EXPECT_EQ(player.number("game.tf_score"), points);

  tapTiles(word);
  player.shot("g9-repeated");
  player.tap("mcTick");
  EXPECT_EQ(player.number("game.tf_score"), points);
  player.tap("mcStart.ccc");
  player.wait(150);

  // A new word still in the row scores when the time runs out.
  const std::vector<int> last = layWord();
  const int score = points + player.number("tf_current") * comboCount(last);
  // Drops the sounds heard so far, so that the exact list below covers the last stretch alone.
  player.sounds();
  player.wait(player.number("tf_limit") * 1000);
  EXPECT_THAT(player.sounds(),
              ElementsAre("Tick", "Tick", "Tick", "Tick", "Tick", "Tick", "CorrectSound", "endSound"));
  player.wait(250);
  player.shot("g9-leaderboard");
  EXPECT_EQ(player.sendScore(), score);
  player.wait(250);
  player.shot("g9-over");
  EXPECT_TRUE(player.sees("mcBest"));
  EXPECT_EQ(player.record("g9", "jollimock").number("g1"), score);
  EXPECT_EQ(player.record("g9", "jollimock").number("total"), score);
  EXPECT_EQ(player.lifetimeScore(), score);

  player.tap("btnExit2");
  player.shot("g9-menu-bests");
  EXPECT_EQ(player.number("tf_best1"), score);
  player.tap("btnHow");
  player.shot("g9-help1");
  EXPECT_EQ(player.clip("how").state, 1);
}

TEST_F(Game, TapsAtTheBoardAsTheClockRunsOutPublishNothing) {
  start("g9.btn1");
  // Stops a second short of the end, so that the drumming begins in the game and runs on into the
  // next screen. The name and the consent must then be untouched.
  player.wait((player.number("tf_limit") - 1) * 1000);
  player.drumAcrossTheEnd();
  EXPECT_EQ(player.text("leader.tf_name"), "GUEST");
  EXPECT_EQ(player.record("host", "verbolina").number("consent"), 0);
}

TEST_F(Game, RelaxHasNoClockAndABoardOfItsOwn) {
  player.tap("btnLight");
  player.shot("g9-menu-light");
  start("g9.btn2");
  layWord();
  player.tap("mcTick");
  player.wait(600'000);
  player.shot("g9-relax");
  EXPECT_FALSE(player.sees("tf_limit"));
  const int score = player.number("game.tf_score");
  // Laid but not sent: leaving by the button adds nothing for it, so the score read before it is
  // still the one expected. With the clock, a word in the row does count at the end.
  layWord();
  player.tap("game.btnExit");
  EXPECT_EQ(player.sendScore(), score);
  player.wait(250);
  player.shot("g9-over-light");

  player.tap("btnAgain");
  // Far less than the 2100 ms that start waits, so this game is left during its count-down and has
  // no score to show.
  player.wait(100);
  player.shot("g9-countdown");
  player.tap("game.btnExit");
  player.back();
  EXPECT_FALSE(player.sees("mcBest"));
  player.tap("btnExit2");
  player.tap("btnRes1");
  EXPECT_EQ(player.readBoard(), std::nullopt);
  player.tap("btnRes2");
  EXPECT_EQ(player.readBoard(), score);
  player.tap("btnHow");
  player.shot("g9-help");
  EXPECT_EQ(player.clip("how").state, 2);
}

TEST_F(Game, QuickTapsNeitherStrandNorRepeatATile) {
  player.tap("g9.btn2");
  player.tap("game.L1");
  EXPECT_EQ(player.text("tf_current"), "") << "the count-down still runs";
  player.wait(2100);
  // With no wait between them, the first tap lays the tile and the second takes it back.
  player.tap("game.L1");
  player.tap("game.L1");
  EXPECT_EQ(player.text("tf_current"), "");
  player.sounds();
  player.tap("btnErase");
  EXPECT_THAT(player.sounds(), testing::IsEmpty()) << "an empty word is erased silently";

  tapTiles({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(inSlot(8, 8));
  EXPECT_GT(player.clip("game.L9").box.y, 300) << "the word is full";
  player.tap("game.L2");
  player.wait(50);
  player.tap("game.L1");
  player.tap("btnShuffle");
  player.wait(200);
  // With tiles 1 and 2 gone, the others close up by two places: tile 3 stands in slot 1 and tile 8
  // in slot 6.
  for (int tile = 3; tile <= 8; ++tile) EXPECT_TRUE(inSlot(tile, tile - 2)) << tile;
}

TEST_F(Game, AFullWordRowKeepsItsTilesFingerSizedWithinTheMargins) {
  start("g9.btn2");
  tapTiles({0, 1, 2, 3, 4, 5, 6, 7});
  player.shot("g9-full-row");
  // Between 16 and 374 lie 358 units, and eight tiles of 44 side by side take 352, which leaves at
  // most 6 for all the gaps.
  for (int tile = 1; tile <= 8; ++tile) {
    const Rect box = player.clip(numbered("game.L", tile)).box;
    EXPECT_GE(std::min(box.width, box.height), 44) << tile;
    EXPECT_GE(box.x, 16) << tile;
    EXPECT_LE(box.right(), 374) << tile;
  }
  // A finger at the very corner of a tile still takes it back.
  const Rect last = player.clip("game.L8").box;
  // The last tile goes first, since taking the first one back moves those after it.
  player.tap(Point{last.right() - 1, last.bottom() - 1});
  const Rect first = player.clip("game.L1").box;
  player.tap(Point{first.x + 1, first.y + 1});
  player.wait(150);
  EXPECT_GT(player.clip("game.L1").box.y, 300);
  EXPECT_GT(player.clip("game.L8").box.y, 300);
  EXPECT_TRUE(inSlot(2, 1));
}

TEST_F(Game, SoundSwitchReachesTheProfileAtTheNextGame) {
  player.tap("btnMute");
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  EXPECT_EQ(player.record("g9", "jollimock").number("mute"), 1);
  // The press has changed the volume and this game's own record, but the host's record follows
  // only once the next game has started.
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
  player.app().setActive(false);
  player.app().setActive(true);
  player.tap("g9.btn1");
  EXPECT_EQ(player.clip("game.btnMute").state, 2);
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);

  player.tap("game.btnMute");
  player.tap("game.btnExit");
  player.back();
  player.tap("btnExit2");
  EXPECT_EQ(player.driver().outside.globalVolume(), 1) << "the menu undid the press";
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
}

}  // namespace
}  // namespace verbolina::g9
