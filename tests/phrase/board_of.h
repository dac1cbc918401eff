/*
 * Builds a Board for tests from one string, whose first row sets the number of columns; text that
 * parseBoard refuses throws at value().
 */
#pragma once

#include "common/text.h"
#include "phrase/board.h"

namespace verbolina::phrase {

// Rows are separated by slashes.
inline Board boardOf(std::string_view rows, Connection connection = Connection::neighbours) {
  const std::vector<std::string> lines = split(rows, '/');
  const Grid grid{static_cast<int>(split(lines[0], ' ').size()), static_cast<int>(lines.size()), connection};
  return parseBoard(grid, joined(lines, "\n")).value();
}

}  // namespace verbolina::phrase
