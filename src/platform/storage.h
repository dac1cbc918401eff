#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace verbolina {

// Texts kept on the device under an owner and a name. Never throws. A store that cannot take a write keeps it
// in memory, where it is read back, and tries it again at the next write and at `retry`, so that what was
// written is kept as soon as the store takes it. Another copy of the app, in another window or tab, may write
// to the same store: a read gives what the store holds now.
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
    explicit Batch(Storage& storage) : storage(storage) {
      if (storage.openBatches++ == 0) storage.lookElsewhere();
    }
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
  // Whether the store refused writes that it now keeps only in memory, as of its last try.
  bool behind() const { return refused; }
  // The text as the store itself holds it, without what it keeps in memory.
  std::optional<std::string> stored(const std::string& owner, const std::string& name) {
    return load({owner, name});
  }
  // The trouble that the player has not yet been told of, if any; it counts as told from then on.
  Trouble untold();
  // Moves on whenever the store has found, as a batch opened, that another copy of the app wrote to it, so
  // that whatever was read before may be out of date.
  int changesElsewhere() const { return elsewhere; }

 protected:
  // What the store itself holds.
  virtual std::optional<std::string> load(const Key& key) = 0;
  // Stores all of the texts or none of them, and says whether it did.
  virtual bool store(const Texts& texts) = 0;
  // Whether another copy of the app has written to the store since this was last asked.
  virtual bool changedElsewhere() { return false; }
  // For a store that found its records unreadable and began anew.
  void noteStartedAfresh() { met.startedAfresh = true; }
  // Every text, stored or not, over those that the store holds.
  Texts withUnstored(Texts stored) const;

 private:
  struct Troubles {
    bool startedAfresh = false, unwritable = false;
  };

  void flush();
  void lookElsewhere() { elsewhere += changedElsewhere(); }

  Texts unstored;
  int openBatches = 0, elsewhere = 0;
  bool due = false, refused = false;
  Troubles met, told;
};

}  // namespace verbolina
