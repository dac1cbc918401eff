#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/sqlite/database.h"
#include "platform/storage.h"

namespace verbolina {

// Records in one file of the data directory. All are read at the start, so damage shows then and not in play.
class SqliteStorage : public Storage {
 public:
  using Texts = std::map<std::pair<std::string, std::string>, std::string>;

  explicit SqliteStorage(const std::filesystem::path& dataDir);

  std::optional<std::string> read(const std::string& owner, const std::string& name) override;
  void write(const std::string& owner, const std::string& name, const std::string& text) override;
  // Every record's text, by owner and name.
  const Texts& all() const { return texts; }

 private:
  void open();
  void openOrReplace();
  void load(Database& source);
  void loadSnapshot();
  void reportUnwritable(const DatabaseError& error);

  std::filesystem::path file;
  std::optional<Database> database;
  Texts texts;
  bool reported = false;
};

}  // namespace verbolina
