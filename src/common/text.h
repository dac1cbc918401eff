#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All texts are UTF-8; lengths count letters, not bytes.
namespace verbolina {

// Both cover the Latin, Greek and Cyrillic alphabets, and replace broken bytes.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

int letterCount(std::string_view text);
std::vector<std::string> lettersOf(std::string_view text);
std::string firstLetters(std::string_view text, int count);
std::string joined(const std::vector<std::string>& pieces, std::string_view separator = "");
// Empty pieces are dropped.
std::vector<std::string> split(std::string_view text, char separator);
// The lines of a data file, without blank lines and "#" comments.
std::vector<std::string> dataLines(std::string_view text);

// The three forms of a noun that follows a number, as Czech agrees them: 1 bod, 2 to 4 body, 0 and 5 up bodů.
struct CountedNoun {
  std::string_view one, few, many;
};
// The count and its noun, as in "2 BODY".
std::string counted(std::int64_t count, const CountedNoun& noun);
inline constexpr CountedNoun pointsNoun{"BOD", "BODY", "BODŮ"};

// Nothing unless the whole text is one decimal number.
std::optional<std::int64_t> parseNumber(std::string_view text);

}  // namespace verbolina
