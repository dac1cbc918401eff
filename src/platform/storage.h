#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace verbolina {

// Texts kept on the device under an owner and a name. Never throws. A store that cannot take a write keeps it
// in memory, where it is read back, and tries it again at the next write and at `retry`, so that what was
// written is kept as soon as the store takes it.
class Storage {
 public:
  using Key = std::pair<std::string, std::string>;  // owner, name
  using Texts = std::map<Key, std::string>;

  // What the player should hear of the store, once each.
  enum class Trouble { none, startedAfresh, unwritable };

  // The writes made while a batch is open are stored together when the outermost batch closes, so that a kill
  // leaves all of them or none.
  class Batch {
   public:
    explicit Batch(Storage& storage) : storage(storage) { ++storage.openBatches; }
    ~Batch() {
      if (--storage.openBatches == 0) storage.flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Storage& storage;
  };

  virtual ~Storage() = default;

  std::optional<std::string> read(const std::string& owner, const std::string& name);
  // Outside a batch, the text survives a kill once this returns.
  void write(const std::string& owner, const std::string& name, const std::string& text);
  // Tries again to store what the store did not take; inside a batch, when it closes.
  void retry();
  // Whether some write is kept only in memory.
  bool behind() const { return !unstored.empty(); }
  // The trouble that the player has not yet been told of, if any; it counts as told from then on.
  Trouble untold();

 protected:
  // What the store itself holds.
  virtual std::optional<std::string> load(const Key& key) = 0;
  // Stores all of the texts or none of them, and says whether it did.
  virtual bool store(const Texts& texts) = 0;
  // For a store that found its records unreadable and began anew.
  void noteStartedAfresh() { met.startedAfresh = true; }
  // Every text, stored or not, over those that the store holds.
  Texts withUnstored(Texts stored) const;

 private:
  struct Troubles {
    bool startedAfresh = false, unwritable = false;
  };

  void flush();

  Texts unstored;
  int openBatches = 0;
  bool due = false;
  Troubles met, told;
};

}  // namespace verbolina
