/*
 * Tests the g10 word game first through its rules alone, then through the whole app as a player
 * meets it. The fixture opens the game, and its helpers find tiles by path, read the letters back
 * from the screen and lay words that the current board really offers. In play, one tap locks a
 * cage of nine tiles, further taps inside it spell a word, and a button submits it. The waits let
 * transitions end, so their lengths and order are part of what is tested.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "kit/comma_word_list.h"
#include "player/player.h"
#include "support/contrast.h"
#include "tiles/g10/rules.h"

namespace verbolina::g10 {
namespace {

using testing::ElementsAre;

// A cage is a 3 by 3 block listed column by column, 11 tiles to a column. Near an edge it shifts
// inwards to stay whole: around (6, 10) it starts at (4, 8), but around (3, 10) only the row
// shifts, giving (2, 8).
TEST(Rules, HoldsTheCageOnTheBoard) {
  EXPECT_THAT(cageAround(tileAt(0, 0)), ElementsAre(0, 1, 2, 11, 12, 13, 22, 23, 24));
  EXPECT_EQ(cageAround(tileAt(6, 10)).front(), tileAt(4, 8));
  EXPECT_EQ(cageAround(tileAt(3, 10)).front(), tileAt(2, 8));
}

// Each word is laid in two opposite corners, whose cages share no tile, and must earn full points
// both times: KOLO gives 28 + 28 = 56. KO scores nothing though it is in the list, and TOK nothing
// because it is not.
TEST(Rules, ScoresAWordAsOftenAsItIsLaid) {
  const CommaWordList words(",ko,kot,kolo,slovo,ooooooooo,");
  const std::pair<const char*, int> cases[] = {{"KO", 0},    {"KOT", 5},    {"TOK", 0},
                                               {"KOLO", 28}, {"SLOVO", 59}, {"OOOOOOOOO", 279}};
  for (const auto& [word, points] : cases) {
    Random random(1);
    Rules rules(words, random, 4);
    for (const int corner : {0, tileCount - 1}) {
      const Cage cage = cageAround(corner);
      rules.press(corner);
      auto tile = cage.begin();
      for (const Letter& letter : lettersOf(word)) {
        // Overwrites the random letter just before the press, so the outcome does not depend on
        // the board drawn.
        rules.arr_letters[*tile].letter = letter;
        rules.press(*tile++);
      }
      rules.submit();
    }
    EXPECT_EQ(rules.score, 2 * points) << word;
  }
}

class Game : public testing::Test {
 protected:
  Game() { player.open(10); }

  void start(const char* button) {
    player.tap("btnStart");
    player.tap(button);
    player.wait(850);
    // The help does not open in every game, so it is closed only if it shows.
    if (player.sees("mcHow")) player.tap("mcHow.btnExit");
  }

  static std::string path(int tile) { return numbered("g10.holder.#", tile); }
  Point centre(int tile) { return player.clip(path(tile)).box.centre(); }
  void tapTiles(const std::vector<int>& tiles) {
    for (const int tile : tiles) player.tap(path(tile));
  }
  void mouse(PointerEvent::Kind kind, Point at) {
    player.app().pointer({.kind = kind, .at = at, .finger = false});
  }
  void click(Point at) {
    mouse(PointerEvent::Kind::down, at);
    mouse(PointerEvent::Kind::up, at);
  }

  // Empty where no tile shows.
  std::vector<Letter> board() {
    std::vector<Letter> letters(tileCount);
    // The digits after the last '#' are the tile's index; stoi stops at whatever follows them.
    for (const ClipInfo& letter : player.all("tf_letter"))
      letters[std::stoi(letter.path.substr(letter.path.rfind('#') + 1))] = *letter.text;
    return letters;
  }
  int tilesShown() { return static_cast<int>(player.all("tf_letter").size()); }

  // Locks a cage that holds a word of this length, and types the word.
  void layWord(int length) {
    const std::vector<Letter> letters = board();
    for (int middle = tileAt(2, 2); middle < tileCount; ++middle) {
      // Uses the game's own rule, so a tile at the edge gives the same shifted cage that tapping
      // it will lock.
      const Cage cage = cageAround(middle);
      std::vector<Letter> caged;
      for (const int tile : cage) caged.push_back(letters[tile]);
      const auto word = findWord(player.words(), caged, [length](const auto&, const auto& tiles) {
        return std::ssize(tiles) == length;
      });
      // A tile without a letter is passed over as the one to tap, even if its cage holds a word.
      if (!word || letters[middle].empty()) continue;
      player.tap(path(middle));
      // findWord's places index the cage, not the board, hence the step through `cage`.
      for (const int place : *word) player.tap(path(cage[place]));
      return;
    }
    // FAIL returns from this helper only; the calling test runs on.
    FAIL() << "no word of " << length << " letters";
  }

  Player player;
};

struct Level {
  const char* button;
  // The tiles left after each word, starting from 74. Three letters always cost their tiles (74 -
  // 3 = 71); four do so on btnHard and btnFast (71 - 4 = 67), five only on btnFast (67 - 5 = 62).
  // Otherwise the count stays and only the letters change.
  std::array<int, 3> tilesAfter;  // words of 3, 4 and 5 letters
};

class EveryDifficulty : public Game, public testing::WithParamInterface<Level> {};

TEST_P(EveryDifficulty, LosesShortWordsTilesAndReachesItsOwnLeaderboard) {
  start(GetParam().button);
  ASSERT_EQ(tilesShown(), 74);
  int score = 0;
  for (const int length : {3, 4, 5}) {
    const std::vector<Letter> before = board();
    layWord(length);
    player.wait(600);
    // Only btnEasy still has 71 tiles before the third word, so one level alone takes this
    // picture.
    if (length == 5 && tilesShown() == 71) player.shot("g10-play");
    score += player.number("tf_tempscore");
    player.tap("btnSubmit");
    const Rect added = player.clip("mcAdd").box;
    EXPECT_GE(added.x, 16) << "the points pop within the margin";
    if (length == 3) player.shot("g10-points");
    player.wait(500);
    EXPECT_NE(board(), before);
    EXPECT_EQ(tilesShown(), GetParam().tilesAfter[length - 3]);
    EXPECT_EQ(player.number("tf_score"), score);
  }
  player.shot("g10-scored");
  // Laid but never submitted, so that ending the game must leave its points out.
  layWord(3);
  player.tap("btnScore");
  player.wait(250);
  player.shot("g10-end");
  player.tap("mcOver.btnYes");
  player.wait(250);
  player.shot("g10-name");
  EXPECT_EQ(player.sendScore(), score) << "the word under way does not count";
  EXPECT_EQ(player.lifetimeScore(), score);
  player.wait(250);
  player.shot("g10-over");

  // An empty game shows whether a board holds the score.
  for (const char* button : {"btnEasy", "btnHard", "btnFast"}) {
    player.tap("btnExit2");
    start(button);
    player.tap("g10.btnExit");
    player.tap("mcOver.btnYes");
    // The empty game adds nothing, so the score can come back only from the leaderboard of the
    // level just played.
    EXPECT_EQ(player.sendScore(), std::string_view(button) == GetParam().button ? score : 0) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(Game, EveryDifficulty,
                         testing::Values(Level{"btnEasy", {71, 71, 71}}, Level{"btnHard", {71, 67, 67}},
                                         Level{"btnFast", {71, 67, 62}}));

TEST_F(Game, AFingerSlidesToAimAndLiftsToLock) {
  start("btnEasy");
  const std::vector<Letter> letters = board();
  const int aimed = tileAt(2, 5);
  player.driver().down(centre(0));
  // Cage fields are numbered from 1 in the cage's order, so around tile 0 the ninth is (2, 2).
  // Around (2, 5) the second is (1, 5) and the eighth (3, 5).
  EXPECT_EQ(player.text("cage.c9"), letters[tileAt(2, 2)]);
  EXPECT_GE(player.clip("cage").box.y, player.clip("tf_res").box.y) << "the top bar stays in sight";
  player.shot("g10-aim-top");
  player.driver().move(centre(aimed));
  EXPECT_EQ(player.text("cage.c2"), letters[tileAt(1, 5)]);
  EXPECT_EQ(player.text("cage.c8"), "-");
  player.shot("g10-aim");
  player.driver().up();
  EXPECT_FALSE(player.sees("cage"));
  EXPECT_EQ(player.text("tf_res"), "");
  // A tile outside the cage turns from paper to a dark face on which its letter still reads.
  const Rect outside = player.clip(path(0)).box;
  // The frame has two pixels to each stage unit. The point lies near the tile's left edge, away
  // from the letter in the middle.
  const std::uint32_t face =
      player.driver().frame().pixel(int(2 * (outside.x + 8)), int(2 * outside.centre().y));
  EXPECT_LT(luminance(face), 0.2);
  EXPECT_EQ(player.clip(path(0)).alpha, 1);

  tapTiles({aimed, aimed - 1, aimed + 1, aimed - rows});
  EXPECT_EQ(player.text("bonus.tf_bonus"), "+20");
  // The first tap hits a tile already in the word and clears it; the second starts a new word in
  // the same cage.
  tapTiles({aimed - 1, aimed + 1});
  EXPECT_EQ(player.text("tf_res"), letters[aimed + 1]) << "a used tile clears the word and keeps the cage";
  // Tile 0 lies outside the cage, so tapping it gives up both the word and the lock.
  tapTiles({0});
  EXPECT_EQ(player.text("tf_tempscore"), "0");
  EXPECT_FALSE(player.sees("sablona"));
}

TEST_F(Game, AMouseKeepsItsWordUnderTheHintsAndRelocksWithoutMoving) {
  start("btnHard");
  layWord(4);
  const std::string word = player.text("tf_res");
  for (const auto& [button, hint] : {std::pair{"btnScore", "SUBMIT SCORE!"}, {"btnHow", "SHOW HELP!"}}) {
    mouse(PointerEvent::Kind::move, player.clip(button).box.centre());
    EXPECT_EQ(player.text("tf_res"), hint);
    mouse(PointerEvent::Kind::move, {1, 1});
    EXPECT_EQ(player.text("tf_res"), word);
  }
  // The first click drops the word and shows the aiming cage under the still pointer, the second
  // locks it, and the third types the tile's letter.
  click(centre(tileCount - 1));
  EXPECT_TRUE(player.sees("cage"));
  click(centre(tileCount - 1));
  click(centre(tileCount - 1));
  EXPECT_EQ(player.text("tf_res"), board().back());
}

TEST_F(Game, AVanishingTileTakesNoTaps) {
  start("btnFast");
  layWord(3);
  std::vector<ClipInfo> marks = player.all("erase");
  // Keeps the marks of used tiles, one for each of the word's three letters.
  std::erase_if(marks, [](const ClipInfo& mark) { return mark.state != 2; });
  ASSERT_EQ(marks.size(), 3u);
  const Point used = marks.front().box.centre() + Point{-14, 14};
  player.tap("btnSubmit");
  // Short enough that the submitted tiles are still vanishing when the tap lands.
  player.wait(100);
  player.tap(used);
  EXPECT_FALSE(player.sees("sablona"));
}

TEST_F(Game, ADoubleTapActsOnlyOnWhatThePlayerSaw) {
  // HRÁT shows the difficulties, and the second tap chooses none of them.
  player.doubleTap("btnStart", 150);
  player.wait(1000);
  EXPECT_TRUE(player.sees("btnHard"));
  // Their back arrow leads to the menu, and the second tap does not leave the game.
  player.doubleTap("btnExit", 150);
  player.wait(1000);
  EXPECT_EQ(player.app().module(), "g10");
  EXPECT_TRUE(player.sees("btnStart"));
}

TEST_F(Game, HelpsUntilToldNotToAndWaitsAfterTheEndDialog) {
  player.wait(250);
  player.shot("g10-menu");
  player.tap("btnCredits");
  player.shot("g10-credits");
  EXPECT_EQ(player.clip("mcHow").state, 2);
  player.tap("mcHow.btnExit");
  player.tap("btnStart");
  player.wait(250);
  player.shot("g10-difficulty");
  player.tap("btnEasy");
  player.wait(125);
  player.shot("g10-transition");
  // Tapped during the transition, this must not change the level; the mode read near the end of
  // the test is still the easy one. The waits of 125 and 725 add up to the 850 that `start` uses.
  player.tap("btnFast");
  player.wait(725);
  player.shot("g10-help");
  player.tap("mcHow.btnExit");
  EXPECT_TRUE(player.sees("help.btnClose"));

  player.tap("g10.btnExit");
  player.wait(600);
  tapTiles({0});
  player.tap("btnMute");
  EXPECT_FALSE(player.sees("sablona")) << "the end dialog freezes the board";
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5) << "but not the buttons";
  player.tap("mcOver.btnNo");
  // Pins the pause after the dialog to exactly 600: a tap at 599 does nothing, and one a single
  // step later locks a cage.
  player.wait(599);
  tapTiles({0});
  EXPECT_FALSE(player.sees("sablona"));
  player.wait(1);
  tapTiles({0});
  EXPECT_TRUE(player.sees("sablona"));

  player.tap("btnScore");
  player.tap("mcOver.btnYes");
  player.back();
  EXPECT_EQ(player.text("tf_mode"), "LEHKÁ") << "the falling bars take every touch";
  player.tap("btnAgain");
  EXPECT_FALSE(player.sees("mcHow") || player.sees("help"));
}

TEST_F(Game, SoundSwitchWritesTheProfileAtOnce) {
  player.tap("btnMute");
  // Read before the restart, so the switch itself must have saved it; the checks after the restart
  // show that it is loaded again.
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);
  player.restart();
  player.open(10);
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
}

}  // namespace
}  // namespace verbolina::g10
