/*
 * Plays the app without a screen: touches go in as pointer events, time passes only through wait,
 * and frames are painted on request. Tapping first aims, which may run the clock until the spot
 * responds.
 */
#include "drive/driver.h"

#include <algorithm>

#include "platform/cairo/image.h"

namespace verbolina {

Driver::Driver(const std::filesystem::path& dataDir, AppSetup setup)
    : words(setup.words),
      storage(dataDir),
      curl(decodeImage),
      network(dataDir, curl),
      app({fonts, outside, storage, network, outside}, std::move(setup)) {}

void Driver::touch(PointerEvent::Kind kind, Point at) {
  // Remembered so that up can lift the finger where it last was.
  finger = at;
  app.pointer({kind, at, /*finger=*/true});
}

void Driver::aim(Point at) {
  // Asks again after each wait, since the time that passes may change the screen once more.
  for (double ms; (ms = app.untilHeard(at)) > 0;) wait(ms);
}

void Driver::tap(Point at) {
  aim(at);
  down(at);
  up();
}

void Driver::finishRequests() {
  while (network.busy()) network.poll(10);
}

void Driver::wait(double ms) {
  // Runs at least once, so a wait of 0 still finishes requests and advances the app by 0.
  do {
    finishRequests();
    // Jumps to the end of the app's idle time, or over the whole rest if it names none. The lower
    // bound of stepMs keeps the loop moving when the idle time is 0, and the outer minimum keeps
    // it from overshooting ms.
    const double slice = std::min(ms, std::max(app.idleFor().value_or(ms), stepMs));
    app.advance(slice);
    ms -= slice;
  } while (ms > 0);
}

std::optional<ClipInfo> Driver::find(std::string_view path) const {
  const std::vector<ClipInfo> clips = app.clips();
  // Searches from the back, so that of several matches the one drawn last wins.
  const auto found =
      std::find_if(clips.rbegin(), clips.rend(), [path](const ClipInfo& clip) { return clip.matches(path); });
  return found == clips.rend() ? std::nullopt : std::optional(*found);
}

ClipInfo Driver::clip(std::string_view path) const {
  if (auto found = find(path)) return *found;
  throw std::runtime_error("no visible clip " + std::string(path) + " on the screen " + app.screen());
}

const Picture& Driver::frame() {
  // Made at the first call and then painted over, so a later call changes the picture that an
  // earlier one returned.
  if (!picture)
    picture.emplace(fonts, 2 * static_cast<int>(stageArea.width), 2 * static_cast<int>(stageArea.height));
  picture->paint(app);
  return *picture;
}

void Driver::shot(const std::filesystem::path& file) {
  if (!frame().savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace verbolina
