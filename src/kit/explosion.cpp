/*
 * Throws a copy of a tile along a path computed in advance: the number of steps until it leaves
 * the screen sets how long the animation lasts.
 */
#include "kit/explosion.h"

#include <algorithm>

namespace verbolina {
namespace {

// All in one animation step.
constexpr double gravity = 1.2, spin = 10;
constexpr double fadingSteps = 4;

struct Flight {
  Point start, speed;

  Point after(double steps) const {
    // Gravity adds to the speed after each step, so the fall sums 0 + 1 + 2 and so on: after 3
    // steps it is 1.2 * 3 = 3.6.
    return start + speed * steps + Point{0, gravity * steps * (steps - 1) / 2};
  }

  int steps() const {
    // Ends for any start and speed, since the fall outgrows every rise.
    for (int step = 1;; ++step)
      if (const Point at = after(step); at.x > 600 || at.x < -40 || at.y > 800) return step;
  }
};

}  // namespace

void Explosions::explode(Rect box, const TileLook& look) {
  const double rise = -16 + 8 * random.uniform();
  const Flight flight{box.origin() * (1 / unit), {5 - 10 * random.uniform(), rise}};
  const int steps = flight.steps();

  Tile& copy = add<Tile>("", box, look);
  copy.bc.setState(2);
  const auto ballBreaking = [this, &copy, flight, steps](double share) {
    copy.moveTo(flight.after(share * steps) * unit);
    copy.bc.setRotation(spin * share * steps);
    // Opaque until four steps are left, then fading: with two left, alpha is 0.5.
    copy.setAlpha(std::min((1 - share) * steps / fadingSteps, 1.0));
  };
  copy.animate(steps * stepMs, ballBreaking, [&copy] { copy.remove(); });
}

}  // namespace verbolina
