#pragma once

#include "phrase/solver.h"
#include "player/player.h"

namespace verbolina {

// Drags a word that the board on the screen offers, and stops while its tiles are moving.
inline void dragWord(Player& player, const phrase::Grid& grid) {
  const auto tile = [](int cell) { return numbered("game.board.L", cell + 1); };
  phrase::Board board(grid);
  for (int cell = 0; cell < grid.cells(); ++cell)
    board.tiles[cell].letter = player.text(tile(cell) + ".tf_letter");
  const phrase::Solutions words = findWords(board, {player.words()}, 1);
  std::vector<Point> through;
  for (const int cell : words.begin()->second) through.push_back(player.clip(tile(cell)).box.centre());
  player.drag(through);
  player.wait(100);
}

}  // namespace verbolina
