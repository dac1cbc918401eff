#pragma once

#include "stage/clip.h"

namespace verbolina {

// A window on a `content` that may be taller; scrolls by drag and by wheel.
class ScrollView : public Clip {
 public:
  explicit ScrollView(Rect box, std::string contentName = "holder");

  void scrollTo(double offset);

  Clip& content;

 private:
  double range() const;
  bool scrolled(double distance) override;
  void paint(const Painter& painter) override;

  double grip = 0;  // where in the content the finger holds it
};

}  // namespace verbolina
