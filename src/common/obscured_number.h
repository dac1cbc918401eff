#pragma once

#include <cstdint>

namespace verbolina {

// A score that never lies in memory as itself, so that searching the memory for it finds nothing.
class ObscuredNumber {
 public:
  explicit ObscuredNumber(int number = 0) { set(number); }

  int value() const { return static_cast<int>(hidden ^ mask); }
  void set(int number) {
    mask = mask * 1664525 + 1013904223;
    hidden = static_cast<std::uint32_t>(number) ^ mask;
  }

 private:
  std::uint32_t mask = 0x5EED1234, hidden = 0;
};

}  // namespace verbolina
