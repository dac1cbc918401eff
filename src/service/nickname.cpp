#include "service/nickname.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "service/drawn_characters.h"

namespace verbolina {
namespace {

using std::invalid_argument;

// Most marks that one letter may carry: Vietnamese stacks two.
constexpr int maxMarks = 2;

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

// Every format character (joiners, marks of direction, the interlinear annotation marks and the rest), and
// what else Unicode leaves undrawn.
bool drawsNothing(char32_t c) {
  const auto character = static_cast<UChar32>(c);
  return u_charType(character) == U_FORMAT_CHAR ||
         u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The braille pattern without dots is blank too.
bool isSpace(UChar32 c) { return u_charType(c) == U_SPACE_SEPARATOR || c == 0x2800; }

bool isMark(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; }

// An ICU call that fails is a fault of this program or of its library, not of the name.
void check(UErrorCode error) {
  if (U_FAILURE(error))
    throw std::runtime_error(std::string("cannot read a nickname: ") + u_errorName(error));
}

// Composing may make a text longer as well as shorter, so ICU sizes what it gives.
icu::UnicodeString normalized(const icu::UnicodeString& text,
                              const icu::Normalizer2* (*instance)(UErrorCode&)) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* form = instance(error);
  check(error);
  icu::UnicodeString result = form->normalize(text, error);
  check(error);
  return result;
}

// Counted with every mark apart, so that a letter composed with one counts it.
void checkMarks(const icu::UnicodeString& decomposed) {
  int marks = 0;
  for (std::int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
    marks = isMark(decomposed.char32At(at)) ? marks + 1 : 0;
    if (marks > maxMarks)
      throw invalid_argument("nickname must carry at most " + std::to_string(maxMarks) +
                             " marks on a letter");
  }
}

}  // namespace

std::string keptNickname(std::string_view sent, int maxLetters) {
  std::u32string characters = decoded(sent);
  if (std::ranges::any_of(characters, unshowable))
    throw invalid_argument("nickname must hold no control, private or unassigned characters");
  std::erase_if(characters, drawsNothing);

  const icu::UnicodeString decomposed =
      normalized(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                               static_cast<std::int32_t>(characters.size())),
                 &icu::Normalizer2::getNFDInstance);
  checkMarks(decomposed);
  const icu::UnicodeString composed = normalized(decomposed, &icu::Normalizer2::getNFCInstance);

  std::string kept;
  int letters = 0;
  bool space = false, seen = false;
  for (std::int32_t at = 0; at < composed.length(); at = composed.moveIndex32(at, 1)) {
    const UChar32 c = composed.char32At(at);
    if (isSpace(c)) {
      space = !kept.empty();
      continue;
    }
    if (!appDraws(static_cast<char32_t>(c)))
      throw invalid_argument("nickname must hold only characters that the app can show");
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
