#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/text.h"
#include "player/player.h"

namespace verbolina {
namespace {

// The columns and rows of letters that a game's board has in play; 0 where its picture cannot show them all,
// as a column of cards shows only its top card's letter.
struct Shape {
  int columns, rows;
  double below = 0;  // letters nearer than this to the picture's top are not on the board
  int letters = 0;   // all of them, where a board has cells without a letter at its start; 0 uncounted

  bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
  return out << shape.columns << " × " << shape.rows << ", " << shape.letters << " letters";
}

// Places that lie within a few units of each other, as a tile's letter shifts when it is marked, count once.
int places(std::vector<double> coordinates) {
  std::sort(coordinates.begin(), coordinates.end());
  int count = 0;
  for (std::size_t i = 0; i < coordinates.size(); ++i)
    count += i == 0 || coordinates[i] - coordinates[i - 1] > 10;
  return count;
}

// Of the letters in the picture now shown, counting the places of their middles.
Shape lettersIn(const std::vector<ClipInfo>& clips, const Shape& expected) {
  const auto picture =
      std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip.matches("picture"); });
  std::vector<double> columns, rows;
  for (const ClipInfo& clip : clips) {
    if (clip.path.find(".picture.") == std::string::npos || !clip.text || letterCount(*clip.text) != 1)
      continue;
    if (upper(*clip.text) != *clip.text || std::isdigit(static_cast<unsigned char>(clip.text->front())))
      continue;
    const Point middle = clip.box.centre();
    if (middle.y - picture->box.y < expected.below) continue;
    columns.push_back(middle.x);
    rows.push_back(middle.y);
  }
  return {expected.columns ? places(columns) : 0, expected.rows ? places(rows) : 0, expected.below,
          expected.letters ? static_cast<int>(columns.size()) : 0};
}

// The game whose page is shown, by the title in its tiles.
int shownGame(Player& player) {
  std::string title;
  for (const ClipInfo& letter : player.all("letter"))
    if (letter.path.find("btnScreens.title.") != std::string::npos) title += *letter.text;
  for (int number = 1; number <= std::ssize(catalog); ++number) {
    std::string spelt = gameInfo(number).title;
    std::erase(spelt, ' ');
    if (spelt == title) return number;
  }
  ADD_FAILURE() << "no game is called " << title;
  return 0;
}

TEST(Carousel, EachGameHasAPageWithItsBoard) {
  // KLEC begins with three empty cells.
  const std::map<int, Shape> boards{{2, {6, 0}},  {3, {6, 6}},      {4, {7, 11}},         {5, {6, 7}},
                                    {7, {9, 13}}, {8, {8, 0}},      {10, {7, 11, 0, 74}}, {11, {5, 5}},
                                    {12, {5, 5}}, {14, {5, 5, 40}}, {16, {9, 11}}};
  Player player;
  player.tap("btnScreens");
  std::set<int> shown;
  for (std::size_t page = 0; page < catalog.size(); ++page) {
    const int module = shownGame(player);
    EXPECT_TRUE(shown.insert(module).second) << numbered("g", module) << " has two pages";
    if (const auto board = boards.find(module); board != boards.end()) {
      EXPECT_EQ(lettersIn(player.app().clips(), board->second), board->second) << numbered("g", module);
    }
    player.tap("btnNext");
  }
  EXPECT_EQ(shown.size(), catalog.size());
}

}  // namespace
}  // namespace verbolina
