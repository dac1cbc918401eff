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

std::optional<std::string> SqliteStorage::load(const Key& key) {
  // Another copy of the app may have written it since the start.
  if (database) {
    try {
      const auto rows =
          database->run("SELECT text FROM records WHERE owner = ? AND name = ?", {key.first, key.second});
      if (rows.empty())
        texts.erase(key);
      else
        texts[key] = rows.front().front();
    } catch (const DatabaseError&) {
      // What was read before is all there is.
    }
  }
  const auto found = texts.find(key);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

bool SqliteStorage::store(const Texts& changes) {
  try {
    // A store that could not be opened, on a full disk or in a folder without the right to write, may be
    // opened now.
    if (!database) open();
    database->inTransaction([&] {
      for (const auto& [key, text] : changes)
        database->run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET text = excluded.text",
                      {key.first, key.second, text});
    });
  } catch (const DatabaseError& error) {
    reportUnwritable(error);
    return false;
  }
  for (const auto& [key, text] : changes) texts[key] = text;
  return true;
}

bool SqliteStorage::changedElsewhere() {
  if (!database) return false;
  try {
    // Moves only with what other connections commit.
    const std::string version = database->run("PRAGMA data_version").front().front();
    return std::exchange(dataVersion, version) != version;
  } catch (const DatabaseError&) {
    return false;
  }
}

void SqliteStorage::open() {
  try {
    database.emplace(file);
    database->run(
        "CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, text TEXT, PRIMARY KEY (owner, name)) "
        "WITHOUT ROWID");
    dataVersion = database->run("PRAGMA data_version").front().front();
  } catch (const DatabaseError&) {
    database.reset();
    throw;
  }
}

void SqliteStorage::openOrReplace() {
  try {
    open();
    loadFrom(*database);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    database.reset();
    texts.clear();
    setAside(file, error);
    noteStartedAfresh();
    open();
  }
}

SqliteStorage::Texts SqliteStorage::all() {
  try {
    if (database) loadAll(*database);
  } catch (const DatabaseError&) {
    // What was read before is all there is.
  }
  return withUnstored(texts);
}

void SqliteStorage::loadFrom(Database& source) {
  if (source.run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}})
    throw DatabaseError("its pages are inconsistent", true);
  loadAll(source);
}

void SqliteStorage::loadAll(Database& source) {
  Texts stored;
  for (Database::Row& row : source.run("SELECT owner, name, text FROM records"))
    stored[{row[0], row[1]}] = std::move(row[2]);
  texts = std::move(stored);
}

// On a full or read-only disk the player still finds what was saved before.
void SqliteStorage::loadSnapshot() {
  try {
    Database snapshot(file, Database::Access::snapshot);
    loadFrom(snapshot);
  } catch (const DatabaseError&) {
    // There is nothing to find.
  }
}

void SqliteStorage::reportUnwritable(const DatabaseError& error) {
  if (std::exchange(reported, true)) return;
  std::fprintf(stderr, "%s cannot be written (%s). Progress is kept in memory and stored once it can be.\n",
               file.c_str(), error.what());
}

}  // namespace verbolina
