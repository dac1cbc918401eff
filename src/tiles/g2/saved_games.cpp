/*
 * Keeps one game for each slot in a Record, as six letter lists and a score under keys made from
 * the slot number. entriesOf() and read() are the two directions of that format and must change
 * together. The constructor repairs the slots with them before load() is used.
 */
#include "tiles/g2/saved_games.h"

#include <algorithm>

namespace verbolina::g2 {
namespace {

constexpr int firstSlot = 10, lastSlot = 16;

// Slot 10, column 0 gives "g10_a".
std::string columnKey(int slot, int column) { return "g" + std::to_string(slot) + "_" + "abcdef"[column]; }
std::string scoreKey(int slot) { return "score" + std::to_string(slot); }

// A column is stored top block first.
std::vector<Letter> reversed(const std::vector<Letter>& letters) {
  return {letters.rbegin(), letters.rend()};
}

// An empty Position gives six empty lists and a score of 0, which is how the constructor empties a
// slot.
Record::Entries entriesOf(int slot, const Position& position) {
  Record::Entries entries;
  for (int column = 0; column < columnCount; ++column)
    entries.emplace_back(columnKey(slot, column), Value::listOf(reversed(position.letters[column])));
  entries.emplace_back(scoreKey(slot), position.score);
  return entries;
}

std::optional<Position> read(const Record& record, int slot) {
  // A score of 0 passes here, so an emptied slot counts as intact and is not rewritten at the next
  // start.
  const auto score = record[scoreKey(slot)].number();
  if (!score) return std::nullopt;
  Position position{.score = *score};
  for (int column = 0; column < columnCount; ++column) {
    const auto letters = record[columnKey(slot, column)].texts();
    // A column higher than columnHeight would already be over the top line, so it makes the whole
    // slot unreadable.
    if (!letters || letters->size() > columnHeight ||
        !std::all_of(letters->begin(), letters->end(), isLetter))
      return std::nullopt;
    position.letters[column] = reversed(*letters);
  }
  return position;
}

}  // namespace

SavedGames::SavedGames(Record stored) : record(std::move(stored)) {
  // A damaged slot is emptied as a whole: mending one key would make a different game of it.
  Record::Entries emptied;
  for (int slot = firstSlot; slot <= lastSlot; ++slot)
    if (!read(record, slot))
      for (const auto& entry : entriesOf(slot, {})) emptied.push_back(entry);
  if (!emptied.empty()) record.set(emptied);
}

std::optional<Position> SavedGames::load(const Mode& mode) const {
  // A score of 0 marks the slot as empty, whatever its columns hold; clear() relies on this and
  // leaves the letters in place.
  if (mode.slot == 0 || record.number(scoreKey(mode.slot)) == 0) return std::nullopt;
  return read(record, mode.slot);
}

// The mode must have a slot, as 0 is not checked here.
void SavedGames::saveGame(const Mode& mode, const Position& position) {
  Record::Entries entries = entriesOf(mode.slot, position);
  // Set together with the game, and taken back by takeFreshSave().
  entries.emplace_back("freshSave", 1);
  record.set(entries);
}

void SavedGames::clear(const Mode& mode) {
  if (mode.slot != 0) record.set(scoreKey(mode.slot), 0);
}

bool SavedGames::takeFreshSave() {
  if (record.number("freshSave") != 1) return false;
  record.set("freshSave", 0);
  return true;
}

}  // namespace verbolina::g2
