#pragma once

#include <map>
#include <set>
#include <utility>

#include "common/word_list.h"

namespace verbolina {

// A list written as ",kůň,pes,": an entry is whatever stands between two commas.
class CommaWordList final : public WordList {
 public:
  explicit CommaWordList(std::string_view text);

  std::optional<Prefix> follow(Prefix prefix, std::string_view letters) const override;
  bool isWord(Prefix prefix) const override { return ends.contains(prefix); }

 private:
  void add(std::string_view entry);

  std::map<std::pair<Prefix, char>, Prefix> steps;
  std::set<Prefix> ends;
};

}  // namespace verbolina
