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
  // One that is downloaded while the app runs, and holds no word until `arrive` takes it whole.
  Dictionary();
  ~Dictionary() override;

  // How far the download has come.
  void setArrival(double share, bool failing);
  // Copies the bytes of czech.dawg, unless they are not intact: then it stays as it was, and says so.
  bool arrive(std::string_view file);

  Arrival arrival() const override { return graph ? Arrival{} : coming; }
  std::optional<Prefix> follow(Prefix prefix, std::string_view letters) const override;
  bool isWord(Prefix prefix) const override;

 private:
  struct Graph;
  void take(std::string_view graph);

  std::unique_ptr<Graph> graph;
  Arrival coming{.whole = false, .share = 0};
};

}  // namespace verbolina
