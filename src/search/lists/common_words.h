#pragma once

#include <string>
#include <vector>

namespace verbolina {

// Everyday words of every length, in capitals, each once. They come grouped by length: shuffle before use.
const std::vector<std::string>& czechWords();

}  // namespace verbolina
