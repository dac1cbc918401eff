#pragma once

#include "ui/tile.h"

namespace verbolina::g13 {

// One character of a saying. Its `bc` has state 1 in play and 2 once the round is over.
class Letter : public Tile {
 public:
  // Until it is revealed, a letter that has a key is a blank of the colour given.
  Letter(Rect box, std::string character, Color blank);

  // Draws the tile narrower on either side.
  void trim(double left, double right);
  void reveal();
  // Shows the letter, in a colour that tells whether the player had found it.
  void finish(bool won);

  const std::string character;
};

// A saying as lines of tiles.
class SayingTiles : public Clip {
 public:
  SayingTiles(std::string_view saying, Color blank);

  // Into the middle of `room`, smaller if need be but never larger.
  void fit(Rect room);
  // Gives the tiles that show this letter now.
  std::vector<Letter*> reveal(std::string_view letter);
  void showJokeComplete(bool won);

 private:
  std::vector<Letter*> all;
};

}  // namespace verbolina::g13
