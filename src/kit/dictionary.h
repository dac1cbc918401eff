#pragma once

#include <memory>

#include "common/word_list.h"
#include "kit/check_word.h"

namespace verbolina {

// Every Czech word form of 3 to 12 letters, in lower case, as a word graph.
class Dictionary final : public WordList {
 public:
  // Copies the bytes of czech.dawg. Throws std::runtime_error, saying what is wrong, unless they are intact.
  explicit Dictionary(std::string_view file);
  ~Dictionary() override;

  std::optional<Prefix> follow(Prefix prefix, std::string_view letters) const override;
  bool isWord(Prefix prefix) const override;

 private:
  struct Graph;
  std::unique_ptr<Graph> graph;
};

}  // namespace verbolina
