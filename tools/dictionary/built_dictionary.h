#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tiles/dictionary.h"

// The real dictionary, for tests and benchmarks that link `built_dictionary`.
namespace verbolina {

inline std::string readDictionaryFile() {
  std::ostringstream bytes;
  bytes << std::ifstream(DICTIONARY_FILE, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

inline const Dictionary& czech() {
  static const Dictionary dictionary(readDictionaryFile());
  return dictionary;
}

}  // namespace verbolina
