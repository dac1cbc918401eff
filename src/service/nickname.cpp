#include "service/nickname.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace verbolina {
namespace {

using std::invalid_argument;

std::u32string decoded(std::string_view text) {
  std::u32string characters;
  for (std::int32_t at = 0, size = static_cast<std::int32_t>(text.size()); at < size;) {
    UChar32 c;
    U8_NEXT(text.data(), at, size, c);
    if (c < 0) throw invalid_argument("nickname must be UTF-8");
    characters.push_back(static_cast<char32_t>(c));
  }
  return characters;
}

bool unshowable(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED: return true;
    default: return false;
  }
}

bool drawsNothing(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The braille pattern without dots is blank too.
bool isSpace(UChar32 c) { return u_charType(c) == U_SPACE_SEPARATOR || c == 0x2800; }

std::u16string composed(const std::u32string& characters) {
  UErrorCode error = U_ZERO_ERROR;
  std::u16string units(characters.size() * 2 + 1, u'\0');
  std::int32_t length = 0;
  u_strFromUTF32(units.data(), static_cast<std::int32_t>(units.size()), &length,
                 reinterpret_cast<const UChar32*>(characters.data()),
                 static_cast<std::int32_t>(characters.size()), &error);
  const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
  // Composing never makes a text longer.
  std::u16string result(static_cast<std::size_t>(length) + 1, u'\0');
  const std::int32_t size = unorm2_normalize(nfc, units.data(), length, result.data(),
                                             static_cast<std::int32_t>(result.size()), &error);
  if (U_FAILURE(error))
    throw std::runtime_error(std::string("cannot compose a nickname: ") + u_errorName(error));
  result.resize(static_cast<std::size_t>(size));
  return result;
}

}  // namespace

std::string keptNickname(std::string_view sent, int maxLetters) {
  std::u32string characters = decoded(sent);
  if (std::ranges::any_of(characters, unshowable))
    throw invalid_argument("nickname must hold no control, private or unassigned characters");
  std::erase_if(characters, drawsNothing);

  std::u16string units = composed(characters);
  std::string kept;
  int letters = 0;
  bool space = false, seen = false;
  for (std::int32_t at = 0, size = static_cast<std::int32_t>(units.size()); at < size;) {
    UChar32 c;
    U16_NEXT(units.data(), at, size, c);
    if (isSpace(c)) {
      space = !kept.empty();
      continue;
    }
    if (std::exchange(space, false)) {
      kept += ' ';
      ++letters;
    }
    seen = seen || (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK));
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    kept.append(bytes, static_cast<std::size_t>(length));
    ++letters;
  }
  if (!seen) throw invalid_argument("nickname must show a letter or a digit");
  if (letters > maxLetters)
    throw invalid_argument("nickname must have 1 to " + std::to_string(maxLetters) + " characters");
  return kept;
}

}  // namespace verbolina
