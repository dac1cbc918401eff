/*
 * Checks two small helpers on fixed values: the list of found words and the text of a time.
 */
#include <gmock/gmock.h>

#include "tiles/found_words.h"
#include "tiles/time_text.h"

namespace verbolina {
namespace {

TEST(FoundWords, KeepTheirFirstPointsAndSortByThem) {
  FoundWords found;
  // KOLO comes twice, with 40 and then 55 points; the list must keep one entry with the first 40.
  for (const FoundWord& each : {FoundWord{40, "KOLO"}, {55, "KOLO"}, {9, "OKO"}, {100, "ŽÁBA"}})
    found.addWord(each.word, each.points);
  EXPECT_THAT(found.newSort(),
              testing::ElementsAre(FoundWord{100, "ŽÁBA"}, FoundWord{40, "KOLO"}, FoundWord{9, "OKO"}));
}

TEST(TimeText, ShowsHoursOnlyWhenThereAreAny) {
  // 3599 is the last value without hours, and 360'000 / 3600 = 100 shows that the hours may grow
  // to three digits.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {179, "02:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(convertToHHMMSS(seconds), text);
}

}  // namespace
}  // namespace verbolina
