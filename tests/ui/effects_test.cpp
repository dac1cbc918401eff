#include "ui/effects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stage/stage.h"
#include "ui/chrome.h"

namespace verbolina {
namespace {

class Pop : public testing::Test, Fonts {
 protected:
  double width(std::string_view, Font, double) override { return 0; }

  // Pops a clip of this box, in a holder that is moved and shrunk as a module's screen may be, and gives the
  // clip's box on the stage at every step.
  std::vector<Rect> steps(Rect box) {
    Clip& holder = stage.root().add("", {}).moveTo({5, 10}).setScale(0.8);
    Clip& clip = holder.add("", box);
    pop(clip);
    std::vector<Rect> seen{clip.stageBox()};
    for (int step = 0; step < 10; ++step) {
      stage.advance(stepMs);
      seen.push_back(clip.stageBox());
    }
    return seen;
  }

  Stage stage{*this};
};

bool near(Rect a, Rect b) {
  const double apart[] = {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height};
  return std::all_of(std::begin(apart), std::end(apart), [](double each) { return std::abs(each) < 1e-9; });
}

TEST_F(Pop, GrowsAboutAPointThatKeepsItWithinTheMargins) {
  // In the holder's units: against the left margin, against the right one, in the middle, and wider than the
  // margins leave room for at full swell.
  const Rect boxes[] = {{15, 60, 240, 57}, {200, 60, 245, 57}, {180, 300, 100, 40}, {-1, 400, 450, 60}};
  for (const Rect box : boxes) {
    const std::vector<Rect> seen = steps(box);
    const Rect rest = seen.back();
    EXPECT_GT(seen.front().width, rest.width * 1.2) << box.x;
    for (const Rect step : seen) {
      if (rest.width * 1.25 > layout::contentWidth) {
        EXPECT_NEAR(step.centre().x, rest.centre().x, 1e-9) << "grows alike on both sides";
        continue;
      }
      EXPECT_GE(step.x, layout::margin - 1e-9) << box.x;
      EXPECT_LE(step.right(), stageArea.width - layout::margin + 1e-9) << box.x;
    }
    if (rest.x - layout::margin > rest.width * 0.125 &&
        stageArea.width - layout::margin - rest.right() > 30) {
      EXPECT_NEAR(seen.front().centre().x, rest.centre().x, 1e-9) << "a pop with room grows about its centre";
    }
  }
}

TEST_F(Pop, ASecondPopComesBackToTheSamePlace) {
  Clip& clip = stage.root().add("", {20, 65, 196, 46});
  const Rect rest = clip.stageBox();
  pop(clip);
  stage.advance(3 * stepMs);
  pop(clip);
  EXPECT_GE(clip.stageBox().x, layout::margin);
  for (int step = 0; step < 10; ++step) stage.advance(stepMs);
  EXPECT_TRUE(near(clip.stageBox(), rest));
  clip.setRotation(90);
  EXPECT_NEAR(clip.stageBox().centre().x, rest.centre().x, 1e-9) << "turns about its centre again";
}

}  // namespace
}  // namespace verbolina
