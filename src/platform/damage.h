#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace verbolina {

// A canvas that draws nothing itself, but keeps the frame's calls. It compares them with those of the frame
// before, and so tells a back end that keeps its picture which part of the stage it has to paint again; then
// it hands that back end only the calls that reach that part.
class Damage : public Canvas {
 public:
  explicit Damage(Fonts& fonts) : fonts(fonts) {}

  // Ends a frame: a few boxes around all that differs from the last one, in stage units; none if nothing
  // does. A change at the top of the screen and one at the bottom need not repaint all that lies between.
  std::vector<Rect> finishFrame();
  // Makes the finished frame's calls again on `canvas`, leaving out those that paint nothing inside `region`,
  // in stage units. `canvas` is clipped to `region` already.
  void replay(Canvas& canvas, std::span<const Rect> region) const;

  void setTransform(const Transform& value) override { transform = value; }
  void pushMask(Rect rect, double radius) override;
  void popMask() override;
  void fillRect(Rect rect, double radius, Color color) override;
  void strokeRect(Rect rect, double radius, double width, Color color) override;
  void fillPolygon(std::span<const Point> corners, Color color) override;
  void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) override;
  void drawText(std::string_view text, Point start, Font font, double size, Color color) override;
  void drawImage(const Image& image, Rect rect, double alpha) override;

 private:
  using Hash = std::uint64_t;

  struct Call {
    Hash hash;
    Rect box;
  };

  enum class Kind : std::uint8_t {
    fillRect,
    strokeRect,
    fillPolygon,
    strokeLine,
    text,
    image,
    pushMask,
    popMask
  };

  // A call as it was made, with the box of what it may paint in stage units. Points and text are kept in the
  // frame's pools, from `first` on; a text's `rect` begins at the left end of its baseline, and its `width`
  // is its size.
  struct Kept {
    Kind kind;
    Rect box;
    Transform transform;
    Rect rect;
    double radius = 0, width = 0;
    Color color;
    LineCap cap = LineCap::round;
    Font font = Font::plain;
    std::size_t first = 0, count = 0;
    const Image* image = nullptr;
  };

  struct Frame {
    std::vector<Call> calls;
    std::vector<Kept> kept;
    std::vector<Point> points;
    std::string text;

    void clear();
  };

  Hash hashOf(Rect box, std::initializer_list<double> details) const;
  // `details` begin with a number of the kind of call. `more` is a hash of what does not fit among them.
  Kept& note(Kind kind, Rect box, Color color, std::initializer_list<double> details, Hash more = 0);
  Kept& notePoints(Kind kind, std::span<const Point> points, double width, double number, Color color);

  Fonts& fonts;
  Transform transform;
  std::vector<Hash> masks{0};
  Frame before, now;
};

}  // namespace verbolina
