#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verbolina {

// URL-encoded variables: the shape of every request body and reply of the server.
std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& variables);

// Decodes %XX; a broken escape stands for itself. In a form, a "+" stands for a space too.
std::string unescape(std::string_view text, bool plusIsSpace);

using Form = std::map<std::string, std::string>;

// Takes any bytes: a broken escape stands for itself, and of a repeated name the first value counts.
Form decodeForm(std::string_view text);

}  // namespace verbolina
