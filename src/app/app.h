#pragma once

#include "app/modules.h"
#include "host/host_shell.h"
#include "stage/inspect.h"
#include "stage/stage.h"

namespace verbolina {

struct AppSetup {
  Settings settings;
  std::uint64_t seed = 0;
  const WordList& words;
  std::vector<ModuleEntry> modules = allModules();
};

// The whole app, on whichever back end.
class App : public Application {
 public:
  App(Platform platform, AppSetup setup);

  void advance(double elapsedMs) override;
  std::optional<double> idleFor() const override;
  // A module's load is the very next event; the half-dismantled menu before it is not worth a frame.
  bool needsDrawing() const override { return stage.needsDrawing() && !host.loading(); }
  Color backdrop() const override { return stage.backdrop(); }
  void draw(Canvas& canvas) override { stage.draw(canvas); }
  bool handCursor() const override { return stage.handCursor(); }

  void pointer(PointerEvent event) override;
  void wheel(Point at, double distance) override;
  void key(Key key) override;
  void type(std::string_view text) override;
  void setActive(bool value) override;
  void close() override;
  // How long a finger must wait before a tap at this spot acts on the screen that it sees.
  double untilHeard(Point spot) const { return stage.untilHeard(spot); }

  // What can be seen, for the driver and the tests.
  std::optional<std::string> module() const;
  // The module's screen, or else the host's.
  const std::string& screen() const { return host.module() ? host.module()->screen() : host.screen(); }
  std::vector<ClipInfo> clips() const { return inspect(host); }
  // All three as JSON.
  std::string tree() const;

 private:
  // Runs one event, whose writes are stored together.
  template <class Event>
  void handle(Event event);

  Settings settings;
  Random random;
  Speaker speaker;
  Services services;
  Stage stage;
  HostShell& host;
  bool active = true;
};

}  // namespace verbolina
