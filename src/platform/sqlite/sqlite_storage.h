#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sqlite/database.h"
#include "platform/storage.h"

namespace verbolina {

// Records in one file of the data directory, each batch in one transaction. All are read at the start, so
// damage shows then and not in play.
class SqliteStorage : public Storage {
 public:
  explicit SqliteStorage(const std::filesystem::path& dataDir);
  // A last try at what the store has not taken.
  ~SqliteStorage() override { retry(); }

  // Every record's text, by owner and name.
  Texts all() const { return withUnstored(texts); }

 private:
  std::optional<std::string> load(const Key& key) override;
  bool store(const Texts& changes) override;

  void open();
  void openOrReplace();
  void loadFrom(Database& source);
  void loadSnapshot();
  void reportUnwritable(const DatabaseError& error);

  std::filesystem::path file;
  std::optional<Database> database;
  Texts texts;  // as stored
  bool reported = false;
};

}  // namespace verbolina
