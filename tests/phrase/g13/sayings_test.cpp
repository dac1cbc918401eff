/*
 * Holds the two lists of sayings to the limits of the game: their number, uniqueness, characters,
 * length and vocabulary. After the two counts, the tests pool both lists through everySaying.
 * Where only the words matter, withoutMarks first reduces a saying to lower-case letters and
 * spaces.
 */
#include "phrase/g13/sayings.h"

#include <gmock/gmock.h>

#include <set>

#include "common/text.h"
#include "dictionary/built_dictionary.h"

namespace verbolina::g13 {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;
using testing::Each;
using testing::EndsWith;

// Lower case only, so a text has to go through lower before it is looked up here. The letters ď,
// ť, ň and ó are absent, so a saying with one of them fails the keyboard test.
constexpr std::string_view keyLetters = "ěščřžýáíéúůqwertzuiopasdfghjklyxcvbnm";

template <typename Number>
auto between(Number least, Number most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

std::vector<std::string> everySaying() {
  std::vector<std::string> all = sayings();
  // begin and end come from separate calls, so browseSayings has to return the same lasting list
  // each time.
  all.insert(all.end(), browseSayings().begin(), browseSayings().end());
  return all;
}

// A mark becomes a space instead of vanishing, so "bude-li" gives the two words "bude" and "li".
std::string withoutMarks(std::string_view text) {
  std::string plain;
  for (const std::string& letter : lettersOf(lower(text)))
    plain += keyLetters.find(letter) == keyLetters.npos ? " " : letter;
  return plain;
}

TEST(Sayings, AreAllDifferentAndTheBrowsePageGivesNoneAway) {
  EXPECT_EQ(sayings().size(), 152u);
  EXPECT_EQ(browseSayings().size(), 6u);
  std::set<std::vector<std::string>> seen;
  // The set spans both lists, so a browse saying that differs from another one only in capitals
  // fails here.
  for (const std::string& saying : everySaying())
    EXPECT_TRUE(seen.insert(split(withoutMarks(saying), ' ')).second) << saying;
}

TEST(Sayings, FitTheBoardAndTheKeyboard) {
  const auto allowed = lettersOf(std::string(keyLetters) + " 0123456789;:,!?.–'-/’‘");
  for (const std::string& saying : everySaying()) {
    SCOPED_TRACE(saying);
    EXPECT_THAT(letterCount(saying), between(34, 118));
    EXPECT_THAT(lettersOf(lower(saying)), Each(AnyOfArray(allowed)));
    // Lowering must change the first letter, so a saying that opens with a digit or a quotation
    // mark fails.
    EXPECT_NE(firstLetters(saying, 1), lower(firstLetters(saying, 1)));
    EXPECT_THAT(saying, AnyOf(EndsWith("."), EndsWith("!")));

    const auto words = split(saying, ' ');
    EXPECT_EQ(joined(words, " "), saying);
    EXPECT_THAT(words.size(), between(5u, 23u));
    for (const std::string& word : words) EXPECT_LE(letterCount(word), 16) << word;
  }
}

TEST(Sayings, UseWordsOfTheDictionary) {
  // The dictionary holds no proper names, and only words of 3 to 12 letters.
  const std::set<std::string> names = {"brna",   "kolumbus", "ostravy", "pepa",      "šumava",
                                       "vánoce", "vánocích", "vánocům", "velikonoce"};
  for (const std::string& saying : everySaying())
    for (const std::string& word : split(withoutMarks(saying), ' ')) {
      if (names.contains(word) || letterCount(word) < 3 || letterCount(word) > 12) continue;
      EXPECT_TRUE(czech().contains(word)) << word << " in: " << saying;
    }
}

}  // namespace
}  // namespace verbolina::g13
