#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/dictionary.h"
#include "platform/native/assets.h"

// The real dictionary, for tests and benchmarks that link `built_dictionary`.
namespace verbolina {

inline std::string readDictionaryFile() { return readAsset("czech.dawg"); }

inline const Dictionary& czech() {
  static const Dictionary dictionary(readDictionaryFile());
  return dictionary;
}

}  // namespace verbolina
