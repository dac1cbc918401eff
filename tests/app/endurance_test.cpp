#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/monkey.h"
#include "platform/damage.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace verbolina {
namespace {

class EveryGame : public testing::TestWithParam<int> {
 protected:
  static int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
  }

  const int module = GetParam();
};

// VERBOLINA_ACTIONS makes the round longer and VERBOLINA_SEED another one.
TEST_P(EveryGame, SurvivesRandomPlayAndSpoiledRecords) {
  constexpr int actionsPerStart = 500;
  const std::uint64_t seed = setting("VERBOLINA_SEED", 1) * 1000 + module;
  const LenientWords words;
  Player player({.seed = seed, .words = &words});
  Monkey monkey(player, module, seed);
  for (int done = 1; done <= setting("VERBOLINA_ACTIONS", 2000); ++done) {
    monkey.act();
    if (done % 50 == 0) player.driver().frame();
    if (done % actionsPerStart != 0) continue;
    ASSERT_TRUE(goHome(player)) << "after " << done;
    if (done % (2 * actionsPerStart) == 0) monkey.spoilRecords();
    player.restart();
  }
}

// The browser paints only the damage, so a pixel that changes outside it would be left stale.
TEST_P(EveryGame, ChangesNoPixelOutsideTheDamage) {
  constexpr int width = stageArea.width, height = stageArea.height;
  const LenientWords words;
  Player player({.words = &words});
  Monkey monkey(player, module, module);
  CairoFonts fonts;
  Damage damage(fonts);
  std::vector<std::uint32_t> pixels(width * height), before;
  Picture picture(fonts, {pixels.data(), width, height, 4 * width});
  for (int frame = 0; frame < 400; ++frame) {
    frame % 2 == 0 ? monkey.act() : player.wait(stepMs);
    before = pixels;
    picture.paint(player.app());
    player.app().draw(damage);
    const Rect box = damage.finishFrame();
    for (int i = 0; i < width * height; ++i) {
      if (pixels[i] == before[i]) continue;
      const int x = i % width, y = i / width;
      ASSERT_TRUE(box.contains({x + 0.5, y + 0.5})) << x << ", " << y << " in frame " << frame;
    }
  }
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
  const std::size_t before = visit(5);
  EXPECT_LT(visit(100), before + 1000);
}

TEST_P(EveryGame, RestsOnItsMenu) {
  Player player;
  player.open(module);
  player.wait(5000);
  EXPECT_EQ(player.app().idleFor(), std::nullopt);
}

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
    pictures += std::any_of(clips.begin(), clips.end(), [](const ClipInfo& clip) {
      return clip.path.find(".picture.") != std::string::npos;
    });
    player.tap("btnNext");
  }
  EXPECT_EQ(pictures, allModules().size());
}

}  // namespace
}  // namespace verbolina
