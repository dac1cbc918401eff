/*
 * Easing curves for tweens, and a timer handle that locks its weak pointer on each call and does
 * nothing once the task is destroyed.
 */
#include "stage/motion.h"

namespace verbolina {

double eased(Ease ease, double progress) {
  const double rest = 1 - progress;
  switch (ease) {
    case Ease::linear: break;
    case Ease::in: return progress * progress;
    case Ease::out: return 1 - rest * rest;
    case Ease::inOut: return progress * progress * (3 - 2 * progress);
    // At progress 0.5 this gives 1.0875, past the target, and it comes back to 1 at the end.
    case Ease::overshoot: return 1 - rest * rest * (2.7 * rest - 1.7);
  }
  return progress;
}

bool Timer::running() const {
  const auto live = task.lock();
  return live && live->runs != 0;
}

void Timer::stop() {
  if (const auto live = task.lock()) live->runs = 0;
}

void Timer::setInterval(double ms) {
  if (const auto live = task.lock()) live->intervalMs = live->leftMs = ms;
}

}  // namespace verbolina
