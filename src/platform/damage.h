#pragma once

#include <initializer_list>
#include <vector>

#include "platform/canvas.h"

namespace verbolina {

// A canvas that draws nothing. It compares each frame's calls with those of the frame before, and so tells a
// back end that keeps its picture which part of the stage it has to paint again.
class Damage : public Canvas {
 public:
  explicit Damage(Fonts& fonts) : fonts(fonts) {}

  // Ends a frame: a box around all that differs from the last one, in stage units; empty if nothing does.
  Rect finishFrame();

  void setTransform(const Transform& value) override { transform = value; }
  void pushMask(Rect rect, double radius) override;
  void popMask() override { masks.pop_back(); }
  void fillRect(Rect rect, double radius, Color color) override { note(rect, color, {1, radius}); }
  void strokeRect(Rect rect, double radius, double width, Color color) override {
    note(rect.inset(-width), color, {2, radius, width});
  }
  void fillPolygon(std::span<const Point> corners, Color color) override { notePoints(corners, 0, 3, color); }
  void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) override {
    notePoints(points, width, cap == LineCap::round ? 4 : 5, color);
  }
  void drawText(std::string_view text, Point start, Font font, double size, Color color) override;
  void drawImage(const Image& image, Rect rect, double alpha) override;

 private:
  using Hash = std::uint64_t;

  struct Call {
    Hash hash;
    Rect box;
  };

  Hash hashOf(Rect box, std::initializer_list<double> details) const;
  // `details` begin with a number of the kind of call. `more` is a hash of what does not fit among them.
  void note(Rect box, Color color, std::initializer_list<double> details, Hash more = 0);
  void notePoints(std::span<const Point> points, double width, double kind, Color color);

  Fonts& fonts;
  Transform transform;
  std::vector<Hash> masks{0};
  std::vector<Call> before, now;
};

}  // namespace verbolina
