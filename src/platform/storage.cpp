/*
 * Keeps each written text in `unstored` until the store accepts it, and reads look there first.
 * `write` goes through `retry`, which flushes at once or leaves that to the closing of the
 * outermost batch.
 */
#include "platform/storage.h"

namespace verbolina {

std::optional<std::string> Storage::read(const std::string& owner, const std::string& name) {
  Key key{owner, name};
  if (const auto kept = unstored.find(key); kept != unstored.end()) return kept->second;
  return load(key);
}

void Storage::write(const std::string& owner, const std::string& name, const std::string& text) {
  unstored[{owner, name}] = text;
  retry();
}

void Storage::retry() {
  due = true;
  if (openBatches == 0) flush();
}

void Storage::flush() {
  // A batch that closes without a write or `retry` finds nothing due, so refused texts are not
  // sent again.
  if (!std::exchange(due, false) || unstored.empty()) return;
  // All that failed before goes again with the new, so a batch that failed is still stored whole.
  refused = !store(unstored);
  if (refused)
    met.unwritable = true;
  else
    unstored.clear();
}

Storage::Trouble Storage::untold() {
  // One trouble a call: if both were met, the second waits for the next call.
  if (met.startedAfresh && !std::exchange(told.startedAfresh, true)) return Trouble::startedAfresh;
  if (met.unwritable && !std::exchange(told.unwritable, true)) return Trouble::unwritable;
  return Trouble::none;
}

Storage::Texts Storage::withUnstored(Texts stored) const {
  for (const auto& [key, text] : unstored) stored[key] = text;
  return stored;
}

}  // namespace verbolina
