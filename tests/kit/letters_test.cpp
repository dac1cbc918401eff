/*
 * Checks how letters are drawn, valued and told apart as vowels. letterAt turns a number from 0 up
 * to 100 into a letter, and getLetteren makes such draws from a Random.
 */
#include "kit/letters.h"

#include <gtest/gtest.h>

#include <map>

#include "common/text.h"

namespace verbolina {
namespace {

TEST(Letters, ADrawOnABoundBelongsToThatRow) {
  const std::pair<double, Letter> cases[] = {{0, "A"},  {6.93, "A"},   {6.931, "Á"},
                                             {17, "Ď"}, {17.001, "E"}, {99.999, "Ž"}};
  for (const auto& [draw, letter] : cases) EXPECT_EQ(letterAt(draw), letter) << draw;
}

TEST(Letters, AreDealtByTheirFrequency) {
  constexpr int draws = 200'000;
  // The fixed seed makes the shares repeatable. Q is expected about 20 times in 200,000 draws, and
  // its tolerance allows roughly 4 to 36.
  Random random(1);
  std::map<Letter, double> percent;
  for (int i = 0; i < draws; ++i) percent[getLetteren(random)] += 100.0 / draws;

  double vowels = 0;
  for (const auto& [letter, share] : percent) vowels += jeSamohl(letter) ? share : 0;
  // Counted before the lookups below, since operator[] on the map would add a letter that was
  // never drawn.
  EXPECT_EQ(percent.size(), 41u);
  EXPECT_FALSE(percent.contains("CH"));
  EXPECT_NEAR(percent["O"], 8.64, 0.2);
  EXPECT_NEAR(percent["E"], 7.52, 0.2);
  EXPECT_NEAR(percent["Q"], 0.01, 0.008);
  EXPECT_NEAR(vowels, 44.31, 0.3);
}

TEST(Letters, HaveTheirValues) {
  // Row n holds the letters worth n + 1. Lower-case a and AA are no letters of the game and get 8,
  // as the empty string does.
  const char* byValue[] = {"O E A N T", "S I V",  "K M Í R P L D U", "Z Á J", "Y B C Ř",
                           "Ě É",       "CH H Ý", "Ž Č Š Ů a AA",    "F G Ú", "Ň X Ť Ó Ď W Q"};
  for (int value = 1; value <= 10; ++value)
    for (const Letter& letter : split(byValue[value - 1], ' '))
      EXPECT_EQ(getPointsen(letter), value) << letter;
  EXPECT_EQ(getPointsen(""), 8);
}

TEST(Letters, VowelsAreCapitalsOtherThanLongO) {
  for (const char* vowel : {"A", "Y", "Ý", "Ů", "Ě"}) EXPECT_TRUE(jeSamohl(vowel)) << vowel;
  for (const char* other : {"Ó", "R", "a", ""}) EXPECT_FALSE(jeSamohl(other)) << other;
}

}  // namespace
}  // namespace verbolina
