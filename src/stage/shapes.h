#pragma once

#include "stage/clip.h"

namespace verbolina {

struct BoxLook {
  Color color;
  double radius = 16;
  double outline = 0;  // above 0, only a line of this width is drawn
};

// A flat rounded rectangle.
class Box : public Clip {
 public:
  using Look = BoxLook;
  Box(Rect box, Look look) : Clip(box), look(look) {}

  void setColor(Color color) { change(look.color, color); }

 private:
  void paint(const Painter& painter) override;

  Look look;
};

// Fills the whole screen, wherever it is placed, and takes every touch and key from what lies beneath it.
// Only its colour's own alpha makes it translucent.
class Backdrop : public Clip {
 public:
  explicit Backdrop(Color color) : color(color) {}

  void setColor(Color value) { change(color, value); }

 private:
  std::optional<Color> coversStage() const override { return color; }

  Color color;
};

// A picture drawn by a function.
class Art : public Clip {
 public:
  Art(Rect box, std::function<void(const Painter&)> picture) : Clip(box), picture(std::move(picture)) {}

 private:
  void paint(const Painter& painter) override { picture(painter); }

  std::function<void(const Painter&)> picture;
};

struct Stroke {
  std::vector<Point> points;
  double width;
  Color color;
  LineCap cap = LineCap::round;
};

// A layer of strokes.
class Drawing : public Clip {
 public:
  using Clip::Clip;

  void draw(Stroke stroke);
  void clear();

 private:
  void paint(const Painter& painter) override;

  std::vector<Stroke> strokes;
};

// A loaded picture, stretched over the clip.
class Bitmap : public Clip {
 public:
  Bitmap(Rect box, std::shared_ptr<const Image> image) : Clip(box), image(std::move(image)) {}

 private:
  void paint(const Painter& painter) override { painter.canvas.drawImage(*image, area(), painter.alpha); }

  std::shared_ptr<const Image> image;
};

}  // namespace verbolina
