#include "platform/web/browser.h"

#include <emscripten.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/damage.h"
#include "platform/web/audio.h"
#include "platform/web/canvas.h"
#include "platform/web/device.h"
#include "platform/web/inbox.h"
#include "platform/web/network.h"
#include "platform/web/storage.h"

namespace verbolina::web {

extern "C" {
void js_takeFile(const char* name);
void js_startLoop();
}

namespace {

Application* running = nullptr;
Transform stageToPixels;

Point onStage(double x, double y) { return stageToPixels.inverse().apply(Point{x, y}); }

}  // namespace

Platform platform() {
  static WebFonts fonts;
  static WebAudio audio;
  static WebStorage storage;
  static WebNetwork network;
  static WebDevice device;
  return {fonts, audio, storage, network, device};
}

std::string takeFile(const std::string& name) {
  js_takeFile(name.c_str());
  return takeInbox();
}

void run(Application& app) {
  running = &app;
  js_startLoop();
}

// What the scripts call. Places and distances are in the canvas's pixels.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_advance(double elapsedMs) { running->advance(elapsedMs); }

EMSCRIPTEN_KEEPALIVE double web_idleFor() { return running->idleFor().value_or(INFINITY); }

EMSCRIPTEN_KEEPALIVE bool web_needsDrawing() { return running->needsDrawing(); }

EMSCRIPTEN_KEEPALIVE void web_draw(int width, int height, bool stale) {
  // Without a graphics chip, painting a crowded board whole takes a slow phone longer than a frame.
  static Damage damage(platform().fonts);
  static Color backdrop;
  running->draw(damage);
  const std::vector<Rect> changed = damage.finishFrame();
  const Color lastBackdrop = std::exchange(backdrop, running->backdrop());
  const bool whole = stale || backdrop != lastBackdrop;
  if (!whole && changed.empty()) return;

  stageToPixels = fitStage(width, height);
  const Transform pixelsToStage = stageToPixels.inverse();
  // One box at a time: the canvas smooths the edges of shapes under a mask of many boxes otherwise than under
  // one, and the picture would not be that of a whole frame.
  for (const Rect box : whole ? std::vector<Rect>{stageArea} : changed) {
    // Out to whole pixels, so that the mask needs no smoothing, which every shape under it would pay for.
    const Rect around = whole ? Rect{0, 0, 1.0 * width, 1.0 * height} : stageToPixels.apply(box).inset(-1);
    const double left = std::floor(around.x), top = std::floor(around.y);
    const Rect pixels{left, top, std::ceil(around.right()) - left, std::ceil(around.bottom()) - top};
    WebCanvas canvas(stageToPixels, backdrop, pixels);
    const Rect region = pixelsToStage.apply(pixels);
    damage.replay(canvas, std::span(&region, 1));
  }
}

EMSCRIPTEN_KEEPALIVE bool web_handCursor() { return running->handCursor(); }

EMSCRIPTEN_KEEPALIVE void web_pointer(PointerEvent::Kind kind, double x, double y, bool finger) {
  running->pointer({kind, onStage(x, y), finger});
}

EMSCRIPTEN_KEEPALIVE void web_wheel(double x, double y, double distance) {
  running->wheel(onStage(x, y), distance / stageToPixels.a);
}

EMSCRIPTEN_KEEPALIVE void web_key(Key key) { running->key(key); }

EMSCRIPTEN_KEEPALIVE void web_type() { running->type(takeInbox()); }

EMSCRIPTEN_KEEPALIVE void web_setActive(bool active) { running->setActive(active); }
}

}  // namespace verbolina::web
