/*
 * Passes time, input and window events from the platform to the stage and the host of the games.
 * Whatever may change the game goes through handle, which wraps it in a storage batch, while
 * idleFor, module and tree only report.
 */
#include "app/app.h"

#include <nlohmann/json.hpp>

namespace verbolina {

App::App(Platform platform, AppSetup setup)
    : settings(std::move(setup.settings)),
      random(setup.seed),
      speaker(platform.audio),
      services{platform.storage, platform.network, platform.device, speaker, random, setup.words, settings},
      stage(platform.fonts),
      host(stage.root().add<HostShell>("host", services, std::move(setup.modules))) {}

template <class Event>
void App::handle(Event event) {
  {
    // The count is taken before the batch opens and compared inside it, so a change made in
    // between is noticed, and the host hears of it before the event runs.
    const int elsewhere = services.storage.changesElsewhere();
    const Storage::Batch batch(services.storage);
    if (services.storage.changesElsewhere() != elsewhere) host.recordsChangedElsewhere();
    event();
  }
  // The inner block has ended, so the batch is already destroyed when the host is told.
  host.writesTried();
}

void App::advance(double elapsedMs) {
  // While the app is inactive the elapsed time is dropped, not saved up for later.
  if (active) handle([&] { stage.advance(elapsedMs); });
}

std::optional<double> App::idleFor() const { return active ? stage.idleFor() : std::nullopt; }

void App::pointer(PointerEvent event) {
  handle([&] { stage.pointer(event); });
}

void App::wheel(Point at, double distance) {
  handle([&] { stage.wheel(at, distance); });
}

void App::key(Key key) {
  handle([&] {
    stage.byPlayer(
        [&] {
          // The host sees every key first; only erase and enter go on to the stage as well.
          host._onKeyDown(key);
          if (key == Key::erase || key == Key::enter) stage.key(key);
        },
        /*key=*/true);
  });
}

void App::type(std::string_view text) {
  handle([&] { stage.type(text); });
}

void App::setActive(bool value) {
  // A repeated value is ignored, so the host's handlers run only on a real change.
  if (value == active) return;
  active = value;
  handle([&] {
    if (active) return host.activateHandler();
    stage.pointer({PointerEvent::Kind::leave});
    host.deactivateHandler();
  });
}

void App::close() {
  handle([&] { stage.byPlayer([&] { host.closeWindow(); }, /*key=*/true); });
}

std::optional<std::string> App::module() const {
  return host.module() ? std::optional(host.module()->name()) : std::nullopt;
}

std::string App::tree() const {
  using Json = nlohmann::ordered_json;
  // Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  Json list = Json::array();
  for (const ClipInfo& clip : clips()) {
    Json& json = list.emplace_back();
    json["path"] = clip.path;
    json["box"] = {rounded(clip.box.x), rounded(clip.box.y), rounded(clip.box.width),
                   rounded(clip.box.height)};
    json["state"] = clip.state;
    json["alpha"] = rounded(clip.alpha);
    json["touch"] = clip.touch;
    if (clip.text) json["text"] = *clip.text;
  }
  const Json tree{{"module", module() ? Json(*module()) : Json()}, {"screen", screen()}, {"clips", list}};
  // Invalid UTF-8 in a clip's text is replaced, where the default handler would throw.
  return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace verbolina
