/*
 * Drives a SubmitButton on a bare stage, with touches and clock steps, to check when it can be
 * pressed and what it shows. The fixture is itself the stage's Fonts and gives all text a width of
 * 0, so no real font is needed. Each tap goes through the stage's pointer, not straight to the
 * handler, so a control that takes no touch leaves the count in sent unchanged.
 */
#include "ui/button.h"

#include <gtest/gtest.h>

#include "stage/inspect.h"
#include "stage/stage.h"

namespace verbolina {
namespace {

class Submit : public testing::Test, Fonts {
 protected:
  double width(std::string_view, Font, double) override { return 0; }

  void tap() {
    stage.pointer({PointerEvent::Kind::down, button.centre(), true});
    stage.pointer({PointerEvent::Kind::up, button.centre(), true});
    stage.advance(stepMs);
  }
  // The texts that can be seen.
  std::vector<std::string> texts() {
    std::vector<std::string> shown;
    for (const ClipInfo& clip : inspect(stage.root()))
      if (clip.text) shown.push_back(*clip.text);
    return shown;
  }

  Stage stage{*this};
  // Refers to a clip inside stage, so it has to be declared after it.
  SubmitButton& button = stage.root().add<SubmitButton>("btnSubmit", {16, 618, 358, 60});
  int sent = 0;
};

// Whatever the game, its word button is one control with one behaviour.
TEST_F(Submit, IsPlacedOnlyWhileThereIsAWordToSend) {
  button.onDown([this] { ++sent; });
  EXPECT_EQ(texts(), std::vector<std::string>{"SLOŽ SLOVO"});
  tap();
  EXPECT_EQ(sent, 0) << "the well in its place takes no touch";

  const Rect place = button.stageBox();
  button.offer(true);
  EXPECT_EQ(texts(), std::vector<std::string>{"POTVRDIT"});
  const Rect coming = button.stageBox();
  EXPECT_TRUE(place.contains(coming.origin()) && coming.width < place.width) << "it swells within its place";
  // Ten steps are enough for the swelling to end at the full width of the place.
  for (int step = 0; step < 10; ++step) stage.advance(stepMs);
  EXPECT_EQ(button.stageBox().width, place.width);
  tap();
  EXPECT_EQ(sent, 1);

  button.offer(false);
  tap();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"SLOŽ SLOVO"});
}

}  // namespace
}  // namespace verbolina
