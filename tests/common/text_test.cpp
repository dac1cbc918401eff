/*
 * Checks the text helpers on Czech letters, damaged UTF-8 and counted nouns, and the form coding
 * on text that must come back unchanged.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include "common/form.h"

namespace verbolina {
namespace {

TEST(Text, ConvertsAndCountsEveryCzechLetter) {
  const std::string small = "příliš žluťoučký kůň úpěl ďábelské ódy 7";
  const std::string capitals = "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY 7";
  EXPECT_EQ(upper(small), capitals);
  EXPECT_EQ(lower(capitals), small);
  // Every character counts, not bytes: 33 letters, six spaces and the digit.
  EXPECT_EQ(letterCount(small), 40);
  EXPECT_EQ(firstLetters(capitals, 3), "PŘÍ");
}

TEST(Text, ReplacesBrokenBytes) {
  EXPECT_EQ(upper("a\xC5"), "A\uFFFD");
  // Each byte of an overlong form or a surrogate gets its own mark.
  EXPECT_EQ(upper("\xC0\xAFz"), "\uFFFD\uFFFDZ");
  EXPECT_EQ(upper("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(upper("€😀"), "€😀");
}

TEST(Text, ANumberAgreesWithItsNoun) {
  const CountedNoun points{"bod", "body", "bodů"};
  // The sign does not matter to the noun, and INT64_MIN has no positive counterpart to negate
  // into.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 bodů"},  {1, "1 bod"},    {2, "2 body"},       {4, "4 body"},
      {5, "5 bodů"},  {11, "11 bodů"}, {22, "22 bodů"},     {101, "101 bodů"},
      {-1, "-1 bod"}, {-3, "-3 body"}, {1147, "1147 bodů"}, {INT64_MIN, "-9223372036854775808 bodů"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(counted(count, points), text);
}

TEST(Form, CarriesAnyTextAndSurvivesBrokenEscapes) {
  const std::string nick = "Žofie &=+%#";
  EXPECT_EQ(decodeForm(encodeForm({{"nick", nick}, {"score", "7"}})), (Form{{"nick", nick}, {"score", "7"}}));
  // Broken escapes stay as they are, the first "a" wins, and empty pairs and the line end are
  // dropped.
  EXPECT_EQ(decodeForm("&a=%zz+%4&b&a=2&c=%41\r\n"), (Form{{"a", "%zz %4"}, {"b", ""}, {"c", "A"}}));
}

}  // namespace
}  // namespace verbolina
