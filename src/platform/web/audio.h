#pragma once

#include "platform/audio.h"

namespace verbolina::web {

// Silent until the player's first touch or key, before which a browser allows no sound.
class WebAudio : public Audio {
 public:
  void play(std::string_view name, const Waveform& waveform, Playback playback) override;
  void stopAll() override;
  void setVolume(double volume) override;
};

}  // namespace verbolina::web
