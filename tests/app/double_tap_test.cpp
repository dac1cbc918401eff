#include <gmock/gmock.h>

#include <set>

#include "player/player.h"

namespace verbolina {
namespace {

// What a player sees once a screen has settled: the game, its screen and every control on it.
struct Seen {
  std::optional<std::string> module;
  std::string screen;
  std::set<std::string> controls;

  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  out << seen.module.value_or("host") << " on " << seen.screen << ":";
  for (const std::string& control : seen.controls) out << " " << control;
  return out;
}

Seen seen(Player& player) {
  player.wait(1500);
  Seen what{player.app().module(), player.screen(), {}};
  for (const ClipInfo& clip : player.app().clips())
    if (clip.touch) what.controls.insert(clip.path);
  return what;
}

// Whatever stood under the first tap, the second tap of a double tap presses nothing of what it opened.
class DoubleTap : public testing::TestWithParam<int> {
 protected:
  template <class Steps>
  void expectLikeOneTap(Steps&& before, const std::string& control, double gapMs) {
    Player once, twice;
    before(once);
    before(twice);
    once.tap(control);
    twice.doubleTap(control, gapMs);
    EXPECT_EQ(seen(twice), seen(once)) << control << " twice, " << gapMs << " ms apart";
  }
};

TEST_P(DoubleTap, AGamesIconOpensItsFirstScreenAndPressesNothingThere) {
  for (const double gapMs : {80, 250, 450})
    expectLikeOneTap([](Player&) {}, numbered("mcIcons.g", GetParam()), gapMs);
}

TEST_P(DoubleTap, TheCarouselsPlayOpensItsPagesGameAndPressesNothingThere) {
  const auto toPage = [page = GetParam()](Player& player) {
    player.tap("btnScreens.btnOpen");
    for (int turn = 1; turn < page; ++turn) player.tap("btnNext");
  };
  for (const double gapMs : {80, 250}) expectLikeOneTap(toPage, "btnPlay", gapMs);
}

INSTANTIATE_TEST_SUITE_P(All, DoubleTap, testing::Range(1, 17));

TEST(DoubleTapOnTheMenu, TheSideMenuStaysOpenAndATapThatIsAimedClosesIt) {
  Player player;
  player.doubleTap("btnMenu.btnClose", 150);
  player.wait(600);
  EXPECT_TRUE(player.sees("btnMenu.blocker"));
  player.tap("btnMenu.btnClose");
  EXPECT_FALSE(player.sees("btnMenu.blocker"));
}

}  // namespace
}  // namespace verbolina
