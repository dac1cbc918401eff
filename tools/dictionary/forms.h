#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/affixes.h"

namespace verbolina {

// Every form that a player may use, sorted by bytes, each once. `entries` is the text of a .dic file.
// `notWords` lists, between blanks, what to leave out; a listed stem takes its inflections with it.
std::vector<std::string> playableForms(const Affixes& affixes, std::string_view entries,
                                       std::string_view notWords);

// The bytes of a dictionary file that holds these sorted words.
std::string dictionaryFile(const std::vector<std::string>& words);

}  // namespace verbolina
