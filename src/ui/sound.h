#pragma once

#include "platform/audio.h"

namespace verbolina {

// What the synthesiser can play.
enum class Tune {
  click,
  erase,
  place,
  tick,
  ding,
  success,
  combo,
  fail,
  explosion,
  bonus,
  joker,
  level,
  over,
  music
};

// A game's name for a tune.
struct Sound {
  const char* name;
  Tune tune;
  int leadMs = 0;  // silence before the first note, for a sound that is started at an offset
};

Waveform synthesise(Tune tune, int leadMs);

// The app's one way to the audio device. It remembers the global volume, which the sound switches read.
class Speaker {
 public:
  explicit Speaker(Audio& audio) : audio(audio) {}

  void play(const Sound& sound, Playback playback);
  void stopAll() { audio.stopAll(); }
  bool silent() const { return volume == 0; }
  void setVolume(double value);

 private:
  Audio& audio;
  double volume = 1;
};

}  // namespace verbolina
