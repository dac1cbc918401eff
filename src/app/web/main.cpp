#include <emscripten.h>

#include <random>

#include "app/app.h"
#include "kit/dictionary.h"
#include "platform/web/browser.h"

using namespace verbolina;

namespace {

// Lives on after `main` has returned, for as long as the page.
App& app() {
  static const Dictionary words(web::takeFile("czech.dawg"));
  static App instance(web::platform(), {.settings = {}, .seed = std::random_device()(), .words = words});
  return instance;
}

}  // namespace

// The page offers this as `verbolina.tree()`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* app_tree() {
  static std::string tree;
  tree = app().tree();
  return tree.c_str();
}

// The page offers this as `verbolina.untilHeard(x, y)`.
extern "C" EMSCRIPTEN_KEEPALIVE double app_untilHeard(double x, double y) { return app().untilHeard({x, y}); }

int main() { web::run(app()); }
