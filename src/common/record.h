#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage.h"

namespace verbolina {

// No stored number is larger, so the sum of two never overflows.
inline constexpr int maxNumber = 1'000'000'000;

// What a record holds under a key. A stored value that is none of these reads as nothing.
class Value {
 public:
  using List = std::vector<Value>;

  Value() = default;
  Value(bool flag) : content(flag) {}
  Value(int number) : content(number) {}
  Value(const char* text) : content(std::string(text)) {}
  Value(std::string text) : content(std::move(text)) {}
  Value(List list) : content(std::move(list)) {}

  template <class T>
  static Value listOf(const std::vector<T>& items) {
    return List(items.begin(), items.end());
  }

  // Each of these gives nothing for a value of another type, or out of range.
  std::optional<bool> flag() const;
  std::optional<int> number(int min = 0, int max = maxNumber) const;
  std::optional<std::string> text() const;
  const List* list() const { return std::get_if<List>(&content); }
  std::optional<std::vector<int>> numbers(int min = 0, int max = maxNumber) const;
  std::optional<std::vector<std::string>> texts() const;

  bool sameType(const Value& other) const { return content.index() == other.content.index(); }

 private:
  std::variant<std::monostate, bool, int, std::string, List> content;
};

// Keys and values kept on the device under an owner and a name. Every change is written through at once, or
// with the rest of its event when the app has opened a batch for it. A change is made to the record as it is
// stored at that moment, and touches only its own keys, so that another copy of the app that writes the same
// record loses nothing.
class Record {
 public:
  using Entries = std::vector<std::pair<std::string, Value>>;

  Record(Storage& storage, std::string owner, std::string name);

  const Value& operator[](const std::string& key) const;
  // 0 for a key that is absent or holds no number from 0 up.
  int number(const std::string& key) const { return (*this)[key].number().value_or(0); }
  // The same as the store itself holds it, without what it keeps in memory for want of room.
  int storedNumber(const std::string& key) const;

  void set(const std::string& key, Value value) { set({{key, std::move(value)}}); }
  // In one write, so that a kill leaves all of them or none.
  void set(const Entries& entries);
  void add(const std::string& key, int points);
  // Stores a score that beats the one under the key, and says whether it did.
  bool raise(const std::string& key, int score);
  // Writes the whole group when its first key is absent. Otherwise only values of a wrong type are replaced,
  // so that one damaged value does not reset its neighbours.
  void defaults(const Entries& group);

 private:
  // Reads the record as it is stored now.
  void reload() const;
  // Writes these over what was last read.
  void change(const Entries& entries);

  Storage& storage;
  std::string owner, name;
  // As stored, as of the store's count of changes made elsewhere.
  mutable std::map<std::string, Value> values;
  mutable int seenElsewhere = 0;
};

}  // namespace verbolina
