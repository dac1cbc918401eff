#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace verbolina {

// Relative luminance of a 0xRRGGBB colour, from 0 for black to 1 for white.
inline double luminance(std::uint32_t rgb) {
  double sum = 0;
  for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
    const double channel = (rgb >> shift & 0xFF) / 255.0;
    sum += weight * (channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
  }
  return sum;
}

// The contrast ratio of two colours, from 1 to 21.
inline double contrastOf(std::uint32_t one, std::uint32_t other) {
  const double a = luminance(one), b = luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace verbolina
