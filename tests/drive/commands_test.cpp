/*
 * Sends text commands to one driver and checks the JSON that comes back. All lines share one
 * Player, so each starts from the screen the former ones left, and the order matters.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include "player/player.h"

namespace verbolina {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Commands, AnswerWithOneLineOfJson) {
  Player player;
  const auto run = [&](const std::string& line) { return runCommand(player.driver(), line); };
  EXPECT_THAT(
      run("tree"),
      StartsWith(R"({"module":null,"screen":"menu","clips":[{"path":"ground","box":[0.0,0.0,390.0,694.0])"));
  // Opens game 9 and starts it, which the tree, the events and the record below rely on.
  for (const char* line : {"tap mcIcons.g9", "wait 0", "tap g9.btn1", "background", "wait 9000", "foreground",
                           "key menu", "wait 10", "down 1 1", "move 2.5 2", "up", "type a b"})
    EXPECT_EQ(run(line), "{}") << line;
  EXPECT_THAT(run("tree"), HasSubstr(R"("path":"holder.loader.g9.game.L1.tf_letter")"));
  EXPECT_EQ(run("events"), R"({"events":[{"sound":"Tick","volume":1.0}]})");
  EXPECT_THAT(run("record g9 jollimock"), HasSubstr(R"("nick":"GUEST")"));
  EXPECT_EQ(run("record g9 nothing"), "{}");
  EXPECT_EQ(run("word kůň"), R"({"valid":true})");
  EXPECT_EQ(run("word www"), R"({"valid":false})");

  // Unknown names, missing or surplus arguments, numbers out of range and a broken byte all have
  // to come back as an error reply, not as an exception.
  for (const char* line : {"", "jump", "tap", "tap nothing", "tap 1 x", "tap nan 1", "wait -1", "wait 1e300",
                           "key \xFF", "up 1", "shot /no/such/folder/a.png"})
    EXPECT_THAT(run(line), StartsWith(R"({"error":)")) << line;
}

}  // namespace
}  // namespace verbolina
