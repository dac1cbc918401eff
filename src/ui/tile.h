#pragma once

#include "stage/text_field.h"
#include "ui/slab.h"

namespace verbolina {

// A small shape in a tile's corner, for tiles whose colour scores: colour is never the only sign.
enum class Mark { none, dot, square, star, triangle, heart };

Icon iconOf(Mark mark);

struct TileLook {
  std::string letter;
  Color color = palette::paper;
  Mark mark = Mark::none;
  int value = 0;  // 0 shows none
  // The instance names of the two texts.
  const char* letterName = "tf_letter";
  const char* valueName = "tf_count";
};

// A slab `bc` with a letter, and with its value in the corner.
class Tile : public Clip {
 public:
  using Look = TileLook;
  Tile(Rect box, const Look& look);

  const std::string& letter() const { return letterField.text(); }
  void setLetter(const std::string& letter) { letterField.setText(letter); }
  void setValue(int value) { valueField.setText(value > 0 ? std::to_string(value) : ""); }
  // Also gives the texts the ink that suits the colour.
  void setColor(Color color, Mark mark = Mark::none);

  Slab& bc;
  TextField& letterField;
  TextField& valueField;

 private:
  Glyph& markGlyph;
};

struct WordLook {
  std::string text;
  // One for each letter, repeated from the start when there are fewer. Spaces leave a gap.
  std::vector<Color> colors{palette::paper};
  std::vector<Mark> marks{Mark::none};
  std::vector<int> values;
  bool playful = false;  // the tiles of a title sit a little higher and lower
};

// A text spelled in a row of tiles, as large as the box allows, centred.
class TileWord : public Clip {
 public:
  using Look = WordLook;
  TileWord(Rect box, const Look& look);
};

}  // namespace verbolina
