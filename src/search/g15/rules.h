#pragma once

#include <array>
#include <optional>

#include "kit/score_hand_off.h"
#include "search/g15/topics.h"

namespace verbolina::g15 {

struct Mode {
  bool clock;
  bool levels;         // level L asks for L words, and each level has a clock of its own
  const char* record;  // of the saved games; null for a mode that saves none
};

inline constexpr std::array<Mode, 3> modes{{
    {.clock = true, .levels = false, .record = nullptr},
    {.clock = true, .levels = true, .record = "savinggame"},
    {.clock = false, .levels = false, .record = "savingrelax"},
}};

struct Difficulty {
  int hints, skips;
  bool helpers;  // whether the buttons that shuffle, hint and skip are there at all
};

inline constexpr std::array<Difficulty, 3> difficulties{{{8, 3, true}, {5, 1, true}, {10, 3, false}}};

inline constexpr int startSeconds = 120;
inline constexpr int wordPoints = 25, skipCost = 15, hintCost = 5, shuffleCost = 1;

// What a saved game keeps.
struct Progress {
  int score;
  int uroven;  // the level to play, or the words done in a mode without levels
  int hints, skips;
  int handed;  // the points of this game that the lifetime total already has
};

struct Rules {
  Rules(const Mode& mode, const Difficulty& difficulty, Random& random)
      : mode(mode), difficulty(difficulty), deck(random) {}

  Progress progress() const {
    return {score, mode.levels ? level : found, maxHints, skips, handOff.handed()};
  }
  void resume(const Progress& saved);

  void deal();
  // The number of the level, or of the word in a mode without levels.
  int stage() const { return mode.levels ? level : found + 1; }
  void payShuffle() { gain(-shuffleCost); }
  // The slot, from 0, whose letter the hint reveals; nothing, at no cost, when all of them show theirs.
  std::optional<int> useHint();
  void skip();
  // Gives the word's points.
  int solve();

  // A second off the clock; true when the time is up.
  bool countdown() { return --limit == 0; }
  bool levelDone() const { return mode.levels && target == 0; }
  void nextLevel() { target = ++level; }
  // The next level's clock starts full.
  void levelReady() { limit = startSeconds; }
  bool earnsBonus() const { return limit > 1; }
  // Turns a little of the time left into points, and says whether there is more.
  bool countBonus();

  const Mode& mode;
  const Difficulty& difficulty;
  TopicDeck deck;
  int score = 0;
  int found = 0;  // solved or skipped
  int limit = startSeconds;
  int level = 1, target = 1;
  int maxHints = difficulty.hints, skips = difficulty.skips;
  // What of this game the lifetime total has: nothing of a new one, what the save says of a continued one.
  ScoreHandOff handOff;

  std::string guessing_word;
  int currentHint = 0;
  int bonus = 0;
  bool allow = false;  // the word is not solved yet

 private:
  void gain(int points);
  void finishWord(int points);
};

}  // namespace verbolina::g15
