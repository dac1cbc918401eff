#pragma once

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "platform/sqlite/database.h"

// The boards as they are stored. Only a player's best of each day and of all time is kept, already in the
// order of rank, so reading a board costs the same however many scores have been sent.
namespace verbolina::scores {

// Counted from 1 January 1970.
using Day = std::int64_t;
constexpr Day allTime = std::numeric_limits<Day>::min();
constexpr int maxRows = 100;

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
