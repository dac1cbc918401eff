#pragma once

#include "ui/tile.h"

namespace verbolina {

// The app's name in tiles.
WordLook logo();

// The logo's tiles spring up one after another.
class IntroAnimation : public Clip {
 public:
  explicit IntroAnimation(Action done);
};

}  // namespace verbolina
