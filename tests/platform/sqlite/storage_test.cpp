/*
 * Checks that stored records outlast kills, failed writes, full disks, damaged files and
 * unwritable directories. Faults come from FaultyDisk, from process limits or from permissions;
 * whatever has to be killed or restricted runs in a child process, and the parent then opens the
 * directory anew to see what was kept. A write that fails stays readable in memory, behind() tells
 * that the disk lags, and untold() gives the trouble once. A later write, retry() or closing the
 * storage brings the disk up to date.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/sqlite/data_dir.h"
#include "platform/sqlite/sqlite_storage.h"
#include "support/faulty_disk.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace std::string_literals;
using namespace testing;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

// Has to match the whole output, so a second line of complaint fails as well.
const auto oneUnwritableLine = MatchesRegex("[^\n]*cannot be written[^\n]*\n");

// Runs `work` in a process of its own, and says whether a kill ended it.
bool killedIn(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // Leaves without the exit handlers and stream flushing that belong to the test runner the
    // child was copied from.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Any other ending, even a crash, counts as not killed.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A won level, as a game and the host write it: the game's save and the host's lifetime total.
struct Level {
  std::string save, total;

  static Level in(Storage& storage) {
    return {storage.read("g8", "save").value_or(""), storage.read("host", "profile").value_or("")};
  }
  void write(Storage& storage) const {
    // Needs a name to last until the end of the function; an unnamed batch would be over before
    // the first write.
    const Storage::Batch together(storage);
    storage.write("g8", "save", save);
    storage.write("host", "profile", total);
  }
  // Opens a storage of its own, so it sees what is on disk and not what another storage still
  // holds in memory.
  static Level on(const std::filesystem::path& dir) {
    SqliteStorage storage(dir);
    return in(storage);
  }
  void store(const std::filesystem::path& dir) const {
    SqliteStorage storage(dir);
    write(storage);
  }
  bool operator==(const Level&) const = default;
};

// The two levels differ in both records, so a new save beside an old total equals neither and is
// caught.
const Level before{R"({"saved2":[0,0]})", R"({"score":0})"},
    won{R"({"saved2":[1,1308]})", R"({"score":1308})"};

TEST(SqliteStorage, KeepsABatchWholeOrNotAtAllWhereverAKillFalls) {
  const TempDir dir;
  before.store(dir.path());
  int kills = 0;
  // Each round kills one write later, until the batch needs fewer writes than that and the child
  // ends by itself.
  for (int write = 1;; ++write) {
    const bool killed = killedIn([&] {
      FaultyDisk disk;
      SqliteStorage storage(dir.path());
      // Set once the store is open, so no kill falls into the opening.
      disk.killAt(write);
      won.write(storage);
    });
    const Level found = Level::on(dir.path());
    EXPECT_TRUE(found == before || found == won)
        << "killed at write " << write << ": " << found.save << " " << found.total;
    if (!killed) break;
    ++kills;
    before.store(dir.path());
  }
  // Shows that the kills really struck; with none, the loop would have proved nothing.
  EXPECT_GE(kills, 2);
  EXPECT_EQ(Level::on(dir.path()), won);
}

TEST(SqliteStorage, KeepsAFailedBatchInMemoryAndStoresItWholeWhenItCan) {
  const TempDir dir;
  before.store(dir.path());
  FaultyDisk disk;
  for (int write = 1;; ++write) {
    SqliteStorage storage(dir.path());
    disk.failAt(write);
    CaptureStderr();
    won.write(storage);
    const std::string said = GetCapturedStderr();
    // The failure was set beyond the last write, so the batch went through. At least two earlier
    // rounds must have failed, which the check for 3 below makes sure of.
    if (!storage.behind()) {
      EXPECT_EQ(Level::on(dir.path()), won);
      EXPECT_EQ(storage.untold(), Storage::Trouble::none);
      EXPECT_GE(write, 3);
      break;
    }
    EXPECT_THAT(said, oneUnwritableLine);
    // The open storage already gives the new level, while a fresh look at the disk finds the old
    // one whole.
    EXPECT_EQ(Level::in(storage), won);
    EXPECT_EQ(Level::on(dir.path()), before) << "failed at write " << write;
    EXPECT_EQ(storage.untold(), Storage::Trouble::unwritable);
    EXPECT_EQ(storage.untold(), Storage::Trouble::none) << "told once";

    // A write for quite another owner takes the held batch along.
    storage.write("g6", "save", "next");
    EXPECT_FALSE(storage.behind());
    EXPECT_EQ(Level::on(dir.path()), won);
    // Puts the old level back for the next round.
    before.write(storage);
  }
}

TEST(SqliteStorage, TriesAgainWhenAskedAndWhenItCloses) {
  const TempDir dir;
  FaultyDisk disk;
  {
    SqliteStorage storage(dir.path());
    disk.fill();
    CaptureStderr();
    storage.write("host", "profile", "1");
    storage.write("host", "profile", "2");
    // Two failed writes, but one complaint.
    EXPECT_THAT(GetCapturedStderr(), oneUnwritableLine);
    storage.retry();
    EXPECT_TRUE(storage.behind());
    disk.heal();
    storage.retry();
    EXPECT_FALSE(storage.behind());
    EXPECT_EQ(SqliteStorage(dir.path()).read("host", "profile"), "2");

    disk.fill();
    storage.write("g9", "jollimock", "39");
    // No retry follows: closing the storage at the end of this block has to store the record.
    disk.heal();
  }
  EXPECT_EQ(SqliteStorage(dir.path()).read("g9", "jollimock"), "39");
}

TEST(SqliteStorage, KeepsAnyTextUnderItsOwnerAndNameThroughAKill) {
  const TempDir dir;
  // As a URI, this path would lose what follows "?" or "#", and "%41" would turn into "A". The
  // directories do not exist yet either.
  const auto data = dir.path() / "new?/100%41 #1";
  // The s suffix keeps the text going past the zero byte. The quote would end an SQL literal, and
  // \xFF is not valid UTF-8.
  const std::string odd = "'); DROP TABLE records; --\0Ž\xFF"s;
  const auto writeAndDie = [&] {
    SqliteStorage storage(data);
    storage.write("g2", "save", "old");
    storage.write("g2", "save", odd);
    storage.write("g6", "save", "");
    // No destructor runs, so what is found later was stored by the writes themselves.
    raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), KilledBySignal(SIGKILL), "^$");

  SqliteStorage storage(data);
  EXPECT_EQ(storage.read("g2", "save"), odd);
  // An empty record is not the same as none, which reads as nullopt below.
  EXPECT_EQ(storage.read("g6", "save"), "");
  EXPECT_EQ(storage.read("g8", "save"), std::nullopt);
  EXPECT_TRUE(exists(data / "records.db"));
}

TEST(SqliteStorage, SetsEachDamagedStoreAsideUntouchedAndBeginsAnew) {
  const TempDir dir;
  // Long enough that the file can be cut short or overwritten behind its beginning.
  SqliteStorage(dir.path()).write("host", "profile", std::string(20'000, 'x'));
  const std::string sound = dir.read("records.db");
  // No database, one cut short, and one with a sound beginning followed by garbage. The order
  // matters: each round finds the earlier names taken and has to choose the next.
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
      EXPECT_EQ(storage.untold(), Storage::Trouble::startedAfresh);
      storage.write("host", "profile", "new");
      EXPECT_EQ(storage.untold(), Storage::Trouble::none);
    }
    EXPECT_THAT(GetCapturedStderr(), HasSubstr(aside));
    EXPECT_EQ(SqliteStorage(dir.path()).read("host", "profile"), "new");
  }
  // Compared after all rounds, so a later one that overwrote an earlier file would show.
  for (const auto& [aside, bytes] : damages) EXPECT_EQ(dir.read(aside), bytes);
}

TEST(SqliteStorage, GoesOnInMemoryWhenItsDirectoryCannotBeMade) {
  const TempDir dir;
  dir.write("file", "");
  CaptureStderr();
  // "file" is a regular file, so no directory can be made beneath it.
  SqliteStorage storage(dir.path() / "file/data");
  storage.write("host", "profile", "1");
  storage.write("host", "profile", "2");
  EXPECT_EQ(storage.read("host", "profile"), "2");
  EXPECT_THAT(GetCapturedStderr(), oneUnwritableLine);
  EXPECT_EQ(storage.untold(), Storage::Trouble::unwritable);
}

TEST(SqliteStorage, ReadsAStoreInAReadOnlyDirectoryAndStoresWhatWasWrittenOnceItCan) {
  const TempDir dir;
  SqliteStorage(dir.path()).write("host", "profile", "saved");
  // Runs in a child. It exits with 2 when the user could not be switched, with 1 when the storage
  // misbehaves, and with 0 when all is well.
  const auto readAsGuest = [&] {
    constexpr uid_t nobody = 65534;  // permissions do not bind root
    const bool root = geteuid() == 0;
    if (root && seteuid(nobody) != 0) _exit(2);
    SqliteStorage storage(dir.path());
    storage.write("g2", "save", "new");
    if (storage.read("host", "profile") != "saved" || storage.read("g2", "save") != "new") _exit(1);
    if (storage.untold() != Storage::Trouble::unwritable || !storage.behind()) _exit(1);
    if (root && seteuid(0) != 0) _exit(2);
    permissions(dir.path(), std::filesystem::perms{0700});
    storage.retry();
    // Skips the destructor, so the record must have been stored by retry and not by closing.
    _exit(storage.behind() ? 1 : 0);
  };
  permissions(dir.path(), std::filesystem::perms{0555});
  EXPECT_EXIT(readAsGuest(), ExitedWithCode(0), oneUnwritableLine);
  // Done again in the parent, in case the child ended before it got that far.
  permissions(dir.path(), std::filesystem::perms{0700});
  EXPECT_EQ(SqliteStorage(dir.path()).read("g2", "save"), "new");
}

TEST(SqliteStorage, LeavesARecordsFileOfAnotherLayoutAsItIs) {
  const TempDir dir;
  {
    Database other(dir.path() / "records.db");
    // The extra column must not be null and has no default. The file is sound, only different, so
    // it may be neither changed nor set aside.
    other.run("CREATE TABLE records (owner TEXT, name TEXT, text TEXT, kept INTEGER NOT NULL)");
    other.run("INSERT INTO records VALUES ('host', 'profile', 'saved', 1)");
  }
  CaptureStderr();
  SqliteStorage storage(dir.path());
  storage.write("host", "profile", "new");
  EXPECT_THAT(GetCapturedStderr(), oneUnwritableLine);
  EXPECT_EQ(storage.read("host", "profile"), "new");
  EXPECT_EQ(storage.untold(), Storage::Trouble::unwritable);
  EXPECT_EQ(Database(dir.path() / "records.db").run("SELECT text FROM records"),
            std::vector<Database::Row>{{"saved"}});
  EXPECT_FALSE(exists(dir.path() / "records.db.damaged"));
}

TEST(SqliteStorage, OutlastsAFullDisk) {
  const TempDir dir;
  const std::string big(200'000, 'x');
  const auto overfill = [&] {
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowers the soft limit alone; with the hard limit kept, the process may raise it again. One
    // record of 200,000 bytes already exceeds the 100,000 allowed.
    const rlimit full{100'000, room.rlim_max};
    // The signal would end the process by default; ignored, it lets the write fail with an error
    // instead.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SqliteStorage storage(dir.path());
    storage.write("g2", "save", big);
    storage.write("g6", "save", big);
    storage.write("host", "profile", "small");
    if (storage.read("g2", "save") != big || storage.untold() != Storage::Trouble::unwritable) _exit(1);
    // Room comes back before the session ends.
    setrlimit(RLIMIT_FSIZE, &room);
    // This small write has to bring the two big held records to disk too.
    storage.write("host", "profile", "later");
    _exit(storage.behind() ? 1 : 0);
  };
  EXPECT_EXIT(overfill(), ExitedWithCode(0), oneUnwritableLine);
  SqliteStorage storage(dir.path());
  EXPECT_EQ(storage.read("host", "profile"), "later");
  EXPECT_EQ(storage.read("g6", "save"), big);
}

TEST(DataDir, FollowsTheEnvironment) {
  setenv("HOME", "/home/eva", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(defaultDataDir(), "/data/verbolina");
  // An empty variable counts as unset, so the path falls back to HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(defaultDataDir(), "/home/eva/.local/share/verbolina");
}

}  // namespace
}  // namespace verbolina
