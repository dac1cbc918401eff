#pragma once

#include "search/board/puzzle.h"
#include "stage/shapes.h"
#include "stage/text_field.h"

namespace verbolina::search {

// Where a board's cells lie, and the letters in them.
struct GridLook {
  double spacing;
  Point offset;  // the top left corner of the first cell
  double letterSize;
  double letterShift = 0;  // downwards, of a letter's text field
  double strokeShift = 0;  // downwards, of the line that strokes and letters are centred on

  // As large as the box allows, in its middle.
  static GridLook fitting(const Puzzle& puzzle, Rect box);

  constexpr Rect cell(GridPoint at) const {
    return {offset.x + at.x * spacing, offset.y + at.y * spacing, spacing, spacing};
  }
  constexpr Rect letterBox(GridPoint at) const { return cell(at).moved(0, letterShift); }
  constexpr Point centre(GridPoint at) const { return cell(at).centre() + Point{0, strokeShift}; }
};

// Draws the strokes, each found word in another colour.
struct Pen {
  double outlineSize;
  LineCap cap = LineCap::round;
  int currColor = 0;

  Stroke line(Point from, Point to) const;
  void step();
};

// A puzzle on the screen: its cells, and the drag that selects a run of them and takes a word.
class WordSearchBoard : public Clip {
 public:
  // Any of them may be left out.
  struct Hooks {
    // Adds what lies beneath a cell's letter; blank cells get it too.
    std::function<void(Clip& cell, GridPoint at)> dress;
    std::function<void(GridPoint at)> pressed;
    std::function<void(const Selection& run)> selected;
    Action released;
    std::function<void(const std::string& word)> takenEarly;
    std::function<void(const std::string& word, const Selection& run)> found;
    Action completed;
  };

  struct Setup {
    GridLook look;
    Pen* pen = nullptr;           // null: no strokes
    TextField* tf_res = nullptr;  // shows the letters of the run
    bool earlyTake = true;        // otherwise a word is taken only at the release
    Hooks hooks;
  };

  // The puzzle and the pen must outlive the board.
  WordSearchBoard(Puzzle& puzzle, Setup setup);

  const std::vector<TextField*>& letters() const { return arr_letters; }
  // Places the letter of a cell as the board does.
  static TextField& addLetter(Clip& parent, const GridLook& look, Rect box, std::string letter);

 private:
  void addCell(Clip& cells, GridPoint at);
  std::optional<GridPoint> findGridPoint(Point at) const;

  void clickLetter(GridPoint cell, Point finger);
  void follow(Point finger);
  void reach(Point finger);
  void overLetter(GridPoint cell);
  void mouseRelease();
  // Drops the run being dragged without taking it.
  void letGo();
  void foundWord(const std::string& word, const Selection& run);
  void drawOutline(Drawing& layer, const Selection& run);

  struct Drag {
    GridPoint startPoint;
    std::optional<GridPoint> endPoint;
    std::optional<GridPoint> under;  // the cell that the finger was last seen in
    Point finger;
  };

  Puzzle& puzzle;
  Setup setup;
  Drawing &foundStrokes, &liveStroke;
  std::vector<TextField*> arr_letters;
  std::optional<Drag> dragMode;  // empty while no drag runs
};

// A text whose capitals are centred `line` below the top of its box.
TextLook textOnLine(std::string text, double size, Color color, Font font, double line);

}  // namespace verbolina::search
