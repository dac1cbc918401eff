/*
 * Turns name and value pairs into URL-encoded text and back. Separators are added after escaping
 * and split before unescaping, so a "&" or "=" inside a value survives the round trip.
 */
#include "common/form.h"

#include <cctype>
#include <charconv>

#include "common/text.h"

namespace verbolina {
namespace {

std::string escaped(std::string_view text) {
  constexpr std::string_view digits = "0123456789ABCDEF", unreserved = "-._~";
  std::string result;
  for (const char c : text) {
    // `char` may be signed, and a negative value would break both `isalnum` and the digit lookup
    // below.
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are escaped whatever the locale: a space becomes "%20", and "č" in UTF-8
    // becomes "%C4%8D".
    if ((byte < 0x80 && std::isalnum(byte)) || unreserved.find(c) != std::string_view::npos)
      result += c;
    else
      result += {'%', digits[byte >> 4], digits[byte & 15]};
  }
  return result;
}

}  // namespace

std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& variables) {
  std::vector<std::string> pairs;
  pairs.reserve(variables.size());
  for (const auto& [name, value] : variables) pairs.push_back(escaped(name) + "=" + escaped(value));
  return joined(pairs, "&");
}

std::string unescape(std::string_view text, bool plusIsSpace) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* at = text.data() + i;
    unsigned char byte = 0;
    // Both digits must be consumed: "%41" gives "A", while "%4g" stops after one digit and its "%"
    // is copied as it stands.
    if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
      result += static_cast<char>(byte);
      i += 2;
    } else {
      result += *at == '+' && plusIsSpace ? ' ' : *at;
    }
  }
  return result;
}

Form decodeForm(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  Form form;
  for (const std::string& pair : split(text, '&')) {
    // Only the first "=" separates, so "a=b=c" gives "a" the value "b=c"; a name without one gets
    // an empty value.
    const std::size_t equals = pair.find('=');
    form.emplace(unescape(pair.substr(0, equals), true),
                 equals == std::string::npos ? "" : unescape(pair.substr(equals + 1), true));
  }
  return form;
}

}  // namespace verbolina
