/*
 * Slips a layer between SQLite and its default VFS, so that tests can break chosen writes. The
 * constructor registers a copy of that VFS as the default, with its own xOpen; each file opened
 * through it is a small header followed by the real file, and its method table sends calls on to
 * the latter. Only the write call consults the shared cue, which the public methods replace. The
 * destructor puts the real VFS back as the default.
 */
#include "support/faulty_disk.h"

#include <sqlite3.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

namespace verbolina {
namespace {

enum class Fault { none, kill, fail, full };

struct Cue {
  Fault fault = Fault::none;
  // Compared with the write count after it is raised, so 1 means the next write.
  int at = 0;  // 0: every write
  int writes = 0;
};

sqlite3_vfs* realDisk = nullptr;
sqlite3_vfs faultyDisk;
Cue cue;

// SQLite's file, then the real disk's file of the same name.
struct alignas(8) Watched {
  // Must stay first: SQLite's pointer to its file is cast to Watched and back.
  sqlite3_file base;
  bool records;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<Watched*>(file)->real(); }

int faultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (!reinterpret_cast<Watched*>(file)->records)
    return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
  // Failed writes count too. After failAt(2), write 1 passes, write 2 gets the error and write 3
  // passes again.
  const int write = ++cue.writes;
  if (cue.fault != Fault::none && (cue.at == 0 || cue.at == write)) {
    if (cue.fault == Fault::kill) raise(SIGKILL);
    return cue.fault == Fault::full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}

// Every other call goes on to the real file as it came.
template <auto member, class... Args>
int passOn(sqlite3_file* file, Args... args) {
  return (realOf(file)->pMethods->*member)(realOf(file), args...);
}

int faultyClose(sqlite3_file* file) {
  const int result = passOn<&sqlite3_io_methods::xClose>(file);
  file->pMethods = nullptr;
  return result;
}

// Written out because xShmBarrier returns nothing, while passOn returns an int.
void faultyShmBarrier(sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); }

const sqlite3_io_methods faultyMethods{
    3,
    faultyClose,
    passOn<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    faultyWrite,
    passOn<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    passOn<&sqlite3_io_methods::xSync, int>,
    passOn<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    passOn<&sqlite3_io_methods::xLock, int>,
    passOn<&sqlite3_io_methods::xUnlock, int>,
    passOn<&sqlite3_io_methods::xCheckReservedLock, int*>,
    passOn<&sqlite3_io_methods::xFileControl, int, void*>,
    passOn<&sqlite3_io_methods::xSectorSize>,
    passOn<&sqlite3_io_methods::xDeviceCharacteristics>,
    passOn<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    passOn<&sqlite3_io_methods::xShmLock, int, int, int>,
    faultyShmBarrier,
    passOn<&sqlite3_io_methods::xShmUnmap, int>,
    passOn<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    passOn<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int faultyOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  Watched* watched = reinterpret_cast<Watched*>(file);
  // Cleared first, so that the check after xOpen doesn't read a stale value if the open fails
  // early.
  watched->real()->pMethods = nullptr;
  const int result = realDisk->xOpen(realDisk, name, watched->real(), flags, outFlags);
  // SQLite passes a null name for temporary files, which a string_view must not be built from.
  watched->records = name && std::string_view(name).find("records.db") != std::string_view::npos;
  // SQLite closes a file whose methods are set, even one that failed to open.
  file->pMethods = watched->real()->pMethods ? &faultyMethods : nullptr;
  return result;
}

}  // namespace

FaultyDisk::FaultyDisk() {
  if (realDisk) throw std::logic_error("one faulty disk at a time");
  realDisk = sqlite3_vfs_find(nullptr);
  faultyDisk = *realDisk;
  faultyDisk.zName = "faulty";
  // SQLite allocates this many bytes for each file, so it must cover the header and the real file
  // behind it.
  faultyDisk.szOsFile = static_cast<int>(sizeof(Watched)) + realDisk->szOsFile;
  faultyDisk.xOpen = faultyOpen;
  faultyDisk.pNext = nullptr;
  sqlite3_vfs_register(&faultyDisk, /*makeDflt=*/1);
  cue = {};
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&faultyDisk);
  sqlite3_vfs_register(realDisk, /*makeDflt=*/1);
  realDisk = nullptr;
}

// Replacing the whole cue also sets its write count back to 0, so `n` counts from this call.
void FaultyDisk::killAt(int n) { cue = {Fault::kill, n}; }
void FaultyDisk::failAt(int n) { cue = {Fault::fail, n}; }
void FaultyDisk::fill() { cue = {Fault::full}; }
void FaultyDisk::heal() { cue = {}; }
int FaultyDisk::writes() const { return cue.writes; }

}  // namespace verbolina
