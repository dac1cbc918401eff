#pragma once

#include "common/random.h"
#include "phrase/round.h"

namespace verbolina::g1 {

inline constexpr int wordsPerRing = 5;
inline constexpr int spareRings = 3;

// Seven letters in a ring, any of which connects to any other.
class Rules : public phrase::Round {
 public:
  // With `winsTime`, a word adds a second for each letter beyond two.
  Rules(const WordList& dictionary, Random& random, const phrase::Terms& terms, bool winsTime);

  int multiplier(const phrase::Path& path) const override;
  // Spends a spare ring; false when none is left.
  bool changeRing();

  // The keys of a mode's saved game. One without points counts as none.
  Record::Entries saved(int mode) const;
  static Record::Entries unsaved(int mode);
  // Takes up the mode's saved game; false, and no change, when there is no sound one.
  bool load(const Record& record, int mode);

  int wordslimit = wordsPerRing;  // Words until the next ring.
  int ringsLeft = spareRings;

 private:
  phrase::Aftermath afterWord(const phrase::Path& path) override;
  void deal();

  Random& random;
  bool winsTime;
};

}  // namespace verbolina::g1
