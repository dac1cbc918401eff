#include <gmock/gmock.h>

#include "kit/found_words.h"
#include "kit/score_hand_off.h"
#include "kit/time_text.h"

namespace verbolina {
namespace {

TEST(FoundWords, KeepTheirFirstPointsAndSortByThem) {
  FoundWords found;
  for (const FoundWord& each : {FoundWord{40, "KOLO"}, {55, "KOLO"}, {9, "OKO"}, {100, "ŽÁBA"}})
    found.addWord(each.word, each.points);
  EXPECT_THAT(found.newSort(),
              testing::ElementsAre(FoundWord{100, "ŽÁBA"}, FoundWord{40, "KOLO"}, FoundWord{9, "OKO"}));
}

TEST(TimeText, ShowsHoursOnlyWhenThereAreAny) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {179, "02:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(convertToHHMMSS(seconds), text);
}

TEST(ScoreHandOff, HandsARunningScoreOnlyAsItGrows) {
  using Hands = std::vector<std::optional<int>>;
  const auto handOffs = [](ScoreHandOff handOff, std::vector<int> scores) {
    Hands handed;
    for (const int score : scores) handed.push_back(handOff.take(score));
    return handed;
  };
  // Levels won at 300 and 700, lost at 900: the whole running score each time.
  EXPECT_EQ(handOffs(ScoreHandOff(), {300, 700, 900}), (Hands{300, 700, 900}));
  // Won, then ended and retried again and again at the same score; then beaten.
  EXPECT_EQ(handOffs(ScoreHandOff(), {1147, 1147, 1147, 1000, 1200}),
            (Hands{1147, std::nullopt, std::nullopt, std::nullopt, 1200}));
  // Continued from a save of 500: only what came since.
  EXPECT_EQ(handOffs(ScoreHandOff(500), {500, 480, 650, 900}), (Hands{std::nullopt, std::nullopt, 150, 400}));
  EXPECT_EQ(handOffs(ScoreHandOff(), {0}), (Hands{std::nullopt}));
}

}  // namespace
}  // namespace verbolina
