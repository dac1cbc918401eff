#pragma once

#include "stage/shapes.h"
#include "stage/text_field.h"
#include "ui/palette.h"

namespace verbolina {

// A short swell of a clip whose scale is 1 at rest, for a number that has changed. It swells about the point
// that keeps it whole within the screen's margins.
void pop(Clip& clip);
// A short wobble of an upright clip, for a refusal.
void shake(Clip& clip);
// A text such as "+12" that rises from a place, fades and is removed.
TextField& floatText(Clip& parent, std::string name, Point from, std::string text,
                     Color color = palette::green);

// A notice that appears, stays for a moment and leaves by itself; touches pass through it.
// State 1 at rest, where it is hidden, and 2 while it shows.
class Banner : public Box {
 public:
  Banner(Rect box, Color color, std::string textName = "tf", std::string noteName = "tf_note");

  // Brings the banner above its siblings.
  void play(const std::string& text, const std::string& note = "", double stayMs = 1100);
  // Gone at once, for what it would hide.
  void leave();

 private:
  TextField& textField;
  TextField& noteField;
  Timer leaving;
};

}  // namespace verbolina
