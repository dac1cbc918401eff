#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/canvas.h"

namespace verbolina::web {

// A picture that the scripts hold under a number for as long as this lives.
class WebImage : public Image {
 public:
  explicit WebImage(int id) : id(id) {}
  WebImage(const WebImage&) = delete;
  ~WebImage() override;

  const int id;
};

class WebFonts : public Fonts {
 public:
  double width(std::string_view text, Font font, double size) override;

 private:
  // At size 1, under the font and the character. Every frame measures every text, a letter at a time.
  std::unordered_map<std::uint64_t, double> advances;
};

// One frame on the page's canvas, from construction to destruction.
class WebCanvas : public Canvas {
 public:
  // Only the pixels of `region`, which lies on whole pixels, are painted; the others keep the last frame.
  WebCanvas(const Transform& stageToPixels, Color backdrop, Rect region);
  WebCanvas(const WebCanvas&) = delete;
  ~WebCanvas() override;

  void setTransform(const Transform& transform) final;
  void pushMask(Rect rect, double radius) final;
  void popMask() final;
  void fillRect(Rect rect, double radius, Color color) override;
  void strokeRect(Rect rect, double radius, double width, Color color) override;
  void fillPolygon(std::span<const Point> corners, Color color) override;
  void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) override;
  void drawText(std::string_view text, Point start, Font font, double size, Color color) override;
  void drawImage(const Image& image, Rect rect, double alpha) override;

 private:
  void passTransform();
  void trace(Rect rect, double radius);
  void trace(std::span<const Point> points);

  Transform stageToPixels;
  Transform toPixels;
  // Many clips draw nothing, so the page hears of a transform only when it is needed.
  bool transformPassed = false;
  // The screen's one colour, until something is drawn.
  std::optional<Color> blank;
};

}  // namespace verbolina::web
