/*
 * Each `play` adds a voice that views the waveform's samples in place, and `mix` moves all voices
 * on by one buffer, drops the finished ones and limits the sum.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace verbolina {
namespace {

// Leaves ordinary levels alone and bends what is above them smoothly towards full scale.
float softLimit(float sample) {
  constexpr float knee = 0.8F, headroom = 1 - knee;
  const float excess = std::abs(sample) - knee;
  // A sum of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95.
  return excess <= 0 ? sample : std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
}

}  // namespace

void Mixer::play(const Waveform& waveform, Playback playback) {
  const std::size_t start = std::int64_t{std::max(playback.startMs, 0)} * Waveform::rate / 1000;
  // This keeps every run non-empty, which `mix` needs for its `front()`.
  if (start >= waveform.samples.size()) return;
  const auto run = std::span(waveform.samples).subspan(start);
  voices.push_back({run, run, playback.volume, playback.loops});
}

void Mixer::mix(std::span<float> output) {
  std::ranges::fill(output, 0.0F);
  for (Voice& voice : voices) {
    for (float& sample : output) {
      sample += static_cast<float>(voice.left.front() * voice.volume * volume);
      voice.left = voice.left.subspan(1);
      if (!voice.left.empty()) continue;
      // `loops` counts repeats after the first pass: 2 plays the sound three times. Breaking here
      // leaves the voice empty, to be erased below.
      if (voice.loops-- <= 0) break;
      voice.left = voice.run;
    }
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.left.empty(); });
  std::ranges::transform(output, output.begin(), softLimit);
}

}  // namespace verbolina
