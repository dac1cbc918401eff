#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sqlite/database.h"
#include "platform/storage.h"

namespace verbolina {

// Records in one file of the data directory, each batch in one transaction. All are read at the start, so
// damage shows then and not in play, and each again whenever it is read, since other copies of the app may
// share the file.
class SqliteStorage : public Storage {
 public:
  explicit SqliteStorage(const std::filesystem::path& dataDir);
  // A last try at what the store has not taken.
  ~SqliteStorage() override { retry(); }

  // Every record's text, by owner and name.
  Texts all();

 private:
  std::optional<std::string> load(const Key& key) override;
  bool store(const Texts& changes) override;
  bool changedElsewhere() override;

  void open();
  void openOrReplace();
  void loadFrom(Database& source);
  void loadAll(Database& source);
  void loadSnapshot();
  void reportUnwritable(const DatabaseError& error);

  std::filesystem::path file;
  std::optional<Database> database;
  Texts texts;  // as last read or stored
  std::string dataVersion;
  bool reported = false;
};

}  // namespace verbolina
