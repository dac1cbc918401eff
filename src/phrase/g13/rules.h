#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace verbolina::g13 {

inline constexpr int maxLevels = 8;
inline constexpr int roundSeconds = 240;
inline constexpr int hitPoints = 2, lifePoints = 100;
inline constexpr int missPoints = 1, missSeconds = 5;

// In the order of the keyboard. Any other character of a saying is shown from the start.
inline constexpr std::array<std::string_view, 37> charkeys{
    "Ě", "Š", "Č", "Ř", "Ž", "Ý", "Á", "Í", "É", "Ú", "Ů",  //
    "Q", "W", "E", "R", "T", "Z", "U", "I", "O", "P",       //
    "A", "S", "D", "F", "G", "H", "J", "K", "L",            //
    "Y", "X", "C", "V", "B", "N", "M"};

bool hasKey(std::string_view letter);

// Lines for whoever edits the table: sayings that repeat or that the keys cannot spell, and odd characters
// in the last one.
std::vector<std::string> checkTable(const std::vector<std::string>& table);

enum class Phase { guessing, roundWon, gameWon, outOfTime, outOfLives };
enum class Guess { ignored, hit, miss };

struct Rules {
  void startRound(std::string_view saying);
  Guess writeChar(const std::string& letter);
  // One second passes.
  void countdown() { spend(1); }

  int levelScore() const { return (current + 1) * 50; }
  // What revealing the saying adds now, besides the hit, and what the lives add after the last round.
  int roundBonus() const { return levelScore() + limit; }
  int livesBonus() const { return lives * lifePoints; }
  bool completed() const { return phase != Phase::guessing; }

  int current = 0;  // the round, from 0
  int lives = 10;
  int score = 0;

  int limit = roundSeconds;
  Phase phase = Phase::guessing;
  std::set<std::string> used, hidden;

 private:
  void hit();
  void miss();
  void spend(int seconds);
};

}  // namespace verbolina::g13
