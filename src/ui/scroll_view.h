#pragma once

#include "stage/clip.h"

namespace verbolina {

// A window on children that may reach below it; moves them by drag and by wheel.
class ScrollView : public Clip {
 public:
  explicit ScrollView(Rect box);

  void scrollTo(double offset);
  void scrollBy(double distance) { scrollTo(hiddenAbove + distance); }
  // How much of the content does not fit.
  double range() const;

 private:
  bool scrolled(double distance) override;
  void paint(const Painter& painter) override;

  double hiddenAbove = 0;
  double grip = 0;  // where in the content the finger holds it
};

}  // namespace verbolina
