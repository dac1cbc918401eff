#pragma once

#include "stage/clip.h"

namespace verbolina {

// A window on a `content` that may be taller; scrolls by drag and by wheel.
class ScrollView : public Clip {
 public:
  explicit ScrollView(Rect box, std::string contentName = "holder");

  void scrollTo(double offset);
  void scrollBy(double distance) { scrollTo(distance - content.position().y); }
  // How much of the content does not fit.
  double range() const;

  Clip& content;

 private:
  bool scrolled(double distance) override;
  void paint(const Painter& painter) override;

  double grip = 0;  // where in the content the finger holds it
};

}  // namespace verbolina
