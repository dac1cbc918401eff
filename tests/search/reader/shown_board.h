#pragma once

#include "player/player.h"

namespace verbolina::search {

// The centres of a run's cells on the stage, from its first letter to its last.
using Path = std::vector<Point>;

// A word search as the player sees it at one moment.
class ShownBoard {
 public:
  explicit ShownBoard(Player& player);

  // Every straight run that spells the word.
  std::vector<Path> runs(const std::string& word) const;
  // The first of them; throws when there is none.
  Path run(const std::string& word) const { return runs(word).at(0); }
  // Drags over each word that can be read. The short ones go first, since they may lie in longer ones.
  void take(std::vector<std::string> wanted) const;

  int columns = 0, rows = 0;
  // The list above the board, in the games that have one.
  std::vector<std::string> words;

 private:
  struct Cell {
    Point centre;
    std::string letter;
  };

  Path read(const std::vector<std::string>& letters, int x, int y, int dx, int dy) const;

  Player& player;
  std::vector<Cell> cells;  // column by column
};

}  // namespace verbolina::search
