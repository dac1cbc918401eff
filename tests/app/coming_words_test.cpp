/*
 * Checks that word games hold back their play until the dictionary has arrived. Each test hands
 * the player a Dictionary that is still empty, goes to the play by the game's own buttons, and
 * then feeds in progress or the words by hand. The wait must show that progress, give way to the
 * play when the words come, and start nothing once the player has left it or while the exit dialog
 * is open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/built_dictionary.h"
#include "drive/commands.h"
#include "player/player.h"

namespace verbolina {
namespace {

// A word game, and the taps that lead from its menu to its play.
struct WordGame {
  int module;
  std::vector<const char*> route;
};

std::ostream& operator<<(std::ostream& out, const WordGame& game) { return out << "g" << game.module; }

class EveryWordGame : public testing::TestWithParam<WordGame> {};

// The game's clips that take touches: while it waits, only its way out and its sound switch.
int controls(Player& player) {
  // Kept in a variable, since begin and end must come from one and the same list.
  const std::vector<ClipInfo> clips = player.app().clips();
  return static_cast<int>(std::count_if(clips.begin(), clips.end(), [](const ClipInfo& clip) {
    return clip.touch && clip.path.starts_with("holder.");
  }));
}

// A failed ASSERT here ends only this function; the test that called it goes on and is reported as
// failed.
void goToPlay(Player& player, const WordGame& game) {
  player.open(game.module);
  for (const char* command : game.route) {
    player.wait(600);
    const std::string reply = runCommand(player.driver(), command);
    ASSERT_EQ(reply.find("error"), std::string::npos) << command << ": " << reply;
  }
}

TEST_P(EveryWordGame, WaitsWhereItsPlayWouldBeUntilTheWordsHaveComeWhole) {
  Dictionary coming;
  Player player({.words = &coming});
  goToPlay(player, GetParam());
  // Half has arrived and nothing is wrong, so the bar below must be half as wide as clip #3.
  coming.setArrival(0.5, false);
  player.wait(3000);
  const std::string play = player.screen();
  ASSERT_TRUE(player.sees("mcWordsWait"));
  EXPECT_EQ(player.clip("mcWordsWait.bar").box.width, player.clip("mcWordsWait.#3").box.width / 2);
  EXPECT_EQ(player.text("mcWordsWait.tf_note"), "HRA ZAČNE, JAKMILE DORAZÍ.");
  EXPECT_EQ(controls(player), 2);
  // With true as its second argument the note must tell of the broken connection, and the wait
  // must survive it.
  coming.setArrival(0.2, true);
  player.wait(200);
  EXPECT_EQ(player.text("mcWordsWait.tf_note"), "SPOJENÍ SE PŘERUŠILO,\nZKOUŠÍM TO ZNOVU…");
  player.shot(numbered("words-coming-g", GetParam().module));

  ASSERT_TRUE(coming.arrive(readDictionaryFile()));
  player.wait(200);
  EXPECT_FALSE(player.sees("mcWordsWait"));
  // The wait stands on the play's own screen, so its end must not change which screen is shown.
  EXPECT_EQ(player.screen(), play);
  player.wait(4000);
  // More than the two controls of the wait shows that the play itself now takes touches.
  EXPECT_GT(controls(player), 2);
}

TEST_P(EveryWordGame, LeavesTheWaitForItsMenu) {
  Dictionary coming;
  Player player({.words = &coming});
  goToPlay(player, GetParam());
  player.wait(3000);
  const std::string play = player.screen();
  player.tap("btnExit");
  player.wait(600);
  EXPECT_FALSE(player.sees("mcWordsWait"));
  // Words that come after the player has left must not pull him back into the play.
  coming.arrive(readDictionaryFile());
  player.wait(600);
  EXPECT_EQ(player.app().module(), numbered("g", GetParam().module));
  EXPECT_NE(player.screen(), play);
}

// The words come while the exit dialog stands over the wait, which holds still until the player stays.
TEST(WordsWait, StartsThePlayOnlyOnceTheExitDialogIsClosed) {
  Dictionary coming;
  Player player({.words = &coming});
  player.open(9);
  player.tap("g9.btn1");
  player.back();
  player.wait(600);
  ASSERT_TRUE(player.sees("mcExit"));
  ASSERT_TRUE(coming.arrive(readDictionaryFile()));
  player.wait(1000);
  // The words are whole by now, so only the open dialog can be holding the wait.
  EXPECT_TRUE(player.sees("mcWordsWait"));
  player.tap("mcExit.btn2");
  player.wait(200);
  EXPECT_FALSE(player.sees("mcWordsWait"));
  player.wait(4000);  // the count-down
  EXPECT_TRUE(player.clip("L1").touch);
}

// Each route ends with the tap that would start the play, which is where the wait has to appear.
const WordGame wordGames[] = {
    {1, {"tap btnClassic", "tap efekt.btnStart"}},
    {2, {"tap mcModes.btn5"}},
    {3, {"tap btn15"}},
    {4, {"tap btnStart", "tap btnGo"}},
    {5, {"tap btnTime", "tap howto.btnStart"}},
    {6, {"tap g6.btn2", "tap btnStart"}},
    {8, {"tap g8.b1", "tap btnPlay"}},
    {9, {"tap g9.btn1"}},
    {10, {"tap btnStart", "tap btnEasy"}},
    {11, {"tap g11.btn2", "tap mod.btnPress"}},
    {12, {"tap deska1"}},
};

INSTANTIATE_TEST_SUITE_P(All, EveryWordGame, testing::ValuesIn(wordGames),
                         [](const auto& info) { return numbered("g", info.param.module); });

}  // namespace
}  // namespace verbolina
