/*
 * Wraps a dawgdic graph as a word list that may still be on its way. Both the constructor and
 * `arrive` check the file before `take` builds the graph from it; until then no prefix can be
 * followed and nothing is a word.
 */
#include "kit/dictionary.h"

#include <dawgdic/dictionary.h>

#include <algorithm>
#include <cstring>

#include "kit/dictionary_file.h"

namespace verbolina {

struct Dictionary::Graph : dawgdic::Dictionary {};

static_assert(sizeof(dawgdic::DictionaryUnit) == 4, "spreadDictionary regroups units of four bytes");

Dictionary::Dictionary(std::string_view file) { take(unpackDictionary(file)); }

Dictionary::Dictionary() = default;

// Defined here because unique_ptr needs the complete Graph to delete it.
Dictionary::~Dictionary() = default;

void Dictionary::setArrival(double share, bool failing) {
  coming.share = std::clamp(share, 0.0, 1.0);
  coming.failing = failing;
}

bool Dictionary::arrive(std::string_view file) {
  // Checked first, so that a bad file is answered with false instead of the exception from
  // `unpackDictionary`, and a graph already held stays.
  if (dictionaryFault(file)) return false;
  take(unpackDictionary(file));
  return true;
}

void Dictionary::take(std::string_view bytes) {
  std::vector<dawgdic::DictionaryUnit> units(bytes.size() / sizeof(dawgdic::DictionaryUnit));
  // Copied rather than cast, as the bytes of a view need not be aligned for units.
  std::memcpy(units.data(), bytes.data(), units.size() * sizeof(dawgdic::DictionaryUnit));
  auto made = std::make_unique<Graph>();
  made->SwapUnitsBuf(&units);
  graph = std::move(made);
}

std::optional<WordList::Prefix> Dictionary::follow(Prefix prefix, std::string_view letters) const {
  if (!graph || !graph->Follow(letters.data(), letters.size(), &prefix)) return std::nullopt;
  return prefix;
}

bool Dictionary::isWord(Prefix prefix) const { return graph && graph->has_value(prefix); }

}  // namespace verbolina
