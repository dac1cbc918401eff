#pragma once

#include <functional>
#include <optional>

namespace verbolina {

// Characters that have no look of their own: controls, and the marks of format and direction. U+202E would
// turn the rest of a line around in a browser, and a font that lacks one draws a box.
bool invisible(char32_t character);

// What every canvas draws for a character of a text: nothing for an invisible one, the character itself
// where the font has it, and otherwise a plain question mark, where the font has that, for a broken or
// foreign letter never shows as the box of a missing glyph.
std::optional<char32_t> shownAs(char32_t character, const std::function<bool(char32_t)>& fontHas);

}  // namespace verbolina
