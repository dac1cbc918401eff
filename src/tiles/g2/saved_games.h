#pragma once

#include "common/record.h"
#include "tiles/g2/rules.h"

namespace verbolina::g2 {

// The slots of the saved games, each six lists of letters and a score.
class SavedGames {
 public:
  explicit SavedGames(Record stored);

  // Nothing for an empty or a damaged slot.
  std::optional<Position> load(const Mode& mode) const;
  void saveGame(const Mode& mode, const Position& position);
  void clear(const Mode& mode);
  // True once after each save.
  bool takeFreshSave();

 private:
  Record record;
};

}  // namespace verbolina::g2
