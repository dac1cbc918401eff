/*
 * Reads and writes one game's progress under keys that end in the difficulty's number, so the
 * difficulties share a mode's record without overwriting each other. Without a record, writing
 * does nothing and load gives nothing.
 */
#include "search/g15/save_slot.h"

namespace verbolina::g15 {

SaveSlot::SaveSlot(const Module& module, const Mode& mode, int diff) : diff(diff) {
  for (const Mode& each : modes) {
    if (!each.record) continue;
    module.openRecord(each.record)
        .defaults(
            {{"score1", 0}, {"score2", 0}, {"score3", 0}, {"uroven1", 1}, {"uroven2", 1}, {"uroven3", 1}});
  }
  if (mode.record) record.emplace(module.openRecord(mode.record));
}

std::optional<Progress> SaveSlot::load() const {
  if (!record) return std::nullopt;
  const Record& slots = *record;
  const Difficulty& most = difficulties[diff - 1];
  // The lower bound of 1 makes a score of 0, the default, count as no saved game.
  const auto score = slots[key("score")].number(1);
  const auto uroven = slots[key("uroven")].number(1);
  // Hints and skips only go down from what the difficulty grants, so a larger number marks a
  // damaged save.
  const auto hints = slots[key("hintUsed")].number(0, most.hints);
  const auto skips = slots[key("skips")].number(0, most.skips);
  if (!score || !uroven || !hints || !skips) return std::nullopt;
  // A save older than this key was handed when its game ended.
  const int handed = slots[key("handed")].number(0).value_or(*score);
  return Progress{*score, *uroven, *hints, *skips, handed};
}

void SaveSlot::save(const Progress& progress) {
  if (!record) return;
  record->set({{key("score"), progress.score},
               {key("uroven"), progress.uroven},
               {key("hintUsed"), progress.hints},
               {key("skips"), progress.skips},
               {key("handed"), progress.handed}});
}

void SaveSlot::keepHanded(int points) {
  if (record) record->set(key("handed"), points);
}

// The score of 0 is enough to make load return nothing, so the old hints, skips and handed points
// can stay behind.
void SaveSlot::erase() {
  if (record) record->set({{key("score"), 0}, {key("uroven"), 1}});
}

}  // namespace verbolina::g15
