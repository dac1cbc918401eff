#pragma once

#include <optional>

#include "common/module.h"

namespace verbolina {

// What one play-through of a game hands to the player's lifetime total. Some games hand their running score
// more than once: at every level won, at the end, from a panel that can be shown again. Each hand-off passes
// the running score counted from where the play-through began, and only once it has grown past every score
// handed before. So a level lost and retried adds nothing until it is beaten, and a game continued from a
// save hands only what it has earned since.
class ScoreHandOff {
 public:
  // A play-through from `score`: 0 for a new game, the saved score for a continued one.
  explicit ScoreHandOff(int score = 0) : from(score), highest(score) {}

  // The points to hand for the running `score`; nothing when it has not grown since the last hand-off.
  std::optional<int> take(int score) {
    if (score <= highest) return std::nullopt;
    highest = score;
    return score - from;
  }
  // The highest running score handed, or the one that the play-through began with.
  int handed() const { return highest; }

  void hand(HostOperations& host, int score) {
    if (const auto points = take(score)) host.saveScore(*points);
  }

 private:
  int from, highest;
};

}  // namespace verbolina
