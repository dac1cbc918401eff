#pragma once

#include "common/module.h"
#include "search/g15/rules.h"

namespace verbolina::g15 {

// The saved game of one mode at one difficulty. In a mode that saves none it stays empty.
class SaveSlot {
 public:
  // Also gives the records of all modes their defaults.
  SaveSlot(const Module& module, const Mode& mode, int diff);

  // Nothing for a game without points, or a damaged one.
  std::optional<Progress> load() const;
  void save(const Progress& progress);
  // Once the game has ended, the save remembers how much of it the lifetime total has.
  void keepHanded(int points);
  void erase();

 private:
  std::string key(std::string_view name) const { return numbered(name, diff); }

  std::optional<Record> record;
  int diff;
};

}  // namespace verbolina::g15
