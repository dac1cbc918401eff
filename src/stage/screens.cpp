/*
 * Switches screens: an unknown label throws before the old screen is touched, and the set-up runs
 * last, since it may itself go to another screen.
 */
#include "stage/screens.h"

namespace verbolina {

void Screens::gotoScreen(std::string label) {
  const Action& setUp = setUps.at(label);
  current = std::move(label);
  removeChildren();
  stopTasks();
  enteredScreen();
  prepareScreen();
  setUp();
}

}  // namespace verbolina
