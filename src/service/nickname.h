#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace verbolina {

// A nickname as the boards keep it, so that one name that shows alike is one player: in sound UTF-8 and
// composed (NFC), without what draws nothing, its spaces of every kind made one space and none at its ends.
// Throws std::invalid_argument, saying why, for a name without a letter or a digit, with a character that a
// row cannot show (a control, a line break, a private or unassigned one, one that the app's fonts lack, a
// letter under a pile of marks), or of more than `maxLetters`.
std::string keptNickname(std::string_view sent, int maxLetters);

}  // namespace verbolina
