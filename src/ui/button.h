#pragma once

#include "stage/text_field.h"
#include "ui/slab.h"

namespace verbolina {

// How a switch that is off shows it, besides its icon: dimmed, or in its state 2.
enum class SwitchOff { dims, showsState2 };

// How far a switch that is off dims: far enough to say "off", not so far that it reads as a button that does
// nothing. Its icon still stands out from its face at better than 3 : 1.
inline constexpr double switchedOffAlpha = 0.5;

struct ButtonLook {
  std::string label;
  Icon icon = Icon::none;
  Color color = palette::quiet;
  std::string note;     // a smaller second line
  double textSize = 0;  // 0: by the button's height
};

// A slab with a label `tf`, an icon or both, that sinks when pressed.
class Button : public Clip {
 public:
  using Look = ButtonLook;
  Button(Rect box, const Look& look);

  // These two need a button that was made with a label, and with a note.
  void setLabel(const std::string& text) { tf->setText(text); }
  void setNote(const std::string& text) { tf_note->setText(text); }
  void setIcon(Icon icon) { glyph.setIcon(icon); }
  void setColor(Color color);

  // For a switch: each `setState` from now on shows the icon and colour of that state, counted from 1.
  struct Face {
    Icon icon;
    Color color = palette::quiet;
    std::string label;  // empty: the label stays
  };
  Button& setFaces(std::vector<Face> byState);
  // For a switch that shows its state by its icon alone.
  Button& showSwitch(bool on, Icon onIcon, Icon offIcon, SwitchOff off);

 protected:
  void showState() override;

 private:
  void addTexts(const Look& look);
  void showPressed(bool pressed) override;

  Slab& bc;
  Glyph& glyph;
  TextField* tf = nullptr;
  TextField* tf_note = nullptr;
  std::vector<Face> faces;
  bool sunk = false;
};

// The button that sends the word being built. It shows, and takes touches, only while there is a word for it
// to send, since a button that would do nothing is not placed; until then a well in its place says what to
// do.
class SubmitButton : public Button {
 public:
  explicit SubmitButton(Rect box, std::string hint = "SLOŽ SLOVO", Color well = palette::panel);

  // It swells into its place as it comes.
  SubmitButton& offer(bool now);
  bool offered() const { return ready; }

 private:
  Clip& mcWell;
  bool ready = true;
};

}  // namespace verbolina
