#pragma once

#include <span>
#include <vector>

#include "platform/audio.h"

namespace verbolina {

// Adds up the sounds that are playing, at `Waveform::rate`.
class Mixer {
 public:
  // The waveform must outlive its playing.
  void play(const Waveform& waveform, Playback playback);
  void stopAll() { voices.clear(); }
  void setVolume(double newVolume) { volume = newVolume; }

  bool playing() const { return !voices.empty(); }
  // Overwrites `output` with the next samples, which stay within -1 and 1 however loud the sum is.
  void mix(std::span<float> output);

 private:
  struct Voice {
    std::span<const float> run, left;
    double volume;
    int loops;
  };

  std::vector<Voice> voices;
  double volume = 1;
};

}  // namespace verbolina
