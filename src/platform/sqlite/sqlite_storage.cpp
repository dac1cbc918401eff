#include "platform/sqlite/sqlite_storage.h"

#include <cstdio>

namespace verbolina {

SqliteStorage::SqliteStorage(const std::filesystem::path& dataDir) : file(dataDir / "records.db") {
  try {
    openOrReplace();
  } catch (const DatabaseError& error) {
    database.reset();
    reportUnwritable(error);
    loadSnapshot();
  }
}

std::optional<std::string> SqliteStorage::read(const std::string& owner, const std::string& name) {
  const auto found = texts.find({owner, name});
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

void SqliteStorage::write(const std::string& owner, const std::string& name, const std::string& text) {
  texts[{owner, name}] = text;
  if (!database) return;
  try {
    database->run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET text = excluded.text",
                  {owner, name, text});
  } catch (const DatabaseError& error) {
    reportUnwritable(error);
  }
}

void SqliteStorage::open() {
  database.emplace(file);
  database->run(
      "CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, text TEXT, PRIMARY KEY (owner, name)) "
      "WITHOUT ROWID");
  load(*database);
}

void SqliteStorage::openOrReplace() {
  try {
    open();
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    database.reset();
    setAside(file, error);
    open();
  }
}

void SqliteStorage::load(Database& source) {
  if (source.run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}})
    throw DatabaseError("its pages are inconsistent", true);
  for (Database::Row& row : source.run("SELECT owner, name, text FROM records"))
    texts[{row[0], row[1]}] = std::move(row[2]);
}

// On a full or read-only disk the player still finds what was saved before.
void SqliteStorage::loadSnapshot() {
  try {
    Database snapshot(file, Database::Access::snapshot);
    load(snapshot);
  } catch (const DatabaseError&) {
    // There is nothing to find.
  }
}

void SqliteStorage::reportUnwritable(const DatabaseError& error) {
  if (std::exchange(reported, true)) return;
  std::fprintf(stderr, "%s cannot be written (%s). Progress is kept only until the app ends.\n", file.c_str(),
               error.what());
}

}  // namespace verbolina
