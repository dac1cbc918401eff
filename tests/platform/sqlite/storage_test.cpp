#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/sqlite/data_dir.h"
#include "platform/sqlite/sqlite_storage.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace std::string_literals;
using namespace testing;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

const auto oneUnwritableLine = MatchesRegex("[^\n]*cannot be written[^\n]*\n");

TEST(SqliteStorage, KeepsAnyTextUnderItsOwnerAndNameThroughAKill) {
  const TempDir dir;
  const auto data = dir.path() / "new?/100%41 #1";
  const std::string odd = "'); DROP TABLE records; --\0Ž\xFF"s;
  const auto writeAndDie = [&] {
    SqliteStorage storage(data);
    storage.write("g2", "save", "old");
    storage.write("g2", "save", odd);
    storage.write("g6", "save", "");
    raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), KilledBySignal(SIGKILL), "^$");

  SqliteStorage storage(data);
  EXPECT_EQ(storage.read("g2", "save"), odd);
  EXPECT_EQ(storage.read("g6", "save"), "");
  EXPECT_EQ(storage.read("g8", "save"), std::nullopt);
  EXPECT_TRUE(exists(data / "records.db"));
}

TEST(SqliteStorage, SetsEachDamagedStoreAsideUntouchedAndBeginsAnew) {
  const TempDir dir;
  SqliteStorage(dir.path()).write("host", "profile", std::string(20'000, 'x'));
  const std::string sound = dir.read("records.db");
  const std::pair<std::string, std::string> damages[] = {
      {"records.db.damaged", "no database at all"},
      {"records.db.damaged2", sound.substr(0, 9000)},
      {"records.db.damaged3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')},
  };
  for (const auto& [aside, bytes] : damages) {
    dir.write("records.db", bytes);
    CaptureStderr();
    {
      SqliteStorage storage(dir.path());
      EXPECT_EQ(storage.read("host", "profile"), std::nullopt);
      storage.write("host", "profile", "new");
    }
    EXPECT_THAT(GetCapturedStderr(), HasSubstr(aside));
    EXPECT_EQ(SqliteStorage(dir.path()).read("host", "profile"), "new");
  }
  for (const auto& [aside, bytes] : damages) EXPECT_EQ(dir.read(aside), bytes);
}

TEST(SqliteStorage, GoesOnInMemoryWhenItsDirectoryCannotBeMade) {
  const TempDir dir;
  dir.write("file", "");
  CaptureStderr();
  SqliteStorage storage(dir.path() / "file/data");
  storage.write("host", "profile", "1");
  storage.write("host", "profile", "2");
  EXPECT_EQ(storage.read("host", "profile"), "2");
  EXPECT_THAT(GetCapturedStderr(), oneUnwritableLine);
}

TEST(SqliteStorage, StillReadsAStoreInAReadOnlyDirectory) {
  const TempDir dir;
  SqliteStorage(dir.path()).write("host", "profile", "saved");
  const auto readAsGuest = [&] {
    constexpr uid_t nobody = 65534;  // permissions do not bind root
    if (geteuid() == 0 && seteuid(nobody) != 0) _exit(2);
    SqliteStorage storage(dir.path());
    storage.write("g2", "save", "new");
    _exit(storage.read("host", "profile") == "saved" && storage.read("g2", "save") == "new" ? 0 : 1);
  };
  permissions(dir.path(), std::filesystem::perms{0555});
  EXPECT_EXIT(readAsGuest(), ExitedWithCode(0), oneUnwritableLine);
  permissions(dir.path(), std::filesystem::perms{0700});
}

TEST(SqliteStorage, OutlastsAFullDisk) {
  const TempDir dir;
  const auto overfill = [&] {
    const rlimit room{100'000, 100'000};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &room);
    SqliteStorage storage(dir.path());
    const std::string big(200'000, 'x');
    storage.write("g2", "save", big);
    storage.write("g6", "save", big);
    storage.write("host", "profile", "small");
    _exit(storage.read("g2", "save") == big ? 0 : 1);
  };
  EXPECT_EXIT(overfill(), ExitedWithCode(0), oneUnwritableLine);
  EXPECT_EQ(SqliteStorage(dir.path()).read("host", "profile"), "small");
}

TEST(DataDir, FollowsTheEnvironment) {
  setenv("HOME", "/home/eva", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(defaultDataDir(), "/data/verbolina");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(defaultDataDir(), "/home/eva/.local/share/verbolina");
}

}  // namespace
}  // namespace verbolina
