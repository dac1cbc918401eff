#pragma once

#include "ui/chrome.h"

namespace verbolina {

// Lays its pieces out one below the other, in the order of the calls.
class Column : public Clip {
 public:
  // The pieces fill the width of `flow` and begin at its top.
  Column(Rect box, Rect flow, Align align) : Clip(box), flow(flow), align(align) {}

  // The pieces that follow take the colours that go with this ground, dark or light.
  Column& onGround(Color colour) {
    ground = colour;
    return *this;
  }

  // Room for a piece of one's own.
  Rect next(double height, double gapAfter = 12);

  // A light colour stands for the ink of a light ground.
  TextField& heading(std::string text, Color color = palette::white, std::string name = "");
  TextField& paragraph(std::string text, std::string name = "");
  // A paragraph with an icon at its side.
  void point(Icon icon, Color color, std::string text);
  // A worked example: tiles on a panel, with the sum beneath them.
  void example(const WordLook& word, std::string sum);
  Button& button(std::string name, const ButtonLook& look);

 protected:
  // `end` is where the last piece ends.
  virtual void grown(double /*end*/) {}

 private:
  Rect flow;
  Align align;
  Color ground = palette::background;
};

// A panel in the middle of the screen, as high as its pieces. It dims what is beneath it and takes every
// touch.
class Dialog : public Column {
 public:
  explicit Dialog(const std::string& title, Icon icon = Icon::none, Color accent = palette::yellow);

  // Brings the dialog above its siblings. A new dialog shows already.
  void show();
  void hide() { setVisible(false); }
  // A dialog that stops a game's clock hides the game beneath it, so that it cannot be studied meanwhile.
  void hidePlay();
  // Takes the colours that go with the ground of the screen beneath it, dark or light.
  void suit(Color ground);

 private:
  void grown(double end) override;
  void appear();

  bool hidesPlay = false;
  Color shade = palette::dim;
  Backdrop& blocker;
  Box& panel;
};

// A whole screen of reading, such as a help page. It hides what is beneath it; `addExit` gives it a way out.
class Page : public Column {
 public:
  explicit Page(std::string title, Color ground = palette::background);
};

}  // namespace verbolina
