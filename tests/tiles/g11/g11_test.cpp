/*
 * Plays tile 11 from the outside through a Player: it taps named clips, lets milliseconds pass and
 * compares texts, clip states, sounds and stored records. The fixture reads the board back from
 * the clips on screen, searches the player's word list for a word those letters can form and taps
 * it in, so the tests need no fixed letters. Expected scores come from tf_current, read just
 * before a word is sent. Words already laid are remembered for the length of one test, since the
 * game refuses a word sent twice.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/text.h"
#include "player/player.h"
#include "tiles/g11/rules.h"

namespace verbolina::g11 {
namespace {

using testing::ElementsAre;

class Game : public testing::Test {
 protected:
  Game() { player.open(11); }

  void start(int mode) {
    player.tap(numbered("g11.btn", mode));
    player.shot(numbered("g11-rules", mode));
    player.tap("mod.btnPress");
  }

  struct Seen {
    std::vector<Letter> letters = std::vector<Letter>(tileCount);  // empty where a tile is gone
    std::array<Hue, tileCount> hues{};
    std::array<Point, tileCount> centres;
  };

  Seen board() {
    Seen seen;
    for (const ClipInfo& clip : player.app().clips()) {
      const auto name = clip.path.find("g11.L");
      if (name == std::string::npos) continue;
      // Clip names count tiles from 1, the arrays from 0. In "g11.L12.bc" the number starts 5
      // characters into the match; stoi reads 12, stops at the dot, and taking 1 off gives index
      // 11.
      const int tile = std::stoi(clip.path.substr(name + 5)) - 1;
      if (clip.matches("tf_letter")) seen.letters[tile] = *clip.text;
      if (!clip.matches("bc")) continue;
      seen.hues[tile] = static_cast<Hue>(clip.state);
      seen.centres[tile] = clip.box.centre();
    }
    return seen;
  }

  // Types the new word that `worth` likes best, if it likes any.
  std::vector<int> layWord(const std::function<int(const Seen&, const std::vector<int>&)>& worth) {
    const Seen seen = board();
    std::vector<int> best;
    std::string bestWord;
    int most = 0, tried = 0;
    findWord(player.words(), seen.letters, [&](const std::string& word, const std::vector<int>& tiles) {
      // Because most starts at 0 and the comparison is strict, a word worth 0 or less is never
      // taken and the first of equals stays. The board takes ten letters at most.
      if (const int value = worth(seen, tiles); value > most && tiles.size() <= 10 && !laid.contains(word))
        std::tie(most, best, bestWord) = std::tie(value, tiles, word);
      // Returning true ends the search. Tries are counted only once a word has been found, so a
      // poor board is searched to its end.
      return most > 0 && ++tried > 2000;
    });
    laid.insert(bestWord);
    for (const int tile : best) player.tap(seen.centres[tile]);
    return best;
  }

  // The first tile counts itself, so any word is worth at least 1 and can be laid.
  static int sameColour(const Seen& seen, const std::vector<int>& tiles) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [&](int tile) { return seen.hues[tile] == seen.hues[tiles[0]]; }));
  }

  // Spends the awkward letters first, and spares the tiles that would leave the board.
  static int progress(const Seen& seen, const std::vector<int>& tiles) {
    int value = 0;
    for (const int tile : tiles) {
      const int points = getPointsen(seen.letters[tile]);
      // A letter under 3 points that passes jeSamohl brings 2, another of 1 point brings 10, and a
      // dead tile takes 1 off. A word of dead tiles alone falls below 0, so layWord returns
      // nothing and the caller refreshes.
      value += seen.hues[tile] == Hue::dead                 ? -1
               : jeSamohl(seen.letters[tile]) && points < 3 ? 2
                                                            : 10 * points;
    }
    return value;
  }

  Record record() { return player.record("g11", "rategame"); }

  Player player;
  std::set<std::string> laid;
};

TEST_F(Game, ClearsALevelAndRunsOutOfTime) {
  player.shot("g11-menu");
  player.tap("g11.btn1");
  player.tap("mod.btnPage");
  player.shot("g11-rules1-page2");
  EXPECT_EQ(player.clip("mod.info").state, 2);
  player.tap("efekt.btnExit");
  start(1);
  player.wait(3000);

  int expected = 0, words = 0;
  std::ptrdiff_t gone = 0;
  while (player.text("g11.tf_level") == "LEVEL: 1") {
    const Seen before = board();
    const std::vector<int> word = layWord(progress);
    if (word.empty()) {
      player.tap("btnRefresh");
      continue;
    }
    // Counted on the board as it was before the word, because sending changes the hues. A dead
    // tile used again costs the next level 2 seconds: 5 of them make its limit 110.
    gone += std::count_if(word.begin(), word.end(), [&](int tile) { return before.hues[tile] == Hue::dead; });
    if (++words == 4) {
      player.wait(800);
      player.shot("g11-worn");
    }
    expected += player.number("tf_current");
    // The clock must be read before the send: the word that clears the level turns each second
    // left into 10 points.
    const int secondsLeft = player.number("tf_time");
    player.tap("btnSubmit");
    if (player.sees("mcLevel")) expected += 10 * secondsLeft;
  }
  player.wait(60);
  player.shot("g11-level-bonus");
  player.wait(190);
  player.shot("g11-level");
  EXPECT_EQ(player.number("tf_score"), expected);
  EXPECT_EQ(player.text("mcLevel.tf_level"), "LEVEL 2");
  EXPECT_EQ(player.text("mcLevel.tf_limit"), std::to_string(120 - 2 * gone) + " VTEŘIN");

  // The sounds so far are dropped, so that the next list covers only the wait in which the second
  // level runs out.
  player.sounds();
  player.wait(120'000);
  EXPECT_THAT(player.sounds(), ElementsAre("Tick", "Tick", "Tick", "Tick", "Tick", "EndSound", "Tick"));
  player.wait(250);
  player.shot("g11-name");
  EXPECT_EQ(player.sendScore(), expected);
  EXPECT_EQ(player.number("g11.tf_count"), words);
  player.shot("g11-over");
  player.tap("btnExit2");
  player.tap("btnRes1");
  player.wait(250);
  player.shot("g11-board");
  EXPECT_EQ(player.readBoard(), expected);
}

TEST_F(Game, APauseDoubleTappedStaysOpen) {
  start(1);
  player.wait(3000);
  player.doubleTap("btnPause", 150);
  player.wait(1000);
  EXPECT_TRUE(player.sees("mcEnd.btnC"));
}

TEST_F(Game, TapsAtTheBoardAsTheClockRunsOutTypeNothing) {
  start(1);
  player.wait(3000);
  // Stops a second before the end: with 117 on the clock it waits 116,000 ms. The taps then run
  // over into the name entry, where they must neither change the name nor give consent.
  player.wait((player.number("tf_time") - 1) * 1000);
  player.drumAcrossTheEnd();
  EXPECT_EQ(player.text("leader.tf_name"), "GUEST");
  EXPECT_EQ(player.record("host", "verbolina").number("consent"), 0);
}

TEST_F(Game, CombosBuyTimeOnlyInTheSecondModeAndBothAddToTheTotal) {
  EXPECT_FALSE(player.sees("btnSubmit"));
  start(2);
  std::vector<int> scores;
  for (const int mode : {2, 3}) {
    if (mode == 3) player.tap("g11.btn3");
    player.wait(2000);
    EXPECT_FALSE(player.sees("btnRefresh"));
    const std::vector<int> word = layWord(sameColour);
    const int combo = player.number("tf_combo"), points = player.number("tf_current");
    player.tap("btnSubmit");
    // Two of the 120 seconds have passed. In mode 2 a combo of 3 would show 121, while mode 3
    // stays at 118.
    EXPECT_EQ(player.number("tf_time"), 118 + (mode == 2 ? combo : 0));

    player.wait(800);
    // The same tiles still spell the word just sent, so the button shows state 2, and pressing it
    // only empties the word.
    for (const int tile : word) player.tap(numbered("g11.L", tile + 1));
    player.shot("g11-repeated");
    EXPECT_EQ(player.clip("btnSubmit.info").state, 2);
    player.tap("btnSubmit");
    EXPECT_EQ(player.text("tf_word"), "");
    // Typed but not sent, so this word adds nothing to the score checked below.
    layWord(sameColour);
    player.shot("g11-play");
    player.tap("btnEnd");
    player.tap("mcEnd.btnYes");
    EXPECT_EQ(player.sendScore(), points);
    scores.push_back(points);
  }
  const int total = scores[0] + scores[1];
  EXPECT_EQ(player.lifetimeScore(), total);
  player.tap("g11.btnSubmit");
  EXPECT_EQ(player.sendScore(), total);
  EXPECT_EQ(record().number("best"), total);
  EXPECT_FALSE(player.sees("btnSubmit"));

  player.tap("g11.btnExit");
  for (const auto& [button, score] :
       {std::pair{"btnRes2", scores[0]}, {"btnRes3", scores[1]}, {"btnRes100", total}}) {
    player.tap(button);
    EXPECT_EQ(player.readBoard(), score);
  }
}

TEST_F(Game, NothingLiesOverTheWordBeingBuilt) {
  start(3);
  player.wait(100);
  player.shot("g11-banner");
  EXPECT_TRUE(player.sees("mcLevel"));
  const Rect row = player.clip("tf_word").box;
  layWord(sameColour);
  EXPECT_FALSE(player.sees("mcLevel")) << "the first letter sends the banner away";
  player.shot("g11-first-word");

  player.tap("btnSubmit");
  EXPECT_TRUE(player.clip("tf_pop").box.overlaps(row));
  layWord(sameColour);
  EXPECT_FALSE(player.sees("tf_pop")) << "a word typed at once";
  player.tap("btnSubmit");
  player.wait(50);
  player.shot("g11-points-rising");
  // This makes 175 ms since the send; the 25 that follow make 200, when the points must be gone
  // altogether.
  player.wait(125);
  EXPECT_LE(player.clip("tf_pop").box.bottom(), row.y + 2) << "out of the row within a fifth of a second";
  player.wait(25);
  EXPECT_FALSE(player.sees("tf_pop"));
}

TEST_F(Game, ListsTheBestTwentyOneWords) {
  start(3);
  for (int i = 0; i < 22; ++i) {
    // The bool becomes 1 or 0, so the first word under six letters not yet laid wins.
    layWord([](const Seen&, const std::vector<int>& tiles) { return tiles.size() < 6; });
    player.tap("btnSubmit");
  }
  player.wait(120'000);
  player.back();
  const std::string named = player.text("btnW.tf");
  player.tap("btnW");
  player.shot("g11-words");
  EXPECT_EQ(player.text("mcWords.tf_heading"), named) << "the button names the list as its page does";
  EXPECT_EQ(split(player.text("tf_words"), '\n').size(), 21u);
  player.tap("mcWords.btnExit2");
  EXPECT_EQ(player.text("g11.tf_count"), "SLOVA: 22");
}

TEST_F(Game, TheLastRefreshCanEndTheGameOnce) {
  start(1);
  layWord(sameColour);
  player.tap("btnSubmit");
  const int score = player.number("tf_score");
  const Seen before = board();
  player.tap("btnRefresh");
  EXPECT_NE(board().letters, before.letters);
  EXPECT_EQ(board().hues, before.hues);
  EXPECT_EQ(player.text("btnRefresh.tf_count"), "1X");
  // 120 seconds, less 5 for the refresh and 111 of waiting, leave 4.
  player.wait(111'000);
  EXPECT_EQ(player.text("tf_time"), "4");
  // With 4 seconds left, the 5 this costs end the game. The wait after it runs past the moment
  // when the clock would have ended it too, and the total must still hold the score once.
  player.tap("btnRefresh");
  EXPECT_EQ(player.screen(), "over");
  player.wait(10'000);
  EXPECT_EQ(record().number("total"), score);

  player.back();
  player.tap("g11.btn1");
  player.tap("btnRefresh");
  player.tap("btnRefresh");
  EXPECT_FALSE(player.sees("btnRefresh"));
  EXPECT_EQ(player.text("tf_time"), "110");
}

TEST_F(Game, DialogsHoldTheClockAndLeavingSavesNothing) {
  start(3);
  layWord(sameColour);
  player.tap("btnSubmit");
  const Point pause = player.clip("btnPause").box.centre();
  for (const auto& [open, close] : {std::pair{"btnPause", "mcEnd.btnC"}, {"btnEnd", "mcEnd.btnNo"}}) {
    // Ten seconds pass under the dialog and one after it; the clock may lose only the last.
    const int seconds = player.number("tf_time");
    player.tap(open);
    player.wait(5000);
    player.shot(player.clip("mcEnd").state == 3 ? "g11-pause" : "g11-end");
    // The dialog covers the pause button too: only its own buttons leave it.
    player.tap(pause);
    player.wait(5000);
    ASSERT_TRUE(player.sees("mcEnd")) << open;
    player.tap(close);
    player.wait(1000);
    EXPECT_EQ(player.number("tf_time"), seconds - 1) << open << ", " << close;
  }
  player.tap("btnEnd");
  player.tap("mcEnd.btnMenu");
  // Long enough for a clock still running to reach its end and save the score after all.
  player.wait(200'000);
  EXPECT_EQ(player.text("tf_overall"), "CELKEM: 0");
  EXPECT_EQ(player.lifetimeScore(), 0);

  for (const int mute : {1, 0, 1}) {
    player.tap("btnMute");
    EXPECT_EQ(player.record("host", "verbolina").number("mute"), mute);
  }
  player.restart();
  player.open(11);
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
}

}  // namespace
}  // namespace verbolina::g11
