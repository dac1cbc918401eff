#pragma once

#include <string>

namespace verbolina {

inline std::string doubleDigitFormat(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// "02:59", with the hours in front only when there are any.
inline std::string convertToHHMMSS(int seconds) {
  const std::string hours = seconds >= 3600 ? doubleDigitFormat(seconds / 3600) + ":" : "";
  return hours + doubleDigitFormat(seconds % 3600 / 60) + ":" + doubleDigitFormat(seconds % 60);
}

}  // namespace verbolina
