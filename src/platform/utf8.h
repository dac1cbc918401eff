#pragma once

#include <string>
#include <string_view>

namespace verbolina {

// Each broken byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace verbolina
