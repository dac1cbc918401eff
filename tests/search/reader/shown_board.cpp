/*
 * Reads the letters on the screen into a grid, finds words in it and drags over them. The
 * constructor takes the snapshot that every later search uses; nothing refreshes it.
 */
#include "search/reader/shown_board.h"

#include <algorithm>

#include "common/text.h"

namespace verbolina::search {

ShownBoard::ShownBoard(Player& player) : player(player) {
  for (const ClipInfo& clip : player.app().clips()) {
    if (clip.matches("cell")) cells.push_back({clip.box.centre()});
    // A letter belongs to the cell last seen, so each cell's clip must come before its letter's.
    if (clip.matches("cell.letter")) cells.back().letter = *clip.text;
    if (clip.matches("list.word")) words.push_back(*clip.text);
  }
  for (const Cell& cell : cells) {
    rows += cell.centre.x == cells[0].centre.x;
    columns += cell.centre.y == cells[0].centre.y;
  }
}

Path ShownBoard::read(const std::vector<std::string>& letters, int x, int y, int dx, int dy) const {
  Path path;
  for (const std::string& letter : letters) {
    // Cells lie column by column: with 13 rows, column 2 and row 3 is cells[29]. The bounds are
    // tested before the index is used.
    if (x < 0 || x >= columns || y < 0 || y >= rows || cells[x * rows + y].letter != letter) return {};
    path.push_back(cells[x * rows + y].centre);
    x += dx;
    y += dy;
  }
  return path;
}

std::vector<Path> ShownBoard::runs(const std::string& word) const {
  const std::vector<std::string> letters = lettersOf(word);
  std::vector<Path> paths;
  for (int cell = 0; cell < columns * rows; ++cell) {
    // Each number encodes a step: 5 gives dx 1, dy 0. The missing 4 would be no step at all.
    for (const int direction : {0, 1, 2, 3, 5, 6, 7, 8}) {
      Path path = read(letters, cell / rows, cell % rows, direction % 3 - 1, direction / 3 - 1);
      if (!path.empty()) paths.push_back(std::move(path));
    }
  }
  return paths;
}

void ShownBoard::take(std::vector<std::string> wanted) const {
  std::ranges::stable_sort(wanted, {}, letterCount);
  for (const std::string& word : wanted)
    if (const auto paths = runs(word); !paths.empty()) player.drag({paths[0].front(), paths[0].back()});
}

}  // namespace verbolina::search
