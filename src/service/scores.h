#pragma once

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "common/record.h"
#include "platform/sqlite/database.h"

// The boards as they are stored. Only a player's best of each day and of all time is kept, already in the
// order of rank, so reading a board costs the same however many scores have been sent.
namespace verbolina::scores {

// Counted from 1 January 1970.
using Day = std::int64_t;
constexpr Day allTime = std::numeric_limits<Day>::min();
constexpr int maxRows = 100;
// The app's totals, which grow with every game, stop at `maxNumber`, and a single game gives a few thousand
// points: a score above ten times that was never played. It would not show whole on a board, so a board takes
// none, and does not show one that an older server took.
constexpr std::int64_t maxScore = 10 * std::int64_t{maxNumber} - 1;

struct Board {
  std::int64_t game, mode;
};

struct Entry {
  std::string nick;
  std::int64_t score;
};

Day localDay(std::time_t moment);

void createTables(Database& database);
void add(Database& database, Board board, Day day, const Entry& entry);
// Highest first, and the earlier first on a tie.
std::vector<Entry> best(Database& database, Board board, Day day);

}  // namespace verbolina::scores
