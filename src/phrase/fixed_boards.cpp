/*
 * Reads the boards that come with the game from their text files and keeps them for the whole run.
 * Each file is cut at its opening brackets, and each piece gives an id, perhaps a date, and a
 * board.
 */
#include "phrase/fixed_boards.h"

#include <stdexcept>

#include "common/text.h"

namespace verbolina {

std::string_view boardFile(std::string_view name);

namespace phrase {
namespace {

// `text` is what follows an opening bracket: "id date]" and the rows.
FixedBoard parseFixedBoard(const Grid& grid, const std::string& text) {
  const std::vector<std::string> pieces = split(text, ']');
  const std::vector<std::string> heading = split(pieces.at(0), ' ');
  const auto id = parseNumber(heading.at(0));
  const auto board = parseBoard(grid, pieces.at(1));
  // One bad board fails the whole load instead of being skipped, which would shift the places of
  // those after it.
  if (!id || !board) throw std::runtime_error("malformed board [" + text);
  return {static_cast<int>(*id), heading.size() > 1 ? heading[1] : "", *board};
}

std::vector<FixedBoard> load(std::string_view name, const Grid& grid) {
  std::vector<FixedBoard> boards;
  for (const std::string& text : split(joined(dataLines(boardFile(name)), "\n"), '['))
    boards.push_back(parseFixedBoard(grid, text));
  return boards;
}

}  // namespace

const std::vector<FixedBoard>& g4Boards() {
  // Loaded on the first call and then kept, so the reference stays good. If loading throws,
  // nothing is kept and the next call tries again.
  static const auto boards = load("boards/g4.txt", {7, 11, Connection::neighbours});
  return boards;
}

const std::vector<FixedBoard>& g12Boards() {
  static const auto boards = load("boards/g12.txt", {5, 5, Connection::neighbours});
  return boards;
}

}  // namespace phrase
}  // namespace verbolina
