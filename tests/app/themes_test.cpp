/*
 * Runs each game with a light theme from its menu to its leaderboard and samples pixels of the
 * drawn frame to see that panels and the ground around them stay light. SetUp() opens the game and
 * switches the theme, and the one test then goes through the exit dialog, play, name entry and
 * board in that order.
 */
#include <gtest/gtest.h>

#include "player/player.h"

namespace verbolina {
namespace {

// A game with a light theme, from its menu to its end.
struct LightGame {
  int number;
  const char* lightSwitch;
  std::vector<std::string> start;  // a tap of each, from the menu to a running game
  std::function<void(Player&)> end;
};

class EveryLightTheme : public testing::TestWithParam<LightGame> {
 protected:
  void SetUp() override {
    player.open(GetParam().number);
    player.tap(GetParam().lightSwitch);
    // A fatal failure in SetUp() keeps the test body from running, so a switch that did nothing is
    // reported once.
    ASSERT_TRUE(light({4, 4})) << "the switch gave no light ground";
  }

  bool light(Point spot) {
    // The frame has two pixels to a unit of the screen: {4, 4} reads pixel (8, 8).
    return palette::isLight(player.driver().frame().pixel(int(2 * spot.x), int(2 * spot.y)));
  }

  // Inside the panel's left padding, where nothing is written, and on the screen beside it.
  void expectLight(const std::string& panel, const std::string& screen) {
    const Rect box = player.clip(panel).box;
    EXPECT_TRUE(light({box.x + 8, box.centre().y})) << panel << " is dark on " << screen;
    EXPECT_TRUE(light({box.x / 2, box.y + 24})) << "dark around " << panel << " on " << screen;
  }

  void expectLightExit(const std::string& screen) {
    player.back();
    player.wait(300);
    player.shot(numbered("light-exit-g", GetParam().number) + "-" + screen);
    expectLight("mcExit.bc", screen);
    // This button stays where the player was, so the test can go on from the same screen.
    player.tap("mcExit.btn2");
  }

  Player player;
};

TEST_P(EveryLightTheme, HoldsUnderTheExitDialogAndTheLeaderboard) {
  expectLightExit("menu");
  for (const std::string& button : GetParam().start) {
    player.tap(button);
    player.wait(600);
  }
  player.wait(3000);
  expectLightExit("game");

  GetParam().end(player);
  player.wait(500);
  player.shot(numbered("light-name-g", GetParam().number));
  expectLight("leader.bc", "name entry");
  player.tap("leader.btnSubmit");
  if (player.sees("leader.consent")) player.tap("consent.btnYes");
  player.wait(500);
  player.shot(numbered("light-board-g", GetParam().number));
  expectLight("leader.bc", "the board");
  EXPECT_TRUE(light(player.clip("leader.holder").box.centre())) << "the board is dark";
}

// Game 1 ends when its time has run out, game 9 by its exit button.
INSTANTIATE_TEST_SUITE_P(
    All, EveryLightTheme,
    testing::Values(
        LightGame{1, "prepinac", {"btnFast", "efekt.btnStart"}, [](Player& player) { player.wait(95'000); }},
        LightGame{9, "btnLight", {"g9.btn2"}, [](Player& player) { player.tap("btnExit"); }}),
    [](const auto& info) { return numbered("g", info.param.number); });

}  // namespace
}  // namespace verbolina
