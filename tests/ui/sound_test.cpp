/*
 * Synthesises each tune and checks the samples for a late enough peak, loudness, headroom and a
 * quiet end.
 */
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace verbolina {
namespace {

TEST(Synthesiser, EveryTuneIsAudibleAfterItsLeadEndsSoftlyAndDoesNotClipAtVolumeThree) {
  // Relies on music being the last tune and on the values running from 0 without gaps.
  for (int tune = 0; tune <= static_cast<int>(Tune::music); ++tune) {
    const std::vector<float> samples = synthesise(static_cast<Tune>(tune), 100).samples;
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(highest - samples.begin(), Waveform::rate / 10) << tune;
    EXPECT_GT(*highest, 0.1) << tune;
    // The larger of the two peaks must stay below 1/3, so that three times the volume still fits
    // within 1.
    EXPECT_LT(3 * std::max(*highest, -*lowest), 1) << tune;
    EXPECT_NEAR(samples.back(), 0, 1e-3) << tune;
  }
}

}  // namespace
}  // namespace verbolina
