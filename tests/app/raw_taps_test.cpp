#include <gmock/gmock.h>

#include "common/text.h"
#include "dictionary/built_dictionary.h"
#include "player/player.h"

namespace verbolina {
namespace {

// A finger that does not wait to be heard, from a quick double tap to a slow one. The driver's own tap waits
// until a tap would act, so it could never show one that is lost.
constexpr double gapsMs[] = {80, 120, 150, 200, 250, 300, 450, 520, 600};
// From this long after a tap, a control that the tap moved into its spot takes the next.
constexpr double cameInSightMs = 400;

void rawTap(Driver& driver, Point at) {
  driver.down(at);
  driver.up();
}

// Taps at the spot every `gapMs` until `heard` holds, and gives when the tap that it heard came.
double tapUntilHeard(Driver& driver, Point at, double gapMs, const std::function<bool()>& heard) {
  double ms = 0;
  for (; ms < 5000; ms += gapMs) {
    rawTap(driver, at);
    if (heard()) break;
    driver.wait(gapMs);
  }
  return ms;
}

TEST(RawTaps, AFirstStartsUpdateNoticeHearsAFingerThatGoesOnTappingFromASecondOn) {
  for (const double gapMs : gapsMs) {
    const TempDir data;
    Driver driver(data.path(), {.words = czech()});
    while (!driver.find("mcUpdate.btn2")) driver.wait(10);
    driver.wait(50);
    const Point later = driver.clip("mcUpdate.btn2").box.centre();
    const double heardMs = 50 + tapUntilHeard(driver, later, gapMs, [&] { return !driver.find("mcUpdate"); });
    EXPECT_LT(heardMs, 1000 + gapMs) << gapMs << " ms apart";
    EXPECT_TRUE(driver.find("mcIcons.g1"));
  }
}

TEST(RawTaps, G5sBoardAfterRestartHearsATileTappedAgainAndAgain) {
  for (const double gapMs : {200, 300, 450}) {
    Player player;
    player.open(5);
    player.tap("btnRelax");
    player.tap("howto.btnStart");
    player.wait(1495);
    player.tap("game.btnRestart");
    player.wait(50);
    player.sounds();
    int tapsInPlay = 0, acted = 0;
    for (double ms = 0; ms < 4000; ms += gapMs) {
      // Until the count-down has ended, the board takes no tap of its own accord.
      const bool inPlay = player.clip("lvlInfo").state == 1;
      rawTap(player.driver(), player.clip("game.board.L1").box.centre());
      const std::vector<std::string> sounds = player.sounds();
      tapsInPlay += inPlay;
      acted += std::count(sounds.begin(), sounds.end(), "LetterSound");
      player.wait(gapMs);
    }
    EXPECT_GE(tapsInPlay, 5) << gapMs;
    EXPECT_EQ(acted, tapsInPlay) << gapMs << " ms apart";
  }
}

// With three letters in the answer row, the first goes back, and the next slides into its box.
TEST(RawTaps, G15sLetterThatSlidesIntoTheFirstBoxTakesTheNextTap) {
  for (const double gapMs : gapsMs) {
    Player player;
    player.open(15);
    player.tap("g15.d1");
    player.tap("g15.b3");
    player.wait(1150);
    for (const char* tile : {"game.L1", "game.L2", "game.L3"}) player.tap(tile);
    player.wait(1000);
    const Point box = player.clip("game.w1").box.centre();
    const auto laid = [&player] { return lettersOf(player.text("game.tf_current")).size(); };
    rawTap(player.driver(), box);
    ASSERT_EQ(laid(), 2U);
    player.wait(gapMs);
    rawTap(player.driver(), box);
    player.wait(300);
    EXPECT_EQ(laid(), gapMs < cameInSightMs ? 2U : 1U) << gapMs << " ms apart";
  }
}

// Its first tap shows the switch in the same box.
TEST(RawTaps, G1sEffectsSwitchTakesATapSoonAfterItShows) {
  for (const double gapMs : gapsMs) {
    Player player;
    player.open(1);
    const Point effects = player.clip("mcEffects").box.centre();
    player.driver().aim(effects);
    rawTap(player.driver(), effects);
    const int shown = player.clip("mcEffects.btnEffect").state;
    player.wait(gapMs);
    rawTap(player.driver(), effects);
    EXPECT_EQ(player.clip("mcEffects.btnEffect").state != shown, gapMs >= cameInSightMs)
        << gapMs << " ms apart";
  }
}

// A panel of new controls is read, not watched.
TEST(RawTaps, G10sPlayDoubleTappedShowsTheDifficultiesAndStartsNone) {
  for (const double gapMs : {80, 250, 450}) {
    Player player;
    player.open(10);
    player.doubleTap("btnStart", gapMs);
    player.wait(1000);
    EXPECT_EQ(player.screen(), "menu") << gapMs << " ms apart";
    EXPECT_TRUE(player.sees("btnHard")) << gapMs << " ms apart";
  }
}

}  // namespace
}  // namespace verbolina
