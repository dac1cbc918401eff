#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/form.h"
#include "platform/network.h"
#include "platform/sqlite/database.h"

namespace verbolina {

// The leaderboard and promotion protocol, apart from how its requests travel. For one thread at a time.
class Service {
 public:
  static constexpr std::size_t maxFormBytes = 4096;
  static constexpr int maxNickLetters = 20;

  using Clock = std::function<std::time_t()>;
  static std::time_t systemClock() { return std::time(nullptr); }

  // With status 200 the body is URL-encoded variables; with any other, one line that says what is wrong.
  struct Reply {
    int status;
    std::string body;
  };

  // Touches no file until the scores are needed.
  explicit Service(const std::filesystem::path& dataDir, Clock clock = systemClock);

  // Nothing for a path that is not the service's. The request's address is a bare path with its query.
  std::optional<Reply> answer(const Request& request);
  // Throws a DatabaseError unless scores can be stored.
  void checkStore();

 private:
  std::string submit(const std::optional<std::string>& body);
  std::string load(const Form& query);
  void withStore(const std::function<void(Database&)>& work);
  void tryWithStore(const std::function<void(Database&)>& work);

  std::filesystem::path file;
  Clock clock;
  std::optional<Database> database;
  std::string lastFault;
};

}  // namespace verbolina
