#include "dictionary/forms.h"

#include <dawgdic/dawg-builder.h>
#include <dawgdic/dictionary-builder.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "common/text.h"
#include "kit/check_word.h"
#include "kit/dictionary_file.h"
#include "platform/utf8.h"

namespace verbolina {
namespace {

using Word = std::u32string_view;

constexpr Word smallLetters = U"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
constexpr Word vowels = U"aáeéěiíoóuúůyý";

// Without a vowel, only a single r or l inside the word carries a syllable: krk and vlk, but not www or brr.
bool hasSyllable(Word word) {
  if (word.find_first_of(vowels) != word.npos) return true;
  const std::size_t liquid = word.find_first_of(U"rl", 1);
  return liquid < word.size() - 1 && word[liquid] != word[liquid + 1];
}

bool isPlayable(Word form) {
  return form.size() >= shortestWord && form.size() <= longestWord && hasSyllable(form);
}

// Capitals mark names and acronyms, a full stop an abbreviation; foreign letters are never dealt.
bool isCommonWord(Word stem) { return stem.find_first_not_of(smallLetters) == stem.npos; }

std::unordered_set<std::string> wordsOf(std::string_view text) {
  const std::vector<std::string> words = split(joined(dataLines(text), " "), ' ');
  return {words.begin(), words.end()};
}

}  // namespace

std::vector<std::string> playableForms(const Affixes& affixes, std::string_view entries,
                                       std::string_view notWords) {
  std::unordered_set<std::string> excluded = wordsOf(notWords);
  std::vector<std::string> forms;
  for (const std::string& line : dataLines(entries)) {
    const Entry entry(line);
    if (affixes.forbids(entry)) excluded.insert(encodeUtf8(entry.stem));
    if (!isCommonWord(entry.stem) || excluded.contains(encodeUtf8(entry.stem))) continue;
    affixes.expand(entry, [&](const std::u32string& form) {
      if (isPlayable(form)) forms.push_back(encodeUtf8(form));
    });
  }
  std::erase_if(forms, [&](const std::string& form) { return excluded.contains(form); });
  // The forms come almost in order, which suits a merge sort.
  std::stable_sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

std::string dictionaryFile(const std::vector<std::string>& words) {
  if (words.empty()) throw std::runtime_error("there are no words");
  dawgdic::DawgBuilder builder;
  for (const std::string& word : words)
    if (!builder.Insert(word.c_str())) throw std::runtime_error("out of order: " + word);
  dawgdic::Dawg dawg;
  dawgdic::Dictionary graph;
  if (!builder.Finish(&dawg) || !dawgdic::DictionaryBuilder::Build(dawg, &graph))
    throw std::runtime_error("the words do not fit into a graph");
  return packDictionary({reinterpret_cast<const char*>(graph.units()), graph.total_size()});
}

}  // namespace verbolina
