#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/letters.h"

namespace verbolina::phrase {

struct Tile {
  Letter letter;  // Empty in a hole.
  int kind = 0;   // A colour or a bonus, from 0 to 9; its meaning is the game's.

  bool operator==(const Tile&) const = default;
};

// Which tiles may follow one another in a word.
enum class Connection {
  ring,        // Any two.
  neighbours,  // Those that share a side or a corner.
  straight,    // Those that share a side, along one row or one column.
};

// Cells are numbered column by column, each from the top. A ring is a single row.
struct Grid {
  int columns;
  int rows;
  Connection connection;

  int cells() const { return columns * rows; }
  int cellAt(int column, int row) const { return column * rows + row; }
  int columnOf(int cell) const { return cell / rows; }
  int rowOf(int cell) const { return cell % rows; }

  // Whether a word may begin with these two cells.
  bool connects(int from, int to) const;

  bool operator==(const Grid&) const = default;
};

// The cells of a word, in the order of its letters.
using Path = std::vector<int>;

using TileSource = std::function<Tile()>;

// The tile now in `cell` came down its column from `fromRow`. A new tile starts above the board, at a row
// below 0.
struct Fall {
  int cell;
  int fromRow;

  bool operator==(const Fall&) const = default;
};

struct Board : Grid {
  // All holes.
  explicit Board(const Grid& grid) : Grid(grid), tiles(grid.cells()) {}

  // False for a hole, and for a number that is no cell.
  bool hasTile(int cell) const;

  // In capitals.
  std::string wordOf(const Path& path) const;
  // The sum of the letters' values times their number; the game adds its multiplier.
  int valueOf(const Path& path) const;

  // Takes these tiles away and lets the rest fall; `refill`, if given, drops new ones into the holes on top.
  // Each column's falls are listed from the bottom up, so none lands on a tile that has yet to move.
  std::vector<Fall> remove(const Path& path, const TileSource& refill = {});

  bool operator==(const Board&) const = default;

  std::vector<Tile> tiles;  // One for each cell.
};

// A board as it looks, a row to a line: "K" is a tile, "K2" one of kind 2, "." a hole.
std::string boardText(const Board& board);
// Nothing unless the text fills exactly this grid with such tiles.
std::optional<Board> parseBoard(const Grid& grid, std::string_view text);

}  // namespace verbolina::phrase
