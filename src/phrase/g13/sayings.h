#pragma once

#include <string>
#include <vector>

namespace verbolina::g13 {

// What the rounds are drawn from, in mixed case. They come grouped by topic: shuffle before use.
const std::vector<std::string>& sayings();

// Samples for the browse page, which no round plays.
const std::vector<std::string>& browseSayings();

}  // namespace verbolina::g13
