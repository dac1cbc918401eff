#pragma once

#include "stage/clip.h"

namespace verbolina {

enum class Align { left, centre, right };

struct TextLook {
  std::string text;
  double size = 16;
  Color color = 0xFFFFFF;
  Font font = Font::bold;
  Align align = Align::centre;
  bool wrap = false;
  bool fromTop = false;  // otherwise the lines are centred in the height
  double lineHeight = 1.4;
};

// Text in a box. It shrinks to fit and is never cut.
class TextField : public Clip {
 public:
  using Look = TextLook;
  TextField(Rect box, Look look) : Clip(box), look(std::move(look)) {}

  const std::string& text() const { return look.text; }
  void setText(const std::string& text) { change(look.text, text); }
  void setText(int number) { setText(std::to_string(number)); }
  void setColor(Color color) { change(look.color, color); }
  // A rim around the letters, for light text on a bright ground.
  void setOutline(std::optional<Color> color) { change(outline, color); }
  // A colour for each letter of a one-line text; letters beyond the list have the field's own.
  void setLetterColors(const std::vector<Color>& colors) { change(letterColors, colors); }

  const std::string* shownText() const override { return &look.text; }

 protected:
  void paint(const Painter& painter) override;

 private:
  struct Line {
    std::string text;
    double width;
  };
  struct Layout {
    std::string text;
    Rect area;
    double size = 0;
    std::vector<Line> lines;
  };

  void layOut(Fonts& fonts);
  std::vector<Line> linesAt(Fonts& fonts, double size) const;
  void paintOutline(const Painter& painter, const std::string& line, Point start) const;
  void paintLetters(const Painter& painter, const std::string& line, Point start) const;

  Look look;
  std::vector<Color> letterColors;
  std::optional<Color> outline;
  Layout layout;
};

}  // namespace verbolina
