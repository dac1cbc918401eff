#pragma once

#include "phrase/round.h"

namespace verbolina::g12 {

inline constexpr int boardCount = 30;
inline constexpr int secondsPerBoard = 180;

// Three minutes on a numbered board whose tiles stay.
class Rules : public phrase::Round {
 public:
  Rules(const WordList& dictionary, int number);

  // Whether there is a game to keep: with no word found, a fresh board serves the player better.
  bool underWay() const;

  // The board's four keys, for this game and for none.
  Record::Entries saved() const;
  static Record::Entries unsaved(int number);
  // Takes up the board's saved game; false when there is no sound one.
  bool load(const Record& record);

 private:
  int number;
};

}  // namespace verbolina::g12
