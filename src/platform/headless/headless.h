#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/device.h"

namespace verbolina {

// Something that the app did to the world outside its screen.
struct Event {
  enum class Kind { sound, link, share, debug, exit };

  Kind kind;
  std::string text;    // the sound's name, the address, the shared subject or the debug line
  std::string detail;  // the link's target or the shared text
  double volume = 0;   // of a sound, as it would be heard
};

// Speaker and surroundings of an app without a screen: it only notes what happens.
class Headless : public Audio, public Device {
 public:
  // The events since last asked.
  std::vector<Event> takeEvents();
  // As a browser would give it; empty for an app of its own.
  std::string page;
  double globalVolume() const { return volume; }

  void play(std::string_view name, const Waveform&, Playback playback) override;
  void stopAll() override {}
  void setVolume(double value) override { volume = value; }

  Shared share(const std::string& subject, const std::string& text) override;
  std::string pageAddress() const override { return page; }
  void showKeyboard(bool) override {}
  void debug(const std::string& line) override { events.push_back({Event::Kind::debug, line}); }
  void exit() override { events.push_back({Event::Kind::exit}); }

 private:
  void open(const std::string& url, const std::string& target) override {
    events.push_back({Event::Kind::link, url, target});
  }

  std::vector<Event> events;
  double volume = 1;
};

}  // namespace verbolina
