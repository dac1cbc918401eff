#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tiles/dictionary.h"

// The real dictionary, for tests and benchmarks that link `built_dictionary`.
namespace verbolina {

inline std::string readDictionaryFile() {
  std::string bytes(std::filesystem::file_size(DICTIONARY_FILE), '\0');
  std::ifstream(DICTIONARY_FILE, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

inline const Dictionary& czech() {
  static const Dictionary dictionary(readDictionaryFile());
  return dictionary;
}

}  // namespace verbolina
