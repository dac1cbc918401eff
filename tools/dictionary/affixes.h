#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace verbolina {

// A line of a Hunspell .dic file, "stem/flags"; the text that an affix adds is written the same way.
struct Entry {
  explicit Entry(std::string_view line);

  std::u32string stem, flags;
};

// The rules of a Hunspell .aff file, as far as the Czech one uses them: flags of one letter, prefixes that
// combine with every suffix, and suffixes whose continuation flags allow a second suffix or a prefix.
class Affixes {
 public:
  using Visitor = std::function<void(const std::u32string& form)>;

  // Throws std::runtime_error for a rule outside these limits.
  explicit Affixes(std::string_view text);

  // Visits the stem and everything that its flags make of it. A form may come more than once.
  void expand(const Entry& entry, const Visitor& visit) const;

  // Such an entry names a form that the rules make but the language lacks.
  bool forbids(const Entry& entry) const;

 private:
  struct LetterClass {
    std::u32string letters;
    bool negated = false;
  };

  struct Suffix {
    std::u32string strip;
    Entry add;
    std::vector<LetterClass> ending;

    bool fits(std::u32string_view word) const;
  };

  static std::vector<LetterClass> parseEnding(std::u32string_view pattern);
  void addRule(const std::vector<std::string>& fields);
  void visitPrefixed(const std::u32string& word, std::u32string_view flags, const Visitor& visit) const;
  void visitSuffixed(const std::u32string& word, std::u32string_view flags, const std::u32string& prefixFlags,
                     int depth, const Visitor& visit) const;

  std::multimap<char32_t, std::u32string> prefixes;
  std::map<char32_t, std::vector<Suffix>> suffixes;
  std::u32string forbiddenFlag;
};

}  // namespace verbolina
