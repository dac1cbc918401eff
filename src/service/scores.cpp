/*
 * Stores and ranks scores in one table, where a row is a player's best for one game, mode and
 * period. The period is a day number or allTime, so add writes up to two rows for a score and best
 * reads either kind of board with the same query.
 */
#include "service/scores.h"

#include <chrono>

#include "common/text.h"

namespace verbolina::scores {

// Counts calendar days of the local time zone, so the number steps at local midnight: 00:30 on 2
// January 1970 gives 1.
Day localDay(std::time_t moment) {
  using namespace std::chrono;
  std::tm local{};
  localtime_r(&moment, &local);
  const sys_days date = year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
  return date.time_since_epoch().count();
}

void createTables(Database& database) {
  database.run(R"(
    CREATE TABLE IF NOT EXISTS bests (
      arrival INTEGER PRIMARY KEY, game INTEGER, mode INTEGER, day INTEGER, player TEXT, nick TEXT, score INTEGER,
      UNIQUE (game, mode, day, player)))");
  database.run("CREATE INDEX IF NOT EXISTS ranks ON bests (game, mode, day, score DESC, arrival)");
}

// A better score replaces the player's row, and so takes the latest `arrival`.
void add(Database& database, Board board, Day day, const Entry& entry) {
  // Each period is judged by itself. With 50 stored for the day and 90 for all time, a score of 70
  // replaces the first and leaves the second. An equal score changes nothing, so the earlier
  // arrival keeps its rank.
  const std::string sql = R"(
    REPLACE INTO bests (game, mode, day, player, nick, score)
    SELECT ?1, ?2, period, ?5, ?6, ?7 FROM (SELECT ?3 AS period UNION ALL SELECT ?4)
    WHERE NOT EXISTS (
      SELECT 1 FROM bests WHERE game = ?1 AND mode = ?2 AND day = period AND player = ?5 AND score >= ?7))";
  database.run(sql, {board.game, board.mode, day, allTime, upper(entry.nick), entry.nick, entry.score});
}

std::vector<Entry> best(Database& database, Board board, Day day) {
  const std::string sql = R"(
    SELECT nick, score FROM bests WHERE game = ? AND mode = ? AND day = ? AND score <= ?
    ORDER BY score DESC, arrival LIMIT ?)";
  std::vector<Entry> entries;
  for (Database::Row& row : database.run(sql, {board.game, board.mode, day, maxScore, maxRows}))
    entries.push_back({std::move(row[0]), parseNumber(row[1]).value_or(0)});
  return entries;
}

}  // namespace verbolina::scores
