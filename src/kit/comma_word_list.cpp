/*
 * Stores the entries as a tree of numbered prefixes, one byte per step, so that a search can
 * extend a prefix without starting over.
 */
#include "kit/comma_word_list.h"

namespace verbolina {

CommaWordList::CommaWordList(std::string_view text) {
  for (auto open = text.find(','); open != text.npos;) {
    // In ",pes," the commas at 0 and 4 enclose "pes"; text before the first comma or after the
    // last is dropped.
    const auto close = text.find(',', open + 1);
    if (close != text.npos) add(text.substr(open + 1, close - open - 1));
    open = close;
  }
}

void CommaWordList::add(std::string_view entry) {
  Prefix prefix = start;
  for (const char byte : entry) {
    // Prefixes are numbered from 1 as steps are added; an existing step keeps its number, so
    // entries with a common beginning share it.
    const auto unused = static_cast<Prefix>(steps.size() + 1);
    prefix = steps.try_emplace({prefix, byte}, unused).first->second;
  }
  ends.insert(prefix);
}

std::optional<WordList::Prefix> CommaWordList::follow(Prefix prefix, std::string_view letters) const {
  for (const char byte : letters) {
    const auto step = steps.find({prefix, byte});
    if (step == steps.end()) return std::nullopt;
    prefix = step->second;
  }
  return prefix;
}

}  // namespace verbolina
