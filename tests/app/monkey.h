#pragma once

#include "player/player.h"

namespace verbolina {

// The real dictionary to a solver, which walks it letter by letter, but it takes any whole word of three
// letters or more. With it random touches score, clear boards and win levels.
class LenientWords : public WordList {
 public:
  std::optional<Prefix> follow(Prefix prefix, std::string_view letters) const override;
  bool isWord(Prefix prefix) const override;
};

// Does at random whatever a player can, and keeps returning to one game.
class Monkey {
 public:
  Monkey(Player& player, int module, std::uint64_t seed) : player(player), module(module), random(seed) {}

  void act();
  // Fills the game's records and the profile with wrong types and wild values.
  void spoilRecords();

 private:
  Point anywhere();
  // Mostly within a clip that takes touches.
  Point target();
  void tapSeveral();
  void drag();
  void wait();
  void useKeys();
  void returnToGame();

  Player& player;
  int module;
  Random random;
};

// By Back and the exit dialog alone; says whether that led to the plain menu.
bool goHome(Player& player);

}  // namespace verbolina
