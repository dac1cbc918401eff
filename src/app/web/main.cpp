#include <emscripten.h>

#include <random>

#include "app/app.h"
#include "kit/dictionary.h"
#include "kit/dictionary_file.h"
#include "platform/web/browser.h"

using namespace verbolina;

namespace {

// The page hands it over once it has it, which may be after the program has started.
Dictionary& words() {
  static Dictionary dictionary;
  return dictionary;
}

// Lives on after `main` has returned, for as long as the page.
App& app() {
  static App instance(web::platform(), {.settings = {}, .seed = std::random_device()(), .words = words()});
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

// How far the page has come with the dictionary's download, and whether its last try broke off.
extern "C" EMSCRIPTEN_KEEPALIVE void app_wordsComing(double share, bool failing) {
  words().setArrival(share, failing);
}

// The page has all of czech.spread. False, and no change, when its bytes are not intact.
extern "C" EMSCRIPTEN_KEEPALIVE bool app_wordsCame() {
  return words().arrive(unspreadDictionary(web::takeFile("czech.spread")));
}

int main() { web::run(app()); }
