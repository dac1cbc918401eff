#include "stage/stage.h"

#include <gmock/gmock.h>

#include "stage/shapes.h"

namespace verbolina {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

class StageTest : public testing::Test, Fonts {
 protected:
  double width(std::string_view, Font, double) override { return 0; }

  Action note(std::string text) {
    return [this, text] { log.push_back(text); };
  }

  Clip& addListener(const std::string& name, Rect box) {
    Clip& clip = stage.root().add(name, box);
    return clip.onOver(note(name + " over"))
        .onOut(note(name + " out"))
        .onUp(note(name + " up"))
        .onTap(note(name + " tap"));
  }

  void finger(Kind kind, Point at = {}) { stage.pointer({kind, at, true}); }

  Stage stage{*this};
  std::vector<std::string> log;
};

TEST_F(StageTest, AFingerAimsByOverAndOut) {
  addListener("a", {0, 0, 50, 50}).onRelease(note("a release"));
  addListener("b", {50, 0, 50, 50});
  finger(Kind::move, {10, 10});
  finger(Kind::down, {10, 10});
  finger(Kind::move, {60, 10});
  finger(Kind::up, {60, 10});
  EXPECT_THAT(log, ElementsAre("a over", "a out", "b over", "a release", "b up", "b out"));

  log.clear();
  finger(Kind::down, {10, 10});
  finger(Kind::leave);
  EXPECT_THAT(log, ElementsAre("a over", "a release", "a out"));
}

TEST_F(StageTest, ATouchThatChangesTheScreenDoesNotPressWhatAppears) {
  Clip& opener = stage.root().add("opener", {0, 0, 50, 50});
  opener.onDown([&, text = std::string(100, 'x')] {
    opener.remove();
    opener.onDown({});
    addListener("new", {0, 0, 50, 50});
    log.push_back(text.substr(99));
  });
  finger(Kind::down, {10, 10});
  finger(Kind::up, {10, 10});
  EXPECT_THAT(log, ElementsAre("x", "new over", "new out"));
}

TEST_F(StageTest, TouchesFollowTransformsAndStopAtABackdrop) {
  Clip& group = stage.root().add("group").moveTo({100, 100}).setScale(0.5);
  Point local;
  group.add("target", {40, 40, 100, 100}).onDown([&](Point at) { local = at; });
  Clip& page = stage.root().add("page", stageArea);
  page.add<Backdrop>("", Color{0});
  finger(Kind::down, {130, 140});
  EXPECT_EQ(local, Point{});

  page.moveTo({3000, 0});
  finger(Kind::down, {130, 140});
  EXPECT_EQ(local, (Point{20, 40}));
}

TEST_F(StageTest, TimersKeepOrderEndWithTheirClipAndNeverBurst) {
  Clip& clip = stage.root().add("clip");
  Timer clock = clip.every(1000, note("clock"));
  clip.every(40, note("twice"), 2);
  stage.advance(100);
  EXPECT_THAT(log, ElementsAre("twice", "twice"));
  EXPECT_EQ(stage.idleFor(), 900);

  log.clear();
  stage.advance(60'000);
  EXPECT_THAT(log, ElementsAre("clock"));
  clock.setInterval(500);
  EXPECT_EQ(stage.idleFor(), 500);

  clip.after(10, [&] { clip.remove(); });
  clip.after(10, note("too late"));
  stage.advance(50);
  EXPECT_THAT(log, ElementsAre("clock"));
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(StageTest, ANewTweenTakesOverOnlyItsOwnProperties) {
  Clip& clip = stage.root().add("clip", {0, 0, 10, 10});
  clip.tween({.x = 100, .y = 100}, 100, Ease::linear, note("first"));
  clip.tween({.alpha = 0}, 100, Ease::linear, note("replaced"));
  stage.advance(50);
  clip.tween({.x = 0, .alpha = 1}, 100);
  stage.advance(50);
  EXPECT_EQ(clip.position(), (Point{25, 100}));
  EXPECT_EQ(clip.alpha(), 0.75);
  EXPECT_THAT(log, ElementsAre("first"));
}

}  // namespace
}  // namespace verbolina
