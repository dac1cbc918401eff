/*
 * Keeps the tiles of a board and the rules of its cells: which may follow one another, what a path
 * spells and is worth, and how tiles fall when a word is taken away. The text form written by
 * boardText is read back by parseBoard, which gives up on the first wrong size or tile.
 */
#include "phrase/board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/text.h"

namespace verbolina::phrase {
namespace {

std::string tileText(const Tile& tile) {
  if (tile.letter.empty()) return ".";
  return tile.kind == 0 ? tile.letter : tile.letter + std::to_string(tile.kind);
}

std::optional<Tile> parseTile(std::string_view text) {
  if (text == ".") return Tile{};
  const bool hasKind = text.back() >= '0' && text.back() <= '9';
  // The flag counts as 1 in the subtraction: "K2" gives the letter "K" and kind 2, plain "K" kind
  // 0.
  const Tile tile{Letter(text.substr(0, text.size() - hasKind)), hasKind ? text.back() - '0' : 0};
  if (!isLetter(tile.letter)) return std::nullopt;
  return tile;
}

}  // namespace

// A cell never connects to itself, as both distances are then 0. On a 5 by 5 grid, cells 0 and 6
// are one column and one row apart: neighbours, since the larger distance is 1, but not straight,
// since the sum is 2.
bool Grid::connects(int from, int to) const {
  const int across = std::abs(columnOf(from) - columnOf(to));
  const int down = std::abs(rowOf(from) - rowOf(to));
  if (connection == Connection::neighbours) return std::max(across, down) == 1;
  if (connection == Connection::straight) return across + down == 1;
  return from != to;
}

bool Board::hasTile(int cell) const { return cell >= 0 && cell < cells() && !tiles[cell].letter.empty(); }

std::string Board::wordOf(const Path& path) const {
  std::string word;
  for (const int cell : path) word += tiles[cell].letter;
  return word;
}

int Board::valueOf(const Path& path) const {
  int sum = 0;
  for (const int cell : path) sum += getPointsen(tiles[cell].letter);
  // Letters worth 1, 2 and 3 make 6 times 3, or 18; an empty path is worth 0.
  return sum * static_cast<int>(path.size());
}

std::vector<Fall> Board::remove(const Path& path, const TileSource& refill) {
  for (const int cell : path) tiles[cell] = {};
  std::vector<Fall> falls;
  for (int column = 0; column < columns; ++column) {
    // The lowest row still to be filled. In column 0 with three rows, taking row 1 leaves the tile
    // of row 2 in place, brings that of row 0 down to row 1 and, with a refill, puts a new one
    // from row -1 into row 0.
    int landing = rows - 1;
    const auto land = [&](Tile tile, int fromRow) {
      // A tile that is already where it lands is put back without being listed.
      if (fromRow != landing) falls.push_back({cellAt(column, landing), fromRow});
      tiles[cellAt(column, landing--)] = std::move(tile);
    };
    for (int row = rows - 1; row >= 0; --row)
      if (const int cell = cellAt(column, row); hasTile(cell)) land(std::exchange(tiles[cell], {}), row);
    // New tiles start one above the other, at rows -1, -2 and so on. Without a refill the holes
    // stay on top.
    for (int row = -1; refill && landing >= 0; --row) land(refill(), row);
  }
  return falls;
}

std::string boardText(const Board& board) {
  std::vector<std::string> lines;
  for (int row = 0; row < board.rows; ++row) {
    std::vector<std::string> line;
    for (int column = 0; column < board.columns; ++column)
      line.push_back(tileText(board.tiles[board.cellAt(column, row)]));
    lines.push_back(joined(line, " "));
  }
  return joined(lines, "\n");
}

std::optional<Board> parseBoard(const Grid& grid, std::string_view text) {
  const std::vector<std::string> lines = split(text, '\n');
  if (std::ssize(lines) != grid.rows) return std::nullopt;
  Board board(grid);
  for (int row = 0; row < grid.rows; ++row) {
    const std::vector<std::string> line = split(lines[row], ' ');
    if (std::ssize(line) != grid.columns) return std::nullopt;
    for (int column = 0; column < grid.columns; ++column) {
      const std::optional<Tile> tile = parseTile(line[column]);
      if (!tile) return std::nullopt;
      board.tiles[grid.cellAt(column, row)] = *tile;
    }
  }
  return board;
}

}  // namespace verbolina::phrase
