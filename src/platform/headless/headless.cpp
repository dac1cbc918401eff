/*
 * Notes sounds and shares in one list, in the order of the calls, which `takeEvents` empties as it
 * hands it over.
 */
#include "platform/headless/headless.h"

#include <utility>

namespace verbolina {

std::vector<Event> Headless::takeEvents() { return std::exchange(events, {}); }

void Headless::play(std::string_view name, const Waveform&, Playback playback) {
  // A sound at 0.5 under a global volume of 0.5 is noted as 0.25.
  events.push_back({Event::Kind::sound, std::string(name), "", playback.volume * volume});
}

Shared Headless::share(const std::string& subject, const std::string& text) {
  events.push_back({Event::Kind::share, subject, text});
  return Shared::bySheet;
}

}  // namespace verbolina
