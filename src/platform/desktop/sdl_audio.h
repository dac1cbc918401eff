#pragma once

#include <cstdint>
#include <mutex>

#include "platform/desktop/mixer.h"

namespace verbolina {

// An open device costs start-up time and keeps a thread awake even in silence, so the first sound opens it
// and a quiet spell closes it.
class SdlAudio : public Audio {
 public:
  ~SdlAudio() override;

  void play(std::string_view name, const Waveform& waveform, Playback playback) override;
  void stopAll() override;
  void setVolume(double volume) override;

  bool isOpen() const { return device != 0; }
  // Closing blocks for a few display frames: call this while nothing moves.
  void closeIfQuiet();

 private:
  bool open();
  void close();
  static void fill(void* self, std::uint8_t* bytes, int count);

  std::uint32_t device = 0;
  bool unavailable = false;

  std::mutex mutex;  // guards what follows, which the device's thread uses too
  Mixer mixer;
  std::size_t quietSamples = 0;
};

}  // namespace verbolina
