/*
 * Reads affix rules and applies them to dictionary entries. The constructor sorts the rules by
 * flag into prefixes and suffixes; expand then looks up each flag of an entry and passes every
 * resulting form to the visitor. Suffixes are applied recursively, and each form made on the way
 * is also given its prefixes.
 */
#include "dictionary/affixes.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"
#include "platform/utf8.h"

namespace verbolina {
namespace {

// Bounds the recursion in visitSuffixed, which a suffix whose flags lead back to itself would
// otherwise keep going.
constexpr int mostSuffixes = 2;

// The file writes the empty text as "0".
std::u32string orNothing(const std::u32string& text) { return text == U"0" ? U"" : text; }

}  // namespace

Entry::Entry(std::string_view line) {
  // Without a slash, find gives npos, the whole line becomes the stem and the flags stay empty.
  const auto slash = line.find('/');
  stem = orNothing(decodeUtf8(line.substr(0, slash)));
  if (slash != line.npos) flags = decodeUtf8(line.substr(slash + 1));
}

Affixes::Affixes(std::string_view text) {
  for (const std::string& line : dataLines(text)) {
    const std::vector<std::string> fields = split(std::string_view(line).substr(0, line.find('#')), ' ');
    if (fields.size() < 2) continue;
    if (fields[0] == "FORBIDDENWORD") forbiddenFlag = decodeUtf8(fields[1]);
    if (fields[0] == "PFX" || fields[0] == "SFX") addRule(fields);
  }
}

// "SFX flag Y count" heads a group; its rules are "SFX flag strip add condition".
void Affixes::addRule(const std::vector<std::string>& fields) {
  // A group headed by anything but Y is not skipped here: its four fields match no branch below,
  // so it throws.
  if (fields.size() == 4 && fields[2] == "Y") return;
  const char32_t flag = decodeUtf8(fields[1]).front();
  if (fields.size() == 5 && fields[0] == "SFX")
    suffixes[flag].push_back(
        {orNothing(decodeUtf8(fields[2])), Entry(fields[3]), parseEnding(decodeUtf8(fields[4]))});
  else if (fields.size() == 5 && fields[2] == "0" && fields[4] == ".")
    prefixes.emplace(flag, decodeUtf8(fields[3]));
  else
    throw std::runtime_error("unsupported affix rule: " + joined(fields, " "));
}

// Each letter is given as itself, "[these]", "[^not these]" or "." for any.
std::vector<Affixes::LetterClass> Affixes::parseEnding(std::u32string_view pattern) {
  std::vector<LetterClass> ending;
  bool inBrackets = false;
  for (const char32_t c : pattern) {
    // Outside brackets each character opens a class of its own. "[^ai]ch" gives three: not a or i,
    // then c, then h. A "." becomes a negated class without letters, which admits any letter.
    if (!inBrackets) ending.emplace_back();
    if (c == '[' || c == ']')
      inBrackets = c == '[';
    else if (c == '^' || c == '.')
      ending.back().negated = true;
    else
      ending.back().letters += c;
  }
  return ending;
}

bool Affixes::Suffix::fits(std::u32string_view word) const {
  const auto admits = [](const LetterClass& wanted, char32_t letter) {
    // True for a listed letter in a plain class and for an unlisted one in a negated class.
    return (wanted.letters.find(letter) == wanted.letters.npos) == wanted.negated;
  };
  // The word must be longer than what is stripped, so that some of it remains. The check against
  // the ending's size must precede std::equal, which would otherwise read past the start of a
  // short word.
  return word.size() > strip.size() && word.size() >= ending.size() &&
         std::equal(ending.rbegin(), ending.rend(), word.rbegin(), admits) && word.ends_with(strip);
}

void Affixes::expand(const Entry& entry, const Visitor& visit) const {
  visitPrefixed(entry.stem, entry.flags, visit);
  visitSuffixed(entry.stem, entry.flags, entry.flags, 1, visit);
}

bool Affixes::forbids(const Entry& entry) const {
  // Without a FORBIDDENWORD line the flag is empty, the search finds nothing and no entry is
  // forbidden.
  return entry.flags.find_first_of(forbiddenFlag) != entry.flags.npos;
}

void Affixes::visitPrefixed(const std::u32string& word, std::u32string_view flags,
                            const Visitor& visit) const {
  visit(word);
  for (const char32_t flag : flags)
    for (auto [prefix, end] = prefixes.equal_range(flag); prefix != end; ++prefix)
      visit(prefix->second + word);
}

void Affixes::visitSuffixed(const std::u32string& word, std::u32string_view flags,
                            const std::u32string& prefixFlags, int depth, const Visitor& visit) const {
  for (const char32_t flag : flags) {
    const auto group = suffixes.find(flag);
    if (group == suffixes.end()) continue;
    for (const Suffix& suffix : group->second) {
      if (!suffix.fits(word)) continue;
      // Stripping "ý" from "nový" and adding "ého" gives "nového".
      const std::u32string form = word.substr(0, word.size() - suffix.strip.size()) + suffix.add.stem;
      // The stem's flags are carried along for their prefixes alone; a second suffix has to come
      // from the flags of the first.
      const std::u32string allowed = prefixFlags + suffix.add.flags;
      visitPrefixed(form, allowed, visit);
      if (depth < mostSuffixes) visitSuffixed(form, suffix.add.flags, allowed, depth + 1, visit);
    }
  }
}

}  // namespace verbolina
