#pragma once

#include <gmock/gmock.h>

#include "phrase/solver.h"
#include "player/player.h"

namespace verbolina::phrase {

// A player of one of the games in which words are dragged. Knows the board only from the screen.
class WordGame : public testing::Test {
 protected:
  WordGame(int number, const Grid& grid, Settings settings = {})
      : player({.settings = std::move(settings)}), board(grid), centres(grid.cells()) {
    player.open(number);
  }

  // Reads `board`. A tile's kind is the state of its colour or of its bonus.
  const Board& look() {
    constexpr std::string_view prefix = "game.board.L";
    board.tiles.assign(board.cells(), {});
    for (const ClipInfo& clip : player.app().clips()) {
      const auto at = clip.path.find(prefix);
      if (at == std::string::npos) continue;
      const int number = std::stoi(clip.path.substr(at + prefix.size()));
      if (clip.matches(numbered("L", number))) centres[number - 1] = clip.box.centre();
      if (clip.matches("tf_letter")) board.tiles[number - 1].letter = *clip.text;
      if (clip.matches("bc") || clip.matches("combo")) board.tiles[number - 1].kind = clip.state;
    }
    return board;
  }

  // The longest of the first few words that the solver finds.
  std::optional<Path> findWord(int among = 12) {
    std::optional<Path> longest;
    for (const auto& [word, path] : findWords(look(), referee, among))
      if (!longest || path.size() > longest->size()) longest = path;
    return longest;
  }

  // Leaves the finger on the last tile.
  void trace(const Path& path) {
    player.driver().down(centres[path.front()]);
    for (const int cell : path) player.driver().move(centres[cell]);
  }

  // Drags a word and waits for the tiles to come to rest.
  void play(const Path& path, const char* shot = nullptr) {
    if (shot) player.wait(1500);  // Until the last word's effects are gone.
    trace(path);
    if (shot) player.shot(shot);
    player.driver().up();
    referee.used.insert(board.wordOf(path));
    player.wait(250);
  }

  Path playWord(const char* shot = nullptr) {
    const Path path = findWord(shot ? 60 : 12).value();
    play(path, shot);
    return path;
  }

  void shot(const std::string& name) {
    player.wait(250);
    player.shot(name);
  }

  int score() { return player.number("tf_score"); }

  // How far apart two buttons are, so that a finger meant for one misses the other.
  double gapBetween(std::string_view one, std::string_view other) {
    const Rect a = player.clip(one).box, b = player.clip(other).box;
    return std::hypot(std::max({0.0, b.x - a.right(), a.x - b.right()}),
                      std::max({0.0, b.y - a.bottom(), a.y - b.bottom()}));
  }

  Player player;
  Referee referee{player.words()};
  Board board;
  std::vector<Point> centres;
};

}  // namespace verbolina::phrase
