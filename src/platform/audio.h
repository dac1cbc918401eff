#pragma once

#include <string_view>
#include <vector>

namespace verbolina {

// Mono samples from -1 to 1.
struct Waveform {
  static constexpr int rate = 22050;
  std::vector<float> samples;
};

struct Playback {
  double volume = 1;  // a factor on the waveform's own level; may exceed 1
  int loops = 0;      // further runs, each from the start offset
  int startMs = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  // The waveform lives, at the same address, as long as the program.
  virtual void play(std::string_view name, const Waveform& waveform, Playback playback) = 0;
  virtual void stopAll() = 0;
  // Applies on top of every sound, those already playing included.
  virtual void setVolume(double volume) = 0;
};

}  // namespace verbolina
