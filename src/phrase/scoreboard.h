#pragma once

#include "phrase/round.h"
#include "ui/chrome.h"

namespace verbolina::phrase {

// The colour of a trail, and of its word.
Color colorOf(Verdict verdict, Color otherwise);

// What stands above the board: the limit, the score, and the word being formed with its value. All of it is
// made of children of `parent`, and ends at y 168.
class Scoreboard {
 public:
  Scoreboard(Clip& parent, const Round& round, const std::string& limitName);

  void showRound();
  void showWord(const Path& path);
  // These three show only while no word does.
  void hint(const std::string& text, Color color = palette::quietText);
  void praise(const Scored& scored);
  void refuse(Verdict verdict);
  // Shows another text in the word's place until it is called with none.
  void cover(std::string text);

  void setLimitCaption(const std::string& text) { tf_unit->setText(text); }

 private:
  void addLimit(Clip& parent, const std::string& name);
  void addWell(Clip& parent);

  const Round& round;
  Path word;
  std::string covering;
  Box* well;
  TextField *tf_limit, *tf_unit, *tf_found, *tf_score, *tf_word, *tf_double, *tf_total, *tf_hint;
};

}  // namespace verbolina::phrase
