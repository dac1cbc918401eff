/*
 * Puts each game through long or repeated use: random play with damaged records, a pixel by pixel
 * check of partial repainting, a count of memory over many visits, and a rest on the menu. The
 * game's number is the test parameter, and a Monkey makes the random moves from a seed, so that a
 * failing round can be played again. A last test turns through the carousel and counts the pages
 * that show a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/monkey.h"
#include "platform/damage.h"
#include "platform/mock_application.h"

// Provided by the sanitizer's runtime, so this test links only in a build that has it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace verbolina {
namespace {

class EveryGame : public testing::TestWithParam<int> {
 protected:
  // An unset variable gives the fallback, while a text that is no number reads as 0.
  static int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
  }

  const int module = GetParam();
};

// VERBOLINA_ACTIONS makes the round longer and VERBOLINA_SEED another one.
TEST_P(EveryGame, SurvivesRandomPlayAndSpoiledRecords) {
  constexpr int actionsPerStart = 500;
  // Gives each game its own round: seed 1 and module 3 make 1003, seed 2 makes 2003.
  const std::uint64_t seed = setting("VERBOLINA_SEED", 1) * 1000 + module;
  const LenientWords words;
  Player player({.seed = seed, .words = &words});
  Monkey monkey(player, module, seed);
  for (int done = 1; done <= setting("VERBOLINA_ACTIONS", 2000); ++done) {
    monkey.act();
    if (done % 50 == 0) player.driver().frame();
    // With the default 2000 actions the app restarts after 500, 1000, 1500 and 2000, and the
    // records are spoiled before the second and the fourth restart, so that a fresh start has to
    // cope with them.
    if (done % actionsPerStart != 0) continue;
    ASSERT_TRUE(goHome(player)) << "after " << done;
    if (done % (2 * actionsPerStart) == 0) monkey.spoilRecords();
    player.restart();
  }
}

// The browser paints only the damage, so a pixel that changes outside it would be left stale; and inside it,
// only the calls that reach it, out to whole pixels, so the picture that it keeps must be the whole one.
TEST_P(EveryGame, ChangesNoPixelOutsideTheDamageAndRepaintsItWhole) {
  constexpr int width = stageArea.width, height = stageArea.height;
  const LenientWords words;
  Player player({.words = &words});
  Monkey monkey(player, module, module);
  CairoFonts fonts;
  Damage damage(fonts);
  std::vector<std::uint32_t> pixels(width * height), before, kept, patch(width * height);
  Picture picture(fonts, {pixels.data(), width, height, 4 * width});
  Picture patcher(fonts, {patch.data(), width, height, 4 * width});
  std::vector<Rect> boxes;
  Rect box;
  // Stands in for the app when a patch is painted: it has the app's backdrop but replays the
  // recorded calls for the current box. The lambda holds box by reference, so box must be set
  // before each patcher.paint.
  testing::NiceMock<MockApplication> repaint;
  ON_CALL(repaint, backdrop).WillByDefault([&] { return player.app().backdrop(); });
  ON_CALL(repaint, draw).WillByDefault([&](Canvas& canvas) {
    // Unmasked, since this canvas takes another way to the same pixels under a mask, which rounds otherwise;
    // only the box is kept of what it paints.
    damage.replay(canvas, std::span(&box, 1));
  });
  for (int frame = 0; frame < 400; ++frame) {
    frame % 2 == 0 ? monkey.act() : player.wait(stepMs);
    before = pixels;
    picture.paint(player.app());
    // The same state is drawn twice, into the pixels and into the damage, so nothing may move the
    // app on between the two.
    player.app().draw(damage);
    boxes = damage.finishFrame();
    // A pixel belongs to the damage when its middle does: column 2 of row 1 is tested at 2.5, 1.5.
    const auto inside = [&](int i) {
      const Point middle{i % width + 0.5, i / width + 0.5};
      return std::any_of(boxes.begin(), boxes.end(), [middle](Rect box) { return box.contains(middle); });
    };
    for (int i = 0; i < width * height; ++i)
      ASSERT_TRUE(pixels[i] == before[i] || inside(i))
          << i % width << ", " << i / width << " in frame " << frame;

    // The first frame is painted whole.
    if (frame == 0) kept = pixels;
    // Edges go outwards to whole pixels and stay on the stage: a box from 10.3 to 15.5 repaints
    // columns 10 to 15. Only these are copied into kept, which stays as old as it was everywhere
    // else.
    for (const Rect& changed : boxes) {
      const int left = std::max(static_cast<int>(std::floor(changed.x)), 0);
      const int top = std::max(static_cast<int>(std::floor(changed.y)), 0);
      const int right = std::min(static_cast<int>(std::ceil(changed.right())), width);
      const int bottom = std::min(static_cast<int>(std::ceil(changed.bottom())), height);
      box = {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
      patcher.paint(repaint);
      for (int y = top; y < bottom; ++y)
        std::copy(patch.begin() + y * width + left, patch.begin() + y * width + right,
                  kept.begin() + y * width + left);
    }
    // The index of the first pixel that differs, or width * height when the patched picture equals
    // the whole one.
    const auto stale = std::mismatch(kept.begin(), kept.end(), pixels.begin()).first - kept.begin();
    ASSERT_EQ(stale, width * height) << stale % width << ", " << stale / width << " in frame " << frame;
  }
  // Nothing has changed since the last frame, so drawing it again must leave no damage.
  player.app().draw(damage);
  EXPECT_TRUE(damage.finishFrame().empty());
}

TEST_P(EveryGame, LeavesNoMemoryBehind) {
  Player player;
  const auto visit = [&](int times) {
    for (int i = 0; i < times; ++i) {
      player.open(module);
      EXPECT_EQ(player.app().module(), numbered("g", module));
      player.wait(50);
      player.quit();
      player.sounds();
    }
    return __sanitizer_get_current_allocated_bytes();
  };
  // The first visits let whatever is allocated once and then kept settle. After that, 100 more may
  // add less than 1000 bytes, so even 10 bytes lost on each visit fail the test.
  const std::size_t before = visit(5);
  EXPECT_LT(visit(100), before + 1000);
}

TEST_P(EveryGame, RestsOnItsMenu) {
  Player player;
  player.open(module);
  player.wait(5000);
  EXPECT_EQ(player.app().idleFor(), std::nullopt);
}

// Taken from allModules, so a game that is added there gets these tests without a change here.
std::vector<int> moduleNumbers() {
  std::vector<int> numbers;
  for (const ModuleEntry& entry : allModules()) numbers.push_back(entry.number);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(All, EveryGame, testing::ValuesIn(moduleNumbers()),
                         [](const auto& info) { return numbered("g", info.param); });

TEST(Carousel, ShowsEveryGamesBoard) {
  Player player;
  player.tap("btnScreens");
  std::size_t pictures = 0;
  for (int page = 1; page <= std::ssize(catalog); ++page) {
    player.shot(numbered("carousel-", page));
    const std::vector<ClipInfo> clips = player.app().clips();
    // Adds one for a page however many clips its picture has. The sum is held against allModules
    // and not the catalog, whose size sets the number of pages.
    pictures += std::any_of(clips.begin(), clips.end(), [](const ClipInfo& clip) {
      return clip.path.find(".picture.") != std::string::npos;
    });
    player.tap("btnNext");
  }
  EXPECT_EQ(pictures, allModules().size());
}

}  // namespace
}  // namespace verbolina
