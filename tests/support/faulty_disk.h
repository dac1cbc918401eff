#pragma once

namespace verbolina {

// The disk under the records, as SQLite sees it, with faults on cue: writes to a file whose name holds
// "records.db" (its logs too) can fail, or kill the process, at a chosen write. One at a time; it must
// outlive the stores opened meanwhile.
class FaultyDisk {
 public:
  FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
  ~FaultyDisk();

  // The `n`th write from now, 1 the next, kills the process before it reaches the file.
  void killAt(int n);
  // The `n`th write from now fails with an I/O error; those after it succeed.
  void failAt(int n);
  // Every write fails, as on a full disk, until `heal`.
  void fill();
  void heal();
  // The writes since the last cue.
  int writes() const;
};

}  // namespace verbolina
