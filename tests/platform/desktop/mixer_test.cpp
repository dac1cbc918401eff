/*
 * Plays short waveforms through the mixer and compares the mixed samples with sums worked out by
 * hand. A call to next takes the given number of samples and moves every playing sound on by as
 * many, so successive calls in a test continue where the last one stopped.
 */
#include "platform/desktop/mixer.h"

#include <gmock/gmock.h>

namespace verbolina {
namespace {

using testing::FloatNear;
using testing::Pointwise;

auto sounds(std::vector<float> samples) { return Pointwise(FloatNear(1e-6F), samples); }

std::vector<float> next(Mixer& mixer, std::size_t count) {
  // Filled with 9 so that samples the mixer leaves unwritten show up, silence included.
  std::vector<float> samples(count, 9);
  mixer.mix(samples);
  return samples;
}

const Waveform ramp{{0.1F, 0.2F, -0.1F}};

TEST(Mixer, AddsOverlappingSoundsAtTheirOwnVolumes) {
  Mixer mixer;
  mixer.play(ramp, {.volume = 3});
  EXPECT_THAT(next(mixer, 1), sounds({0.3F}));
  mixer.play(ramp, {.volume = 0.5});
  // The first sound goes on from its second sample: 0.2 * 3 + 0.1 * 0.5 = 0.65, then -0.3 + 0.1 =
  // -0.2. After that the second is alone with -0.05.
  EXPECT_THAT(next(mixer, 4), sounds({0.65F, -0.2F, -0.05F, 0}));
  EXPECT_FALSE(mixer.playing());
}

TEST(Mixer, EveryLoopBeginsAtTheStartOffset) {
  Waveform late{std::vector<float>(Waveform::rate / 10, 0.7F)};
  late.samples.insert(late.samples.end(), {0.1F, 0.2F});
  Mixer mixer;
  mixer.play(late, {.loops = 2, .startMs = 100});
  EXPECT_THAT(next(mixer, 2), sounds({0.1F, 0.2F}));
  EXPECT_THAT(next(mixer, 5), sounds({0.1F, 0.2F, 0.1F, 0.2F, 0}));

  // The waveform is two samples longer than 100 ms, so this start lies past its end and no loop
  // has anything to play.
  mixer.play(late, {.loops = 2, .startMs = 101});
  EXPECT_FALSE(mixer.playing());
}

TEST(Mixer, GlobalVolumeAndStopReachWhatIsAlreadyPlaying) {
  Mixer mixer;
  mixer.play(ramp, {.volume = 2, .loops = 100});
  // A muted sound still moves on: 0.1 passes unheard, and the next samples are 0.2 * 2 * 0.5 = 0.2
  // and -0.1.
  mixer.setVolume(0);
  EXPECT_THAT(next(mixer, 1), sounds({0}));
  mixer.setVolume(0.5);
  EXPECT_THAT(next(mixer, 2), sounds({0.2F, -0.1F}));
  mixer.stopAll();
  EXPECT_THAT(next(mixer, 2), sounds({0, 0}));
}

TEST(Mixer, TooLoudASumIsBentNotCutOff) {
  // Quiet sums stay nearly as they are and loud ones approach 1. Plain clipping would make 1.1 and
  // 1.3 equal.
  const Waveform loud{{0.9F, 1.1F, 1.3F, 50, -50}};
  Mixer mixer;
  mixer.play(loud, {});
  const auto samples = next(mixer, 5);
  EXPECT_NEAR(samples[0], 0.9, 0.01);
  EXPECT_LT(samples[1], samples[2]);
  EXPECT_LT(samples[2], samples[3]);
  EXPECT_FLOAT_EQ(samples[3], 1);
  EXPECT_FLOAT_EQ(samples[4], -1);
}

}  // namespace
}  // namespace verbolina
