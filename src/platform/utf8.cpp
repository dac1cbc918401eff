/*
 * Turns UTF-8 into code points and back. `decodeUtf8` takes one character at a time off the front
 * through `decodeFirst`, which needs a text that is not empty.
 */
#include "platform/utf8.h"

namespace verbolina {
namespace {

struct Decoded {
  char32_t character;
  std::size_t bytes;
};

Decoded decodeFirst(std::string_view text) {
  // Only one byte is consumed, so decoding resumes at the very next byte and a good character
  // after a broken one survives.
  constexpr Decoded broken{U'\uFFFD', 1};
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < bytes) return broken;

  // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t character = lead & (0x7F >> bytes);
  for (const char next : text.substr(1, bytes - 1)) {
    if ((next & 0xC0) != 0x80) return broken;
    character = character << 6 | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses overlong forms too: C0 80 gives 0, below the 0x80 that two bytes must reach.
  if (character < least[bytes] || character > 0x10FFFF || surrogate) return broken;
  return {character, bytes};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Decoded first = decodeFirst(text);
    characters += first.character;
    text.remove_prefix(first.bytes);
  }
  return characters;
}

std::string encodeUtf8(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The cast keeps the low byte, so the shift yields C0, E0 or F0. U+00E9 becomes C3 A9.
  std::string bytes{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  return bytes;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += encodeUtf8(character);
  return text;
}

}  // namespace verbolina
