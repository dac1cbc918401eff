#include <gtest/gtest.h>

#include "player/player.h"

namespace verbolina {
namespace {

// A game with a clock, from its menu to a running clock.
struct TimedGame {
  int number;
  std::vector<std::string> start;  // a tap of each; a name after "?" is tapped only when it shows
  const char* clock;
  const char* pause = nullptr;  // the game's own pause button, if it has one
  double settleMs = 2500;       // until the clock has begun and any opening has ended
};

class EveryTimedGame : public testing::TestWithParam<TimedGame> {
 protected:
  void SetUp() override {
    player.open(GetParam().number);
    for (const std::string& button : GetParam().start) {
      player.wait(600);  // for each panel to come in
      if (button[0] != '?')
        player.tap(button);
      else if (player.sees(button.substr(1)))
        player.tap(button.substr(1));
    }
    player.wait(GetParam().settleMs);
  }

  std::string clock() { return player.text(GetParam().clock); }

  // Nothing of the game shows around the dialog's panel.
  void expectHidden(const std::string& panel) {
    const Rect box = player.clip(panel).box;
    const Picture& frame = player.driver().frame();
    const std::uint32_t ground = frame.pixel(4, 4);
    for (const Point spot : {Point{195, 60}, Point{195, box.bottom() + 40}, Point{60, 600}, Point{330, 640}})
      EXPECT_EQ(frame.pixel(int(2 * spot.x), int(2 * spot.y)), ground)
          << "the game shows at " << spot.x << ", " << spot.y;
  }

  Player player;
};

TEST_P(EveryTimedGame, WaitsUnderTheExitDialogAndIsHiddenThere) {
  const std::string shown = clock();
  player.back();
  player.wait(10'000);
  ASSERT_TRUE(player.sees("mcExit"));
  player.shot(numbered("exit-over-g", GetParam().number));
  expectHidden("mcExit.bc");

  player.tap("mcExit.btn2");
  EXPECT_EQ(clock(), shown) << "the clock ran under the exit dialog";
  player.wait(2000);
  EXPECT_NE(clock(), shown) << "the clock goes on once the game is back";
}

// The games that have a pause of their own.
using EveryPause = EveryTimedGame;

TEST_P(EveryPause, StopsTheClockAndHidesTheBoard) {
  const std::string shown = clock();
  player.tap(GetParam().pause);
  player.wait(10'000);
  player.shot(numbered("pause-g", GetParam().number));
  const std::vector<ClipInfo> panels = player.all("bc");
  ASSERT_FALSE(panels.empty());
  expectHidden(panels.back().path);
  EXPECT_EQ(clock(), shown);
}

const TimedGame g2{2, {"mcModes.btn5"}, "tf_limit", "btnPause"};
const TimedGame g8{8, {"g8.b1", "?btnPlay"}, "mcLimit.tf", "game.btnExit"};
const TimedGame g11{11, {"g11.btn2", "mod.btnPress"}, "tf_time", "btnPause"};

const auto byNumber = [](const auto& info) { return numbered("g", info.param.number); };

INSTANTIATE_TEST_SUITE_P(All, EveryTimedGame,
                         testing::Values(TimedGame{1, {"btnFast", "efekt.btnStart"}, "tf_time"}, g2,
                                         TimedGame{3, {"btnLimited2"}, "tf_limit"},
                                         TimedGame{5, {"btnTime", "howto.btnStart"}, "tf_limit"},
                                         TimedGame{6, {"g6.btn2", "btnStart"}, "tf_time"}, g8,
                                         TimedGame{9, {"g9.btn1"}, "tf_limit"}, g11,
                                         TimedGame{12, {"deska7"}, "tf_limit"},
                                         TimedGame{13, {"btnStart"}, "tf_limit"},
                                         TimedGame{15, {"g15.d1", "g15.b1"}, "tf_limit"},
                                         TimedGame{16, {"btnStart"}, "tf_limit"}),
                         byNumber);
// KOMBO's flag asks first, with the clock stopped.
const TimedGame g11End{11, {"g11.btn2", "mod.btnPress"}, "tf_time", "btnEnd"};

INSTANTIATE_TEST_SUITE_P(All, EveryPause, testing::Values(g2, g8, g11, g11End), [](const auto& info) {
  return numbered("g", info.param.number) + (info.param.pause == std::string("btnEnd") ? "_end" : "");
});

}  // namespace
}  // namespace verbolina
