#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace verbolina {

// A set of words that can be walked letter by letter. Entries are compared exactly, case included.
class WordList {
 public:
  // Stands for all entries that begin with what has been followed so far.
  using Prefix = std::uint32_t;
  static constexpr Prefix start = 0;

  // A list that comes after the app has started holds no entry until it has come whole.
  struct Arrival {
    bool whole = true;
    double share = 1;      // of its bytes, so far
    bool failing = false;  // the last try broke off, and another follows
  };

  virtual ~WordList() = default;

  virtual Arrival arrival() const { return {}; }

  // Nothing when no entry goes on with these letters.
  virtual std::optional<Prefix> follow(Prefix prefix, std::string_view letters) const = 0;
  virtual bool isWord(Prefix prefix) const = 0;

  bool contains(std::string_view word) const {
    const auto end = follow(start, word);
    return end && isWord(*end);
  }
};

}  // namespace verbolina
