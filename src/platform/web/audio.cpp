/*
 * Passes sounds to the page's scripts, with the samples as an address and a count.
 */
#include "platform/web/audio.h"

namespace verbolina::web {

extern "C" {
void js_play(const float* samples, std::size_t count, int rate, double volume, int loops, int startMs);
void js_stopSounds();
void js_setVolume(double volume);
}

// The name goes unused. The address points into the waveform's own memory, so it holds only while
// those samples do.
void WebAudio::play(std::string_view, const Waveform& waveform, Playback playback) {
  js_play(waveform.samples.data(), waveform.samples.size(), Waveform::rate, playback.volume, playback.loops,
          playback.startMs);
}

void WebAudio::stopAll() { js_stopSounds(); }

void WebAudio::setVolume(double volume) { js_setVolume(volume); }

}  // namespace verbolina::web
