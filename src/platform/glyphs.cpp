#include "platform/glyphs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace verbolina {

bool invisible(char32_t character) {
  // Controls, the soft hyphen, and the format marks of Unicode: joiners, direction marks, embeddings and
  // isolates, invisible operators, variation selectors, the byte order mark and tags.
  static constexpr std::array<std::pair<char32_t, char32_t>, 19> ranges{{
      {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},
      {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F}, {0x2028, 0x202E},
      {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
      {0xFFF0, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xD800, 0xDFFF},
  }};
  return std::any_of(ranges.begin(), ranges.end(), [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

std::optional<char32_t> shownAs(char32_t character, const std::function<bool(char32_t)>& fontHas) {
  if (invisible(character)) return std::nullopt;
  if (fontHas(character)) return character;
  if (fontHas(U'?')) return U'?';
  return std::nullopt;
}

}  // namespace verbolina
