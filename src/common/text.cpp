/*
 * Turns UTF-8 text into code points, works on those and encodes the result again, so a letter of
 * several bytes counts as one. Both case conversions read one table of capitals, in opposite
 * directions. Splitting goes byte by byte, which suits an ASCII separator, as its byte does not
 * occur inside a longer UTF-8 character.
 */
#include "common/text.h"

#include <algorithm>
#include <charconv>

#include "platform/utf8.h"

namespace verbolina {
namespace {

// Every `step`-th character from `first` to `last` is a capital whose small letter lies `offset` further on.
struct Capitals {
  char32_t first, last, step;
  int offset;

  bool holds(char32_t c) const { return c >= first && c <= last && (c - first) % step == 0; }
};

// With step 2, capitals and small letters alternate; a new range begins where the capitals switch
// between even and odd codes. Ÿ stands alone because its small letter lies before it: 376 − 121 =
// 255.
constexpr Capitals capitals[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32},   {U'Ā', U'Į', 2, 1}, {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ÿ', U'Ÿ', 1, -121}, {U'Ź', U'Ž', 2, 1}, {U'Α', U'Ρ', 1, 32},
    {U'Σ', U'Ϋ', 1, 32}, {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32},
};

char32_t toLower(char32_t c) {
  for (const Capitals& range : capitals)
    if (range.holds(c)) return c + range.offset;
  return c;
}

// Steps back by each range's offset and asks whether a capital lies there: č is 269, and 269 − 1 =
// 268 is Č.
char32_t toUpper(char32_t c) {
  for (const Capitals& range : capitals)
    if (range.holds(c - range.offset)) return c - range.offset;
  return c;
}

std::string converted(std::string_view text, char32_t (*convert)(char32_t)) {
  std::string result;
  for (const char32_t c : decodeUtf8(text)) result += encodeUtf8(convert(c));
  return result;
}

}  // namespace

std::string upper(std::string_view text) { return converted(text, toUpper); }

std::string lower(std::string_view text) { return converted(text, toLower); }

int letterCount(std::string_view text) { return static_cast<int>(decodeUtf8(text).size()); }

std::vector<std::string> lettersOf(std::string_view text) {
  std::vector<std::string> letters;
  for (const char32_t c : decodeUtf8(text)) letters.push_back(encodeUtf8(c));
  return letters;
}

std::string firstLetters(std::string_view text, int count) {
  // A negative count would become a huge unsigned length and take the whole text, so it is raised
  // to 0.
  return encodeUtf8(decodeUtf8(text).substr(0, std::max(count, 0)));
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    // Skips the separator too, but not past the end when the last piece has none.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::vector<std::string> dataLines(std::string_view text) {
  std::vector<std::string> lines = split(text, '\n');
  std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
  return lines;
}

std::string counted(std::int64_t count, const CountedNoun& noun) {
  // A minus sign changes nothing: −1 bod, −3 body.
  const bool one = count == 1 || count == -1,
             few = (count >= 2 && count <= 4) || (count >= -4 && count <= -2);
  // The whole number decides, not its last digit, so 22 takes the form for many.
  const std::string_view form = one ? noun.one : few ? noun.few : noun.many;
  return std::to_string(count) + " " + std::string(form);
}

std::optional<std::int64_t> parseNumber(std::string_view text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Empty and overflowing texts set an error; "12a" parses as 12 but stops before the end.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace verbolina
