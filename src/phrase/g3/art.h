#pragma once

#include "phrase/board_view.h"

namespace verbolina::g3 {

// The player's choice of colours.
struct Colors {
  static constexpr int sets = 3;

  int barva = 2;  // Which set of four tile colours, from 1.
  Color fontColor = palette::white;

  // Shows colour state 1 to 4.
  void paint(Tile& tile, int state) const;
};

// A row of tiles `s1`, `s2`, ... A space is a tile without a letter.
struct Label {
  const char* text;
  const char* states;  // A digit for each tile.
  int secondWord = 0;  // The tile, from 1, before which a gap is left.
  const char* tileName = "s";
};

inline constexpr Label G3TitleTiles{"ZORVEK", "214131", 0, "w"};
inline constexpr Label G3LabelScore{"SCORE", "44444"};
inline constexpr Label G3LabelAuthor{"AUTHOR", "444444"};
inline constexpr Label G3LabelAuthorName{"VERBOL", "222222"};
inline constexpr Label G3LabelPlayAgain{"PLAYAGAIN", "233333333", 5};
inline constexpr Label G3LabelRules{"PRAVIDLA", "23432134"};
inline constexpr Label G3LabelClose{"CLOSE", "23333"};
inline constexpr Label G3LabelCredits{"CREDITS", "2333333"};
inline constexpr Label G3LabelSubmit{"ODESLAT", "1111111"};
inline constexpr Label G3LabelGameOver{"KONECHRY", "21112111", 6};

constexpr Label G3LabelCloseStart(bool starts) { return {starts ? "START!" : "ZAVŘÍT", "231432"}; }

// As large as the box allows, centred.
Clip& addLabel(Clip& parent, std::string name, Rect box, const Label& label);
// A button that wears a label.
Clip& addLabelButton(Clip& parent, std::string name, Rect box, const Label& label);

// The text of the eight tiles that show a score.
std::string G3ScoreDigits(int score);

// A marker that traces a word over six tiles again and again, while it is playing.
class G3PathHowto : public Clip {
 public:
  explicit G3PathHowto(Rect box);

  void play();

 private:
  void pass();
  void trace(std::size_t leg);

  std::vector<Point> stops;
  Drawing* line;
  Clip* m;
};

}  // namespace verbolina::g3
