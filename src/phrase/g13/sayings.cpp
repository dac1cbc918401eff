/*
 * Splits each named text into lines on first use and hands out the same table by reference on
 * every later call.
 */
#include "phrase/g13/sayings.h"

#include "common/text.h"

namespace verbolina {

std::string_view sayingData(std::string_view name);

namespace g13 {

const std::vector<std::string>& sayings() {
  static const auto table = dataLines(sayingData("sayings.txt"));
  return table;
}

const std::vector<std::string>& browseSayings() {
  static const auto samples = dataLines(sayingData("sayings_browse.txt"));
  return samples;
}

}  // namespace g13
}  // namespace verbolina
