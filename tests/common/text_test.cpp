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
  EXPECT_EQ(letterCount(small), 40);
  EXPECT_EQ(firstLetters(capitals, 3), "PŘÍ");
}

TEST(Text, ReplacesBrokenBytes) {
  EXPECT_EQ(upper("a\xC5"), "A\uFFFD");
  EXPECT_EQ(upper("\xC0\xAFz"), "\uFFFD\uFFFDZ");
  EXPECT_EQ(upper("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(upper("€😀"), "€😀");
}

TEST(Form, CarriesAnyTextAndSurvivesBrokenEscapes) {
  const std::string nick = "Žofie &=+%#";
  EXPECT_EQ(decodeForm(encodeForm({{"nick", nick}, {"score", "7"}})), (Form{{"nick", nick}, {"score", "7"}}));
  EXPECT_EQ(decodeForm("&a=%zz+%4&b&a=2&c=%41\r\n"), (Form{{"a", "%zz %4"}, {"b", ""}, {"c", "A"}}));
}

}  // namespace
}  // namespace verbolina
