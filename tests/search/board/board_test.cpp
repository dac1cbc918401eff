/*
 * Tests the word search from the letters up to the drag. The first tests deal puzzles and read
 * them back through getSelectedWord, or ask checkWord directly, without a stage. The Dragging
 * fixture puts a real board on a stage, sends it pointer events at cell positions and collects the
 * words that its found hook reports. A board takes a word either as soon as the drag covers it or
 * at the release, and the same drags run in both ways, each on an unplayed puzzle.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/text.h"
#include "search/board/word_search_board.h"
#include "stage/stage.h"

namespace verbolina::search {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The steps in which the word can be read from its first cell.
std::set<std::pair<int, int>> directionsOf(const Puzzle& puzzle, const Placement& placed) {
  std::set<std::pair<int, int>> steps;
  // The distance from first to last letter, so 2 for PES.
  const int reach = letterCount(placed.word) - 1;
  for (const int dx : {-1, 0, 1}) {
    for (const int dy : {-1, 0, 1}) {
      const GridPoint last{placed.first.x + dx * reach, placed.first.y + dy * reach};
      // A run that would leave the grid is skipped, since its end cell does not exist.
      if (last.x < 0 || last.x >= puzzle.columns() || last.y < 0 || last.y >= puzzle.rows()) continue;
      if (puzzle.getSelectedWord(placed.first, last).letters == placed.word) steps.insert({dx, dy});
    }
  }
  return steps;
}

TEST(Placement, HidesDistinctWordsInAllEightDirections) {
  Random random(3);
  std::set<std::pair<int, int>> directions;
  // One deal need not use every direction, so they are collected over twenty. The fixed seed keeps
  // the outcome the same from run to run.
  for (int deal = 0; deal < 20; ++deal) {
    const Puzzle puzzle({9, 11, 16}, commonPool(random, 250), random);
    std::set<std::string> words;
    for (const Placement& placed : puzzle.placed()) {
      auto steps = directionsOf(puzzle, placed);
      EXPECT_FALSE(steps.empty()) << placed.word;
      directions.merge(steps);
      words.insert(placed.word);
    }
    EXPECT_EQ(words.size(), 16);
    for (int y = 0; y < 11; ++y) EXPECT_EQ(puzzle.getSelectedWord({0, y}, {8, y}).cells.size(), 9);
  }
  EXPECT_EQ(directions.size(), 8);
}

TEST(Placement, GoesOnWithTheWordsThatFit) {
  Random random(1);
  // ŽIRAFA has six letters and fits nowhere in a 4 by 4 grid, while KŮŇ does. Without filler the
  // unused cells add nothing to the text gathered below.
  const Puzzle puzzle({.puzzleSize = 4, .puzzleSizeY = 4, .wordLimit = 3, .filler = false}, {"ŽIRAFA", "KŮŇ"},
                      random);
  ASSERT_EQ(puzzle.placed().size(), 1);
  std::string letters;
  // Cells are read row by row, so a word laid upwards, or leftwards in a row, comes out reversed
  // as ŇŮK.
  for (int cell = 0; cell < 16; ++cell) letters += puzzle.letter({cell % 4, cell / 4});
  EXPECT_THAT(letters, testing::AnyOf("KŮŇ", "ŇŮK"));
}

TEST(Matching, ARunThatReadsBothWaysTakesTheEarlierWord) {
  // The one row reads KÁR forwards and RÁK backwards, and both are on the list. RÁK stands earlier
  // and is taken first, KÁR second, and a third try finds nothing left.
  Puzzle puzzle({"KÁR"}, {{"RÁK"}, {"KÁR"}}, /*reversedCounts=*/true);
  EXPECT_EQ(puzzle.checkWord("KÁR"), "RÁK");
  EXPECT_EQ(puzzle.checkWord("KÁR"), "KÁR");
  EXPECT_EQ(puzzle.checkWord("KÁR"), std::nullopt);
}

class NoFonts : public Fonts {
  double width(std::string_view, Font, double) override { return 0; }
};

// Places are given in cells: (0, 0) is the middle of the first.
class Dragging : public testing::Test {
 protected:
  void build(bool earlyTake) {
    WordSearchBoard::Setup setup{{spacing, {20, 20}, 20}, &pen, &tf_res, earlyTake};
    setup.hooks.found = [this](const std::string& word, const Selection&) { found.push_back(word); };
    // The old board goes before the puzzle it was given is overwritten. Copying fresh makes every
    // word findable again.
    if (board) board->remove();
    board = stage.root().add<WordSearchBoard>("board", puzzle = fresh, setup);
    found.clear();
  }

