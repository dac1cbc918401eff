/*
 * Scores a game of guessing sayings and decides when a round or the game ends. startRound collects
 * the letters to find, then writeChar takes guesses and countdown takes seconds until the phase
 * leaves guessing. Score, lives and the round number carry over, so the caller advances current
 * before the next startRound.
 */
#include "phrase/g13/rules.h"

#include <algorithm>

#include "common/text.h"

namespace verbolina::g13 {

bool hasKey(std::string_view letter) {
  return std::find(charkeys.begin(), charkeys.end(), letter) != charkeys.end();
}

std::vector<std::string> checkTable(const std::vector<std::string>& table) {
  constexpr std::string_view keyless[] = {"ď", "ť", "ň", "Ď", "Ť", "Ň"};
  constexpr std::string_view marks = " 0123456789;:,!?.–'-/’‘";
  std::vector<std::string> lines;
  std::set<std::string_view> seen;
  for (const std::string& saying : table) {
    if (!seen.insert(saying).second) lines.push_back("repeated saying: " + saying);
    const auto holds = [&saying](std::string_view letter) { return saying.find(letter) != saying.npos; };
    if (std::any_of(std::begin(keyless), std::end(keyless), holds))
      lines.push_back("letter without a key in: " + saying);
  }
  // Only the last line is searched for odd characters, and back() needs a table that is not empty.
  for (const std::string& character : lettersOf(upper(table.back())))
    if (!hasKey(character) && marks.find(character) == marks.npos)
      lines.push_back("odd character: " + character);
  return lines;
}

void Rules::startRound(std::string_view saying) {
  limit = roundSeconds;
  phase = Phase::guessing;
  used.clear();
  hidden.clear();
  for (const std::string& letter : lettersOf(upper(saying)))
    if (hasKey(letter)) hidden.insert(letter);
}

Guess Rules::writeChar(const std::string& letter) {
  // A repeated letter costs nothing, and once the round is over a letter is not even recorded as
  // used.
  if (completed() || !used.insert(letter).second) return Guess::ignored;
  const bool occurs = hidden.erase(letter) > 0;
  occurs ? hit() : miss();
  return occurs ? Guess::hit : Guess::miss;
}

void Rules::hit() {
  score += hitPoints;
  if (!hidden.empty()) return;
  // Finishing the third round with 100 seconds left adds 150 + 100 here, on top of the 2 for the
  // hit.
  score += roundBonus();
  phase = current + 1 < maxLevels ? Phase::roundWon : Phase::gameWon;
  if (phase == Phase::gameWon) score += livesBonus();
}

void Rules::miss() {
  score = std::max(score - missPoints, 0);
  if (--lives == 0) phase = Phase::outOfLives;
  // Comes after the check of lives, so a last miss with 5 seconds or fewer left ends as outOfTime.
  spend(missSeconds);
}

void Rules::spend(int seconds) {
  limit = std::max(limit - seconds, 0);
  if (limit == 0) phase = Phase::outOfTime;
}

}  // namespace verbolina::g13
