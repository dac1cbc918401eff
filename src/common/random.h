#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace verbolina {

// The app's one source of chance. The standard distributions differ between libraries; this gives the same
// numbers from the same seed on every back end.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // Uniform in [0, 1), by SplitMix64.
  double uniform() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
  }

  // Uniform from 0 to count - 1.
  int below(int count) { return static_cast<int>(uniform() * count); }

  const auto& pick(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

  // A uniform shuffle.
  void randomSort(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[below(i + 1)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace verbolina
