/*
 * Drives the stage with synthetic fingers and a hand-run clock and checks which handlers fire, in
 * what order. Handlers write short notes to a log, which the tests compare with the expected
 * sequence. The first tests cover aiming, transforms, timers and tweens; the larger part deals
 * with touches around a change of screen, where a tap meant for the old screen must not act on the
 * new one. Time moves only through advance() and play(), so gaps between taps are exact and
 * nothing depends on the machine's speed.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

#include "stage/shapes.h"

namespace verbolina {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

class StageTest : public testing::Test, Fonts {
 protected:
  // Stage needs something that measures text; here all text is 0 wide, as these tests look only at
  // boxes.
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

  // Runs the clock as the app does, a frame at a time, so that animations play.
  void play(double ms) {
    // The last step is cut to what is left, so the steps add up to ms exactly.
    for (double left = ms; left > 0; left -= stepMs) stage.advance(std::min(left, stepMs));
  }

  // Taps at one spot, `gapMs` apart.
  void tap(Point at, int times = 1, double gapMs = 0) {
    // The gap also follows the last tap: two taps 100 ms apart leave the clock 100 ms after the
    // second.
    for (int i = 0; i < times; ++i) {
      finger(Kind::down, at);
      finger(Kind::up, at);
      stage.advance(gapMs);
    }
  }

  Stage stage{*this};
  std::vector<std::string> log;
};

TEST_F(StageTest, AFingerAimsByOverAndOut) {
  addListener("a", {0, 0, 50, 50}).onRelease(note("a release")).onCancel(note("a cancel"));
  addListener("b", {50, 0, 50, 50});
  // A move without a finger down logs nothing. After the slide, the release goes to a, where the
  // press began, and the up to b, where it ended; neither gets a tap, as that needs both on one
  // clip.
  finger(Kind::move, {10, 10});
  finger(Kind::down, {10, 10});
  finger(Kind::move, {60, 10});
  finger(Kind::up, {60, 10});
  EXPECT_THAT(log, ElementsAre("a over", "a out", "b over", "a release", "b up", "b out"));

  log.clear();
  finger(Kind::down, {10, 10});
  finger(Kind::leave);
  EXPECT_THAT(log, ElementsAre("a over", "a cancel", "a out"));
}

TEST_F(StageTest, ATouchThatChangesTheScreenDoesNotPressWhatAppears) {
  Clip& opener = stage.root().add("opener", {0, 0, 50, 50});
  opener.onDown([&, text = std::string(100, 'x')] {
    // The handler removes its own clip and replaces itself while it runs, then still uses what it
    // captured. The string is long enough to live on the heap, so letting go of the handler too
    // early could show as a wrong last letter.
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
  // The point (130, 140) less the group's (100, 100) is (30, 40), divided by the scale of 0.5
  // gives (60, 80), and less the target's corner (40, 40) gives the local (20, 40).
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

// A touch passes by what cannot take it there; what changed since the last touch it finds anew.
TEST_F(StageTest, TouchesFindWhatGotAHandlerOrCameOntoTheStageSinceTheLastTouch) {
  Clip& group = stage.root().add("group");
  Clip& key = group.add("panel").add("key", {10, 10, 40, 40});
  tap({30, 30});
  key.onTap(note("key"));
  tap({30, 30});
  key.moveTo({100, 10});
  tap({120, 30});
  key.moveTo({10, 10});
  EXPECT_THAT(log, ElementsAre("key", "key"));

  group.moveTo({3000, 0});
  // The group stands 3000 to the right, so -2990 puts this clip at 10 on the stage, while the key
  // has gone off it with the group.
  Clip& far = group.add("far", {-2990, 100, 40, 40});
  tap({30, 120});
  far.onTap(note("far"));
  tap({30, 30});
  tap({30, 120});
  group.moveTo({0, 0});
  tap({30, 30});
  EXPECT_THAT(log, ElementsAre("key", "key", "far", "key"));

  log.clear();
  Clip& window = stage.root().add("window", {200, 0, 100, 100}).mask();
  // On the stage this box spans 350 to 390, beyond the window's edge at 300. The tap at 370 hits
  // the box, but the mask hides it there.
  window.add("outside", {150, 0, 40, 40}).onTap(note("outside"));
  window.add("inside", {50, 50, 40, 40}).onTap(note("inside"));
  tap({370, 20});
  tap({270, 70});
  EXPECT_THAT(log, ElementsAre("inside"));
}

TEST_F(StageTest, TimersKeepOrderEndWithTheirClipAndNeverBurst) {
  Clip& clip = stage.root().add("clip");
  Timer clock = clip.every(1000, note("clock"));
  clip.every(40, note("twice"), 2);
  stage.advance(100);
  EXPECT_THAT(log, ElementsAre("twice", "twice"));
  EXPECT_EQ(stage.idleFor(), 900);

  log.clear();
  // Sixty intervals pass in one step, yet the timer fires once; missed ticks are not made up for.
  stage.advance(60'000);
  EXPECT_THAT(log, ElementsAre("clock"));
  clock.setInterval(500);
  EXPECT_EQ(stage.idleFor(), 500);

  // Both timers are due at the same moment. The first removes the clip, so the second must no
  // longer run, and the clock ends with them.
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
  // At this point x, y and alpha are halfway, at 50, 50 and 0.5. The new tween takes x back
  // towards 0, reaching 25 after half its time, and alpha towards 1, reaching 0.75. The first
  // tween keeps y, finishes it and reports; the one for alpha has nothing left and its note never
  // comes.
  clip.tween({.x = 0, .alpha = 1}, 100);
  stage.advance(50);
  EXPECT_EQ(clip.position(), (Point{25, 100}));
  EXPECT_EQ(clip.alpha(), 0.75);
  EXPECT_THAT(log, ElementsAre("first"));
}

// A drag over `word`, on a screen with a ground of its own.
class OneFinger : public StageTest {
 protected:
  OneFinger() {
    word.onDown(note("down")).onDrag(note("drag")).onRelease(note("scored")).onCancel(note("let go"));
  }

  Clip& screen = stage.root().add("screen");
  Backdrop& ground = screen.add<Backdrop>("ground", Color{0});
  Clip& word = screen.add("word", {0, 0, 100, 100});
};

TEST_F(OneFinger, ADialogAnOverlayOrANewScreenCancelsTheFingerThatIsDown) {
  // Each puts something over the word, and gives what takes it away again.
  const std::function<Action()> appearances[] = {
      [&]() -> Action {
        Clip& dialog = stage.root().add("dialog");
        dialog.add<Backdrop>("blocker", Color{0, 0.5});
        return [&dialog] { dialog.remove(); };
      },
      [&]() -> Action {
        Clip& overlay = screen.add<Backdrop>("overlay", Color{0});
        return [&overlay] { overlay.remove(); };
      },
      [&]() -> Action {
        // Raising the new ground puts it above the word, which word.raise() undoes at the end of
        // the round.
        screen.child("ground")->remove();
        screen.add<Backdrop>("ground", Color{0}).raise();
        return [] {};
      },
  };
  for (const auto& appear : appearances) {
    log.clear();
    finger(Kind::down, {10, 10});
    finger(Kind::move, {20, 10});
    Action takeAway;
    // The timer lets the cover appear during advance(), between two events of the finger and not
    // inside one of its handlers.
    word.after(0, [&] { takeAway = appear(); });
    stage.advance(10);
    finger(Kind::move, {30, 10});
    finger(Kind::up, {30, 10});
    EXPECT_THAT(log, ElementsAre("down", "drag", "let go"));
    takeAway();
    word.raise();
    stage.advance(1000);  // not a double tap
  }
}

TEST_F(OneFinger, ADialogThatGoesAgainStillCancelsAndAKeyCanOpenIt) {
  Clip& dialog = stage.root().add("dialog");
  dialog.add<Backdrop>("blocker", Color{0, 0.5});
  dialog.setVisible(false);
  finger(Kind::down, {10, 10});
  dialog.setVisible(true);
  // The stage takes note of the dialog here, while it shows. Hiding it before the finger lifts
  // does not bring the touch back.
  stage.sweep();  // as after the Back key
  dialog.setVisible(false);
  finger(Kind::up, {10, 10});
  EXPECT_THAT(log, ElementsAre("down", "let go"));
}

TEST_F(StageTest, TheSecondHalfOfADoubleTapDoesNotActOnTheScreenThatTheFirstOpened) {
  Clip& first = stage.root().add("first", {0, 0, 100, 50});
  first.onTap([&] {
    first.remove();
    stage.root().add<Backdrop>("ground", Color{0});
    addListener("under", {0, 0, 100, 50});
    addListener("elsewhere", {0, 300, 100, 50});
  });
  tap({50, 25});
  stage.advance(120);
  // Near the first tap and 120 ms after it, so it counts as the rest of a double tap and is
  // dropped. The tap at (50, 320), far from that spot, is heard at once.
  tap({60, 30});
  EXPECT_THAT(log, ElementsAre());
  tap({50, 320});
  EXPECT_THAT(log, ElementsAre("elsewhere over", "elsewhere up", "elsewhere tap", "elsewhere out"));

  log.clear();
  stage.advance(400);
  tap({50, 25});
  EXPECT_THAT(log, ElementsAre("under over", "under up", "under tap", "under out"));
}

TEST_F(StageTest, TheSameControlInTheSamePlaceOnTheNewScreenTakesTheSecondTap) {
  int pages = 0;
  // A named std::function, so that the lambda can pass itself on to the next button. Each call
  // removes the very button whose tap is running it.
  std::function<void()> turn = [&] {
    ++pages;
    stage.root().removeChildren();
    stage.root().add<Backdrop>("page", Color{0});
    stage.root().add("btnNext", {0, 0, 100, 50}).onTap(turn);
  };
  turn();
  tap({50, 25}, 2, 100);
  EXPECT_EQ(pages, 3);
}

TEST_F(StageTest, AScreenThatLoadsInStepsIsOneChange) {
  Clip& icon = stage.root().add("icon", {0, 0, 100, 50});
  icon.onTap([&] {
    Clip& holder = stage.root().add("holder");
    holder.add<Backdrop>("blocker", Color{0, 0});
    // The screen comes in two steps, first a blocker and then, from a timer, the real content. The
    // second step must not count as something the player has already seen.
    holder.after(0, [&] {
      holder.removeChildren();
      holder.add<Backdrop>("ground", Color{0});
      holder.add("btnStart", {0, 0, 100, 50}).onTap(note("started"));
    });
  });
  for (const double gapMs : {80, 250, 450}) {
    tap({50, 25});
    stage.advance(gapMs);
    tap({50, 25});
    EXPECT_THAT(log, ElementsAre()) << gapMs;
    stage.root().removeChild("holder");
    stage.advance(1000);
  }
  tap({50, 25});
  stage.advance(1000);
  tap({50, 25});
  EXPECT_THAT(log, ElementsAre("started"));
}

TEST_F(StageTest, ControlsThatSwapWithinAScreenAreAChangeButTheSameControlStaysPressable) {
  stage.root().add<Backdrop>("ground", Color{0});
  int hints = 0;
  stage.root().add("btnHint", {200, 0, 100, 50}).onTap([&] { ++hints; });
  Clip& play = stage.root().add("btnPlay", {0, 0, 100, 50});
  Clip& hard = stage.root().add("btnHard", {0, 0, 100, 50}).setVisible(false);
  play.onTap([&] {
    play.setVisible(false);
    hard.setVisible(true);
  });
  hard.onTap(note("hard"));
  // The second tap comes 150 ms after the first and finds btnHard where btnPlay was, so it is
  // dropped. The hint button, which stays, takes two taps only 100 ms apart.
  tap({50, 25}, 2, 150);
  EXPECT_THAT(log, ElementsAre());
  stage.advance(500);
  tap({50, 25});
  EXPECT_THAT(log, ElementsAre("hard"));

  tap({250, 25}, 2, 100);
  EXPECT_EQ(hints, 2) << "a repeated action on a control that stays is the player's";
}

TEST_F(StageTest, AControlThatOpensACoverOverItsScreenDoesNotCloseItAtOnce) {
  stage.root().add<Backdrop>("ground", Color{0});
  bool open = false;
  Clip& menu = stage.root().add("menu");
  const std::function<void()> toggle = [&] {
    open = !open;
    menu.removeChildren();
    if (open) menu.add<Backdrop>("blocker", Color{0, 0.5});
    menu.add("btnMenu", {0, 0, 50, 50}).onDown(toggle);
  };
  // Starting from open, one call closes the menu and builds its button, so the test begins with
  // the menu shut.
  open = true;
  toggle();
  // The button is rebuilt with the same name in the same place, but this time together with a
  // cover, and so the second tap does not count.
  tap({25, 25}, 2, 150);
  EXPECT_TRUE(open);
  stage.advance(500);
  tap({25, 25});
  EXPECT_FALSE(open) << "a tap that the player aims at it closes it";
}

TEST_F(StageTest, AScreenThatAppearsByItselfTakesNoTouchBeganBeforeItNorTapsInItsFirstMoment) {
  Clip& board = stage.root().add("board", {0, 0, 390, 694});
  board.onDown(note("board")).onCancel(note("let go"));
  board.after(1000, [&] {
    Clip& results = stage.root().add("results");
    results.add<Backdrop>("ground", Color{0});
    results.add("btnSend", {0, 300, 390, 100}).onTap(note("sent"));
  });
  stage.advance(900);
  finger(Kind::down, {195, 350});
  // The results appear at 1000 ms, in the middle of this step and with the finger down. The
  // board's touch is cancelled, and lifting the finger over btnSend sends nothing.
  stage.advance(200);
  finger(Kind::up, {195, 350});
  EXPECT_THAT(log, ElementsAre("board", "let go"));

  log.clear();
  // Taps still aimed at the board fall on nothing, for as long as they come quickly in its first second.
  for (int i = 0; i < 4; ++i) {
    // These taps fall 100, 300, 500 and 700 ms after the results appeared. Moving 10 down each
    // time, they stay on the button and are still not heard.
    tap({195, 350 + 10.0 * i});
    stage.advance(200);
  }
  EXPECT_THAT(log, ElementsAre());
  EXPECT_GT(stage.untilHeard({10, 10}), 0) << "anywhere on the new screen";
  stage.advance(stage.untilHeard({195, 350}));
  tap({195, 350});
  EXPECT_THAT(log, ElementsAre("sent"));
}

// The gaps at which a player taps, from a quick double tap to a slow one.
constexpr double gapsMs[] = {80, 120, 150, 200, 250, 300, 450, 520, 600};

TEST_F(StageTest, AScreenThatAppearedByItselfHearsAFingerThatGoesOnTappingFromASecondOn) {
  for (const double gapMs : gapsMs) {
    stage.root().removeChildren();
    stage.advance(2000);
    int sent = 0;
    stage.root().add("clock").after(100, [&] {
      stage.root().add<Backdrop>("ground", Color{0});
      stage.root().add("btnSend", {0, 300, 390, 100}).onTap([&] { ++sent; });
    });
    stage.advance(100);
    // The first tap falls 50 ms after the screen appeared, and sinceMs goes on counting from that
    // appearance.
    double sinceMs = 50;
    stage.advance(sinceMs);
    for (; sinceMs < 3000; sinceMs += gapMs) {
      tap({195, 350});
      if (sent) break;
      stage.advance(gapMs);
    }
    // Drumming keeps it deaf through its first second, and no longer; a slower finger is heard sooner.
    EXPECT_GE(sinceMs, gapMs < 500 ? 1000 : 500) << gapMs;
    // At a gap of 80 ms the taps fall at 50, 130 and so on, and the first one past the second, at
    // 1010, is heard. At 520 ms the second tap, at 570, already counts. The upper bound allows one
    // more gap after the first second.
    EXPECT_LT(sinceMs, 1000 + gapMs) << gapMs;
    EXPECT_EQ(sent, 1) << gapMs;
  }
}

TEST_F(StageTest, AControlThatThePlayerWatchedComeIntoTheSpotTakesATapSoonerThanANewOne) {
  struct Case {
    const char* what;
    std::function<void()> build;  // a screen on which a tap at its top left changes what stands there
    double heardFromMs;           // when a second tap there acts
  };
  const Case cases[] = {
      {"a letter that slides into the box of the one tapped away",
       [&] {
         stage.root().add<Backdrop>("ground", Color{0});
         Clip& row = stage.root().add("row");
         for (int i = 0; i < 3; ++i) {
           Clip& letter = row.add(numbered("L", i + 1), {60.0 * i, 0, 50, 50});
           // Tapping the first letter sends it down to y = 300, and the letters to its right glide
           // 60 to the left in 200 ms, so the second stops in the box just tapped. A letter
           // already sent down ignores taps.
           letter.onTap([this, &row, &letter] {
             if (letter.position().y != 0) return;
             log.push_back(letter.name());
             const double gap = letter.position().x;
             letter.moveTo({gap, 300});
             for (const auto& other : row.children())
               if (other->position().y == 0 && other->position().x > gap)
                 other->glideTo({other->position().x - 60, 0}, 200);
           });
         }
       },
       400},
      {"a switch that shows inside the control tapped",
       [&] {
         Clip& effects = stage.root().add("mcEffects", {0, 0, 50, 50});
         effects.onDown([this, &effects] {
           effects.onDown({});
           effects.add("btnEffect", effects.area()).onDown(note("switched"));
         });
       },
       400},
      {"a control that lay beneath the one tapped",
       [&] {
         stage.root().add("btnUnder", {0, 0, 100, 50}).onTap(note("under"));
         Clip& top = stage.root().add("btnTop", {0, 0, 100, 50});
         top.onTap([&top] { top.setVisible(false); });
       },
       500},
      {"a panel that swaps in controls of its own",
       [&] {
         Clip& play = stage.root().add("btnPlay", {0, 0, 100, 50});
         Clip& hard = stage.root().add("btnHard", {0, 0, 100, 50}).setVisible(false);
         play.onTap([&play, &hard] {
           play.setVisible(false);
           hard.setVisible(true);
         });
         hard.onTap(note("hard"));
       },
       500},
      {"a new screen",
       [&] {
         stage.root().add("btnOpen", {0, 0, 100, 50}).onTap([&] {
           stage.root().add<Backdrop>("ground", Color{0});
           stage.root().add("btnGo", {0, 0, 100, 50}).onTap(note("go"));
         });
       },
       500},
  };
  for (const Case& each : cases) {
    for (const double gapMs : gapsMs) {
      stage.root().removeChildren();
      stage.advance(1000);
      each.build();
      tap({25, 25});
      // Taken after the first tap, so that only what the second one logs is counted.
      const std::size_t first = log.size();
      // Frame by frame and not in one step, so the gliding letter is seen on its way, which is
      // what earns it the shorter wait.
      play(gapMs);
      tap({25, 25});
      // Gaps up to 300 ms fail in every case, 450 ms passes only where 400 is enough, and 520 and
      // 600 ms always pass.
      EXPECT_EQ(log.size() > first, gapMs >= each.heardFromMs) << each.what << ", " << gapMs << " ms apart";
      log.clear();
    }
  }
}

TEST_F(StageTest, AKeyShowsThatTheScreenThatAppearedHasBeenSeen) {
  stage.root().add("clock").after(100, [&] {
    stage.root().add<Backdrop>("ground", Color{0});
    addListener("btnOpen", {0, 0, 100, 50});
  });
  stage.advance(150);
  ASSERT_GT(stage.untilHeard({50, 25}), 0);
  // Only 50 ms after the screen appeared a tap would still be dropped, as the check above shows;
  // the key ends that wait at once.
  stage.key(Key::back);
  tap({50, 25});
  EXPECT_THAT(log, ElementsAre("btnOpen over", "btnOpen up", "btnOpen tap", "btnOpen out"));
}

TEST_F(StageTest, FastTapsWithinOneScreenAreNeverDropped) {
  int taps = 0;
  stage.root().add("key", {0, 0, 40, 40}).onTap([&] { ++taps; });
  tap({20, 20}, 10, 30);
  EXPECT_EQ(taps, 10);
}

TEST_F(StageTest, APausedClipsTimersAndTweensStandStill) {
  Clip& game = stage.root().add("game");
  Clip& tile = game.add("tile", {0, 0, 10, 10});
  game.every(1000, note("tick"));
  tile.glideTo({100, 0}, 1000);
  play(500);
  // Pausing the parent also stops the tile's glide, halfway at 50. The 10 seconds that follow
  // count for nothing: after the pause the timer and the glide need just the 500 ms they had left,
  // and there is one tick, not eleven.
  game.setPaused(true);
  EXPECT_EQ(stage.idleFor(), std::nullopt) << "nothing to wake for";
  play(10'000);
  EXPECT_THAT(log, ElementsAre());
  EXPECT_EQ(tile.position().x, 50);

  game.setPaused(false);
  play(500);
  EXPECT_THAT(log, ElementsAre("tick"));
  EXPECT_EQ(tile.position().x, 100);
}

}  // namespace
}  // namespace verbolina
