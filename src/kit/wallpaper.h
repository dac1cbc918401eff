#pragma once

#include <span>

#include "stage/shapes.h"
#include "ui/icon.h"

namespace verbolina {

// A background that the player can change. Each state is a colour strewn with two small pictures.
class Wallpaper : public Clip {
 public:
  struct Pattern {
    Color ground, ink;
    Icon motif, otherMotif;
  };

  // The patterns must outlive the wallpaper. One that is smaller than the stage is a sample with round
  // corners.
  Wallpaper(std::span<const Pattern> patterns, int chosen, Rect box = stageArea);

  // After the last state comes the first. Returns the new one.
  int showNext();

 private:
  void showState() override;

  std::span<const Pattern> patterns;
};

}  // namespace verbolina
