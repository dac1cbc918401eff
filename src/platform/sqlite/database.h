#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace verbolina {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

  // The file itself is at fault, rather than a lock, a full disk or a directory that cannot be written.
  bool damaged;
};

// One SQLite file. What a statement has written survives a kill. Every failure is a DatabaseError.
class Database {
 public:
  // A `snapshot` only reads, and needs no right to write beside the file.
  enum class Access { write, snapshot };
  using Value = std::variant<std::int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // To write, makes the file and its directory if need be.
  explicit Database(const std::filesystem::path& file, Access access = Access::write);

  // Runs one statement, with `values` bound to its parameters.
  std::vector<Row> run(const std::string& sql, std::initializer_list<Value> values = {});
  // Runs `work` in one transaction: what it writes survives a kill whole, or not at all.
  void inTransaction(const std::function<void()>& work);

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* prepared(const std::string& sql);
  void check(int result);

  std::unique_ptr<sqlite3, Release> connection;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

// Moves a closed, damaged database to a name that is still free, and says so on stderr.
void setAside(const std::filesystem::path& file, const DatabaseError& reason);

}  // namespace verbolina
