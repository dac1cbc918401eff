#pragma once

#include <string>
#include <vector>

#include "common/random.h"

namespace verbolina::g15 {

// The lengths of the words that are dealt.
inline constexpr int fewestTiles = 4, mostTiles = 8;

struct Topic {
  const char* title;
  int category;
  int leftOut = 0;  // the place, from 1, of a word of the category that the topic does without

  // Those that can be dealt. A word that is listed twice comes up twice as often.
  std::vector<std::string> words() const;
};

const std::vector<Topic>& topics();

// The topics in a random order, one for each word.
class TopicDeck {
 public:
  explicit TopicDeck(Random& random);

  const Topic& topic() const { return order[current_w]; }
  std::string randomletters() const { return random.pick(topic().words()); }
  void advance();

 private:
  Random& random;
  std::vector<Topic> order = topics();
  int current_w = 0;
};

}  // namespace verbolina::g15
