/*
 * Pins down the word lists that the games draw on: the themed categories, the levels built from
 * them and the common Czech words. The category tests compare each list with a table of expected
 * figures and look for words that are anagrams of each other. The tests of spelling and of the
 * dictionary run over one merged set of all the lists, so a word that stands in several is checked
 * once. A deliberate change to a list therefore usually needs new figures here too.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <stdexcept>

#include "common/text.h"
#include "dictionary/built_dictionary.h"
#include "search/lists/categories.h"
#include "search/lists/common_words.h"

namespace verbolina {
namespace {

// The figures expected of one category. The lengths and entries cover the list as it stands,
// repeats included, while the upTo counts are of distinct words from 3 letters up. OVOCE, for
// example, has 16 entries and 1 repeat, so 15 distinct words; 14 have at most nine letters, which
// leaves one of ten.
struct Shape {
  std::string_view title;
  std::size_t entries, repeats;
  int shortest, longest;
  std::size_t upToFive, upToSeven, upToNine;
};

// The order is that of the category numbers, which start at 1, so category n is compared with
// shapes[n - 1].
constexpr Shape shapes[categoryCount] = {
    {"ZVÍŘATA", 25, 1, 3, 7, 17, 24, 24},       {"NAROZENINY", 13, 0, 4, 9, 3, 10, 13},
    {"PENÍZE", 15, 0, 3, 9, 4, 11, 15},         {"OBLEČENÍ", 17, 0, 4, 8, 9, 16, 17},
    {"KEMPOVÁNÍ", 17, 0, 3, 7, 9, 17, 17},      {"PLÁŽ", 21, 1, 3, 9, 14, 18, 20},
    {"ZVÍŘATA V ZOO", 16, 0, 3, 8, 10, 13, 16}, {"čísla", 20, 0, 3, 9, 10, 17, 20},
    {"LIDSKÉ TĚLO", 27, 1, 3, 8, 20, 25, 26},   {"PTÁCI", 17, 0, 3, 8, 11, 16, 17},
    {"LOŽNICE", 13, 0, 4, 7, 5, 13, 13},        {"GEOGRAFIE", 13, 0, 4, 8, 8, 12, 13},
    {"NÁRODNOSTI", 16, 0, 5, 9, 3, 11, 16},     {"LETIŠTĚ", 19, 0, 3, 9, 6, 16, 19},
    {"VODNÍ ZVÍŘATA", 14, 0, 4, 10, 7, 11, 13}, {"SAVCI", 23, 0, 3, 8, 18, 21, 23},
    {"ŠKOLA", 30, 0, 4, 8, 14, 24, 30},         {"KOUPELNA", 15, 0, 4, 8, 6, 14, 15},
    {"NÁPOJE", 13, 0, 3, 8, 9, 12, 13},         {"DOPRAVNÍ PROSTŘEDKY", 17, 0, 3, 11, 8, 14, 16},
    {"OVOCE", 16, 1, 4, 10, 4, 13, 14},         {"FOTBAL", 18, 1, 3, 8, 9, 16, 17},
    {"POČASÍ", 18, 0, 4, 7, 13, 18, 18},        {"KUCHYNĚ", 17, 0, 3, 8, 7, 16, 17},
    {"SVATBA", 17, 0, 4, 7, 9, 17, 17},         {"ZVÍŘATA NA FARMĚ", 17, 0, 3, 7, 12, 17, 17},
    {"ZELENINA", 14, 0, 4, 9, 5, 11, 14},       {"VÁNOCE", 15, 0, 3, 8, 5, 12, 15},
    {"BARVY", 14, 0, 4, 8, 8, 12, 14},          {"PÁRTY", 14, 0, 3, 8, 9, 13, 14},
    {"ZEMĚ", 26, 0, 4, 10, 12, 21, 25},         {"HRACÍ KARTY", 13, 0, 3, 8, 9, 12, 13},
    {"JÍDLO", 21, 0, 3, 8, 14, 20, 21},         {"ČÁSTI AUTA", 15, 0, 3, 7, 8, 15, 15},
    {"LESNÍ ZVÍŘATA", 19, 0, 3, 7, 16, 19, 19}, {"LODĚ", 12, 0, 3, 9, 6, 11, 12},
    {"NÁBYTEK", 15, 0, 4, 9, 7, 14, 15},        {"VELIKONOCE", 15, 0, 4, 8, 5, 11, 15},
    {"VAŘENÍ", 17, 0, 4, 8, 7, 16, 17},         {"SPORTY", 17, 1, 3, 10, 7, 12, 15},
};

// Counts letters rather than bytes, since an accented letter takes more than one byte in UTF-8.
// The map is sorted by length, so its first key is the shortest length and its last the longest.
std::map<int, int> countByLength(const std::vector<std::string>& words) {
  std::map<int, int> counts;
  for (const std::string& word : words) ++counts[letterCount(word)];
  return counts;
}

std::set<std::string> everyWord() {
  std::set<std::string> words(czechWords().begin(), czechWords().end());
  for (int number = 1; number <= categoryCount; ++number)
    words.insert(category(number).words.begin(), category(number).words.end());
  return words;
}

TEST(Categories, HaveTheirTitlesSizesAndLengths) {
  for (int number = 1; number <= categoryCount; ++number) {
    const CategoryWordList& list = category(number);
    const Shape& shape = shapes[number - 1];
    SCOPED_TRACE(shape.title);
    EXPECT_EQ(list.title, shape.title);
    // Has to be an ASSERT: the calls to begin() and rbegin() below are dereferenced, which an
    // empty list would not allow. A failure ends the whole test, later categories included.
    ASSERT_EQ(list.words.size(), shape.entries);
    EXPECT_EQ(std::set(list.words.begin(), list.words.end()).size(), shape.entries - shape.repeats);
    EXPECT_EQ(countByLength(list.words).begin()->first, shape.shortest);
    EXPECT_EQ(countByLength(list.words).rbegin()->first, shape.longest);
    EXPECT_EQ(list.distinctWords(3, 5).size(), shape.upToFive);
    EXPECT_EQ(list.distinctWords(3, 7).size(), shape.upToSeven);
    EXPECT_EQ(list.distinctWords(3, 9).size(), shape.upToNine);
  }
  EXPECT_THROW(category(0), std::out_of_range);
  EXPECT_THROW(category(categoryCount + 1), std::out_of_range);
}

// Only the dealt word solves an anagram, so no other word of its list may fit the same tiles.
TEST(Categories, OfferTenUnambiguousAnagrams) {
  for (int number = 1; number <= categoryCount; ++number) {
    // A rack is a word's letters regardless of order but with their repeats, so KOSA and SAKO
    // would give the same one and the second emplace would fail. The set is new for each category,
    // so words of different categories may share a rack.
    std::set<std::multiset<std::string>> racks;
    for (const std::string& word : category(number).distinctWords(4, 8)) {
      const auto letters = lettersOf(word);
      EXPECT_TRUE(racks.emplace(letters.begin(), letters.end()).second) << word;
    }
    EXPECT_GE(racks.size(), 10u) << category(number).title;
  }
}

TEST(Levels, RunThroughTheCategoriesAtEachDifficulty) {
  // The categories run through once for each difficulty, 40 levels at a time. Level 88 is 87 = 2 *
  // 40 + 7 steps from the first, which gives the third difficulty and category 8. The cases
  // include both ends of each block, where an error of one would show.
  const struct {
    int level;
    std::string_view title, difficulty;
  } cases[] = {
      {1, "ZVÍŘATA", "LEHKÉ"},  {40, "SPORTY", "LEHKÉ"}, {41, "ZVÍŘATA", "MEDIUM"}, {80, "SPORTY", "MEDIUM"},
      {81, "ZVÍŘATA", "TĚŽKÉ"}, {88, "čísla", "TĚŽKÉ"},  {120, "SPORTY", "TĚŽKÉ"},
  };
  for (const auto& [level, title, difficulty] : cases) {
    EXPECT_EQ(themedLevel(level).list.title, title) << level;
    EXPECT_EQ(difficultyName(themedLevel(level).difficulty), difficulty) << level;
  }
  EXPECT_THROW(themedLevel(0), std::out_of_range);
  EXPECT_THROW(themedLevel(121), std::out_of_range);
}

TEST(CommonWords, AreDistinctAndSpreadOverTheLengths) {
  const std::map<int, int> expected = {{1, 6},  {2, 22}, {3, 85},  {4, 156}, {5, 220}, {6, 155}, {7, 127},
                                       {8, 71}, {9, 27}, {10, 21}, {11, 4},  {12, 5},  {13, 2}};
  EXPECT_EQ(countByLength(czechWords()), expected);
  // The counts above add up to 901 as well, so no word occurs twice.
  EXPECT_EQ(std::set(czechWords().begin(), czechWords().end()).size(), 901u);
}

TEST(Words, AreInCzechCapitals) {
  // Q and W are absent, so a word with either fails, as does one with a space, a digit or a small
  // letter. Titles are not checked, and one of them is in small letters.
  const auto alphabet = lettersOf("ABCDEFGHIJKLMNOPRSTUVXYZÁÉÍÓÚÝČĎĚŇŘŠŤŮŽ");
  for (const std::string& word : everyWord())
    EXPECT_THAT(lettersOf(word), testing::Each(testing::AnyOfArray(alphabet))) << word;
}

TEST(Words, AreInTheDictionary) {
  // The dictionary holds no proper names, and only words of 3 to 12 letters.
  constexpr int nationalities = 13, countries = 31;
  // Names are exempted by word, not by list: one that also stands in another category is skipped
  // there too.
  std::set<std::string> names = {"JEŽÍŠEK"};
  for (const int number : {nationalities, countries})
    names.insert(category(number).words.begin(), category(number).words.end());

  for (const std::string& word : everyWord()) {
    if (names.contains(word) || letterCount(word) < 3 || letterCount(word) > 12) continue;
    // The lists are in capitals, but the dictionary is asked in small letters.
    EXPECT_TRUE(czech().contains(lower(word))) << word;
  }
}

}  // namespace
}  // namespace verbolina
