/*
 * Keeps one SQLite connection and its compiled statements, and turns SQLite's result codes into
 * DatabaseError. `run` takes a statement from `prepared`, binds the values, steps through the rows
 * and resets it for the next use; `inTransaction` wraps several such runs. Result codes go through
 * `check`, whose `damaged` flag tells a broken or foreign file from other trouble. `setAside`
 * moves a file out of the way so that a new one can take its name.
 */
#include "platform/sqlite/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace verbolina {
namespace {

namespace fs = std::filesystem;

constexpr int lockWaitMs = 1000, lockRetryMs = 10;

std::string uriOf(const fs::path& file) {
  std::string uri = file.is_absolute() ? "file://" : "file:";
  for (const char c : file.string()) {
    if (c == '%')
      uri += "%25";
    else if (c == '?')
      uri += "%3F";
    else if (c == '#')
      uri += "%23";
    else
      uri += c;
  }
  return uri;
}

// A missing file is not unreadable: the constructor may still create it.
bool isUnreadable(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored) &&
         (!fs::is_regular_file(file, ignored) || access(file.c_str(), R_OK) != 0);
}

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(value);
  // An empty view may hold a null pointer, which SQLite would store as NULL instead of empty text.
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlast the call.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

// A NULL column comes out as an empty string, just like empty text.
Database::Row rowOf(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int i = 0; i < std::ssize(row); ++i)
    if (const auto* text = sqlite3_column_text(statement, i))
      row[i].assign(text, text + sqlite3_column_bytes(statement, i));
  return row;
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const fs::path& file, Access access) {
  if (isUnreadable(file)) throw DatabaseError("not a readable file", true);
  const bool writing = access == Access::write;
  std::error_code failure;
  if (writing && file.has_parent_path()) fs::create_directories(file.parent_path(), failure);
  if (failure) throw DatabaseError(failure.message(), false);

  sqlite3* opened = nullptr;
  // The mode in the URI narrows the flags below, so reading neither creates nor changes the file.
  // `immutable` also does without locks and the log.
  const std::string uri = uriOf(file) + (writing ? "?mode=rwc" : "?mode=ro&immutable=1");
  const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails. Owning it first lets `check`
  // read its message and has it closed when that throws.
  connection.reset(opened);
  check(result);
  if (!writing) return;

  sqlite3_busy_timeout(opened, lockWaitMs);
  // A commit then only appends to the log and does not wait for the disk.
  run("PRAGMA synchronous = NORMAL");
  // Turning a new file to WAL takes it whole, and SQLite does not make a second copy of the app that opens it
  // at that moment wait.
  for (int waitedMs = 0;; waitedMs += lockRetryMs) {
    try {
      run("PRAGMA journal_mode = WAL");
      return;
    } catch (const DatabaseError&) {
      // Only a busy database is tried again, with up to 100 pauses of 10 ms; any other error
      // leaves at once.
      if (sqlite3_errcode(opened) != SQLITE_BUSY || waitedMs >= lockWaitMs) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(lockRetryMs));
  }
}

std::vector<Database::Row> Database::run(const std::string& sql, std::initializer_list<Value> values) {
  sqlite3_stmt* statement = prepared(sql);
  int index = 0;
  for (const Value& value : values) check(bindValue(statement, ++index, value));
  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(rowOf(statement));
  // A step that fails merely ends the loop above. The reset returns that step's error, so this
  // check is what reports it, and the rows read so far are dropped.
  check(sqlite3_reset(statement));
  return rows;
}

void Database::inTransaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at the start, so a wait for another writer happens before
  // `work` and not in the middle of it.
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (const DatabaseError&) {
    // A failed write may already have ended the transaction.
    if (!sqlite3_get_autocommit(connection.get()))
      sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
  // If compiling fails, the entry stays empty and the next call tries again.
  auto& statement = statements[sql];
  if (!statement) {
    sqlite3_stmt* made = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &made, nullptr));
    statement.reset(made);
  }
  return statement.get();
}

void Database::check(int result) {
  if (result == SQLITE_OK) return;
  // Our statements are fixed, so SQLITE_ERROR means that the tables are not ours.
  const DatabaseError error(sqlite3_errmsg(connection.get()),
                            result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
  // Closing would otherwise write the log into the damaged file.
  if (error.damaged) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw error;
}

void setAside(const fs::path& file, const DatabaseError& reason) {
  std::error_code failure;
  std::string aside = file.string() + ".damaged";
  // Earlier files are kept: the names run `.damaged`, `.damaged2`, `.damaged3`.
  for (int n = 2; fs::exists(aside, failure); ++n) aside = file.string() + ".damaged" + std::to_string(n);
  fs::rename(file, aside, failure);
  // The file is still in place, so the same reason is thrown again, but no longer marked as
  // damaged.
  if (failure) throw DatabaseError(reason.what(), false);
  // A log left behind under the old name would be taken for the new file's own. Either file may be
  // missing, so a failure here is ignored.
  for (const char* log : {"-wal", "-shm"}) fs::rename(file.string() + log, aside + log, failure);
  std::fprintf(stderr, "%s cannot be read (%s). It is set aside as %s, and a new one begins.\n", file.c_str(),
               reason.what(), aside.c_str());
}

}  // namespace verbolina
