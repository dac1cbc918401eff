/*
 * Feeds the mixer's sum to an SDL device, whose own thread fetches it through `fill`. The first
 * `play` opens the device, `fill` counts the samples of silence it delivers, and `closeIfQuiet`
 * closes the device once they make up two seconds. The mutex covers the mixer and that count, but
 * not `device` and `unavailable`, which `fill` leaves alone.
 */
#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <iostream>

namespace verbolina {
namespace {

constexpr int bufferSamples = 1024;
constexpr std::size_t quietSpell = 2 * Waveform::rate;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of its own before our one line.
void hushAlsa() {
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

SdlAudio::~SdlAudio() {
  // The device's thread uses the mixer and the mutex, so it must stop before they are destroyed.
  close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(std::string_view, const Waveform& waveform, Playback playback) {
  if (!open()) return;
  const std::lock_guard lock(mutex);
  mixer.play(waveform, playback);
  quietSamples = 0;
}

void SdlAudio::stopAll() {
  const std::lock_guard lock(mutex);
  mixer.stopAll();
}

void SdlAudio::setVolume(double volume) {
  const std::lock_guard lock(mutex);
  mixer.setVolume(volume);
}

void SdlAudio::closeIfQuiet() {
  std::unique_lock lock(mutex);
  const bool quiet = quietSamples >= quietSpell;
  // Closing waits for a running `fill`, which may itself be waiting for this mutex, so holding it
  // would deadlock.
  lock.unlock();
  if (quiet) close();
}

bool SdlAudio::open() {
  if (isOpen() || unavailable) return isOpen();
  hushAlsa();
  const SDL_AudioSpec format{.freq = Waveform::rate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = bufferSamples,
                             .callback = fill,
                             .userdata = this};
  if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // With no spec asked back, SDL converts for the hardware, and `fill` can count on mono floats
    // at the mixer's rate.
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  }
  // A failure is remembered, so later sounds neither try again nor repeat the message.
  unavailable = !isOpen();
  if (unavailable) {
    std::cerr << "verbolina: playing without sound: " << SDL_GetError() << '\n';
    return false;
  }
  // SDL opens a device paused; `fill` is not called before this.
  SDL_PauseAudioDevice(device, SDL_FALSE);
  return true;
}

void SdlAudio::close() {
  if (isOpen()) SDL_CloseAudioDevice(device);
  device = 0;
}

void SdlAudio::fill(void* self, std::uint8_t* bytes, int count) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span output(reinterpret_cast<float*>(bytes), count / sizeof(float));
  const std::lock_guard lock(audio.mutex);
  // Asked before mixing, so the buffer in which the last voice ends does not count as quiet.
  if (!audio.mixer.playing()) audio.quietSamples += output.size();
  audio.mixer.mix(output);
}

}  // namespace verbolina
