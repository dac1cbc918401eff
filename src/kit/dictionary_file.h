#pragma once

#include <string>
#include <string_view>

// The dictionary's file: a signature, the word graph's size and checksum, then the graph. A graph is walked
// without bounds checks, so a damaged one must never be opened.
namespace verbolina {

std::string packDictionary(std::string_view graph);

// The file as the browser downloads it: the graph's units regrouped by byte, every unit's first byte, then
// every second one, and so on, which compresses an eighth smaller. `unspread` undoes it, whatever bytes it is
// given.
std::string spreadDictionary(std::string_view file);
std::string unspreadDictionary(std::string_view spread);

// What is wrong with a file that is not as it was packed, or null.
const char* dictionaryFault(std::string_view file);
// The graph within the file. Throws std::runtime_error for a file that is not as it was packed.
std::string_view unpackDictionary(std::string_view file);

}  // namespace verbolina
