#pragma once

#include "common/random.h"
#include "phrase/round.h"

namespace verbolina::g3 {

inline constexpr phrase::Grid grid{6, 6, phrase::Connection::neighbours};
inline constexpr int colorCount = 4;

// Coloured tiles that fall and are refilled. A tile's kind is its colour, from 0.
class Rules : public phrase::Round {
 public:
  Rules(const WordList& dictionary, Random& random, const phrase::Terms& terms);

  // The number of the word's tiles in the first tile's colour.
  int multiplier(const phrase::Path& path) const override;

  // "savedscore" is above 0 while a game waits, even one without points.
  Record::Entries saved() const;
  // Takes up the saved game; false, and no change, when there is no sound one.
  bool load(const Record& record);

  int comboR = 0;  // The highest multiplier so far.

 private:
  phrase::Aftermath afterWord(const phrase::Path& path) override;
  phrase::Tile draw();
  void deal();

  Random& random;
};

}  // namespace verbolina::g3
