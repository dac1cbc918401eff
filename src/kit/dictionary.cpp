#include "kit/dictionary.h"

#include <dawgdic/dictionary.h>

#include <cstring>

#include "kit/dictionary_file.h"

namespace verbolina {

struct Dictionary::Graph : dawgdic::Dictionary {};

Dictionary::Dictionary(std::string_view file) : graph(std::make_unique<Graph>()) {
  const std::string_view bytes = unpackDictionary(file);
  std::vector<dawgdic::DictionaryUnit> units(bytes.size() / sizeof(dawgdic::DictionaryUnit));
  std::memcpy(units.data(), bytes.data(), units.size() * sizeof(dawgdic::DictionaryUnit));
  graph->SwapUnitsBuf(&units);
}

Dictionary::~Dictionary() = default;

std::optional<WordList::Prefix> Dictionary::follow(Prefix prefix, std::string_view letters) const {
  if (!graph->Follow(letters.data(), letters.size(), &prefix)) return std::nullopt;
  return prefix;
}

bool Dictionary::isWord(Prefix prefix) const { return graph->has_value(prefix); }

}  // namespace verbolina
