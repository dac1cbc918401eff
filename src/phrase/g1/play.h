#pragma once

#include "kit/explosion.h"
#include "phrase/g1/rules.h"
#include "phrase/play_area.h"

namespace verbolina::g1 {

class G1Shell;

inline constexpr Rect ringArea = layout::band(180, layout::contentWidth);
// The small buttons of the bottom row, counted from the left; the ring's button takes the rest of it.
constexpr Rect bottomButton(int place) {
  constexpr double width = 52;
  return {layout::margin + place * (width + layout::gap), layout::bottom.y, width, layout::bottom.height};
}

// The play area. It keeps its game saved all the time, so that no way of leaving loses it.
class G1Game : public phrase::PlayArea {
 public:
  G1Game(G1Shell& shell, Rules& rules);

  // Asks whether to continue the game that `saved` holds; `chosen` runs before either answer takes effect.
  void offer(const Rules& saved, const Action& chosen);

 private:
  void scored(const phrase::Scored& word, const phrase::Path& path) override;
  void progressed() override;
  void finished() override;

  void addProgress();
  void showProgress();
  void changeRing();

  G1Shell& shell;
  Rules& rules;
  std::vector<Box*> pips;
  Button& btnRing;
  Explosions& explosions;
};

}  // namespace verbolina::g1