  void touch(PointerEvent::Kind kind, Point cell) {
    // Cell (0, 0) lies at (40, 40) and cell (1, 1) at (80, 80); fractions give points off the
    // middle.
    stage.pointer({kind, Point{40, 40} + cell * spacing, true});
  }

  std::vector<std::string> drag(const std::vector<Point>& through) {
    touch(PointerEvent::Kind::down, through.front());
    for (const Point at : through) touch(PointerEvent::Kind::move, at);
    // Read before the release, which clears the field.
    shown = tf_res.text();
    touch(PointerEvent::Kind::up, through.back());
    return std::exchange(found, {});
  }

  static constexpr double spacing = 40;
  // KŮŇ runs diagonally from (1, 1) to (3, 3), AUTO is the start of AUTOBUS in the top row, and
  // PES is followed by a blank at (3, 4).
  const Puzzle fresh{{"AUTOBUS", "XKXXXXX", "XXŮXXXX", "XXXŇXXX", "PES XXX", "XXXXXXX"},
                     {{"AUTOBUS"}, {"AUTO"}, {"KŮŇ"}, {"PES"}}};
  Puzzle puzzle = fresh;
  Pen pen{30};
  NoFonts fonts;
  // Declared after fonts, which it uses, and before tf_res, which lives on its root.
  Stage stage{fonts};
  TextField& tf_res = stage.root().add<TextField>("tf_res", {}, {});
  Ref<> board;
  std::vector<std::string> found;
  std::string shown;
};

TEST_F(Dragging, TakesAWordEarlyOrAtTheRelease) {
  struct Case {
    const char* what;
    std::vector<Point> through;
    std::string early, atRelease;
  };
  // The early way looks at each cell along the run, so a jump from (1, 1) to (5, 5) still takes
  // KŮŇ at (3, 3). At the release the whole run counts, and there it is too long. The same rule
  // gives AUTO early and AUTOBUS at the release.
  const Case cases[] = {
      {"in one jump", {{1, 1}, {3, 3}}, "KŮŇ", "KŮŇ"},
      {"fast and too far", {{1, 1}, {5, 5}}, "KŮŇ", ""},
      {"crooked", {{1.2, 0.8}, {1.7, 1.2}, {2.6, 1.9}, {3.2, 2.4}, {3.3, 2.8}}, "KŮŇ", "KŮŇ"},
      {"fast, crooked and too far", {{0.8, 1.2}, {4.1, 4.6}}, "KŮŇ", ""},
      {"slipping into a neighbour's corner", {{1, 1}, {3, 3}, {3.6, 3.4}}, "KŮŇ", "KŮŇ"},
      {"off the line and back", {{1, 1}, {2, 2}, {4, 2}, {3, 3}}, "KŮŇ", "KŮŇ"},
      {"ending off the line", {{1, 1}, {3, 3}, {4, 3}}, "KŮŇ", ""},
      {"backwards", {{3, 3}, {1, 1}}, "", ""},
      {"past a blank", {{0, 4}, {5, 4}}, "PES", "PES"},
      {"from a blank", {{3, 4}, {0, 4}, {2, 4}}, "", ""},
      {"out of the board", {{0, 0}, {6, 0}, {1e9, 0}}, "AUTO", "AUTOBUS"},
  };
  for (const Case& each : cases) {
    build(true);
    EXPECT_EQ(joined(drag(each.through)), each.early) << each.what;
    build(false);
    EXPECT_EQ(joined(drag(each.through)), each.atRelease) << each.what;
  }
}

TEST_F(Dragging, AWordInsideALongerOneNeedsItsOwnDrag) {
  build(true);
  // The run passes AUTO first and the gesture ends there. With AUTO used up, the same drag reaches
  // AUTOBUS, and a third finds nothing.
  EXPECT_THAT(drag({{0, 0}, {6, 0}}), ElementsAre("AUTO"));
  EXPECT_EQ(shown, "") << "the rest of the gesture does nothing";
  EXPECT_THAT(drag({{0, 0}, {6, 0}}), ElementsAre("AUTOBUS"));
  EXPECT_THAT(drag({{0, 0}, {6, 0}}), IsEmpty());
  EXPECT_EQ(pen.currColor, 2);
}

TEST_F(Dragging, KeepsTheLastStraightRunInSightAndForgetsItAtTheRelease) {
  build(false);
  // From (2, 2), the cell (4, 3) is on no straight line, so the run up to (3, 3) stays in the
  // field.
  EXPECT_THAT(drag({{2, 2}, {3, 3}, {4, 3}}), IsEmpty());
  EXPECT_EQ(shown, "ŮŇ");
  EXPECT_EQ(tf_res.text(), "");
  EXPECT_THAT(drag({{1, 1}}), IsEmpty()) << "a tap has no end point, whatever was selected before";
}

}  // namespace
}  // namespace verbolina::search
