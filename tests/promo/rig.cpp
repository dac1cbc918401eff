/*
 * Builds the surroundings that the promotion tests share: real game shells wrapped so that calls
 * on them are noted, settings in which each address names its own place, and a stub server with
 * good and bad pictures. The wrapper reports through two file-level variables, one pointing at the
 * module built last and one listing the noted calls. Opening a game sets the first, and reading
 * the calls empties the second.
 */
#include "promo/rig.h"

#include <SDL_image.h>

#include <utility>

#include "phrase/g1/shell.h"
#include "phrase/g12/shell.h"
#include "phrase/g3/shell.h"
#include "phrase/g5/shell.h"
#include "search/g16/shell.h"
#include "tiles/g10/shell.h"
#include "tiles/g11/shell.h"
#include "tiles/g2/shell.h"
#include "tiles/g6/shell.h"

namespace verbolina::promo {
namespace {

// Not owned here: it points at the module constructed last and is good only while the player keeps
// that module.
Module* opened = nullptr;
Texts noted;

// A real game that notes what is asked of it.
template <class Game>
class Watched : public Game {
 public:
  // Runs once the game is built, so the pointer is set before Player::open returns to Rig::open.
  explicit Watched(const ModuleContext& context) : Game(context) {
    opened = this;
    // The word search's panel has a rule for such a screen.
    if (context.number == 16) this->defineScreen("intro", [] {});
  }

// Notes the member's name and then lets the real game act, so behaviour is unchanged. The override
// of savelastsubmit below differs: it notes the total and does not call the game.
#define NOTE(member)          \
  void member() override {    \
    noted.push_back(#member); \
    Game::member();           \
  }
  NOTE(showMoreGames)
  NOTE(showMenu)
  NOTE(removeMenu)
  NOTE(rate)
  NOTE(exitApp)
#undef NOTE

  void savelastsubmit(int total) override { noted.push_back(numbered("savelastsubmit ", total)); }
};

template <class Game>
ModuleEntry watched(int number) {
  return ModuleEntry::of<Watched<Game>>(number);
}

std::vector<ModuleEntry> games() {
  return {watched<g1::G1Shell>(1),    watched<g2::G2Shell>(2),    watched<g3::G3Shell>(3),
          watched<g5::G5Shell>(5),    watched<g6::G6Shell>(6),    watched<g10::G10Shell>(10),
          watched<g11::G11Shell>(11), watched<g12::G12Shell>(12), watched<g16::WordSearchG16>(16)};
}

// A light square on a colour.
std::string icon(bool png, int width, int height, Uint32 color) {
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  const SDL_Rect middle{width / 3, height / 3, width / 3, height / 3};
  SDL_FillRect(surface, nullptr, color);
  SDL_FillRect(surface, &middle, 0xFFFFF8EA);
  // The encoded picture has to fit into these 65536 bytes, as a memory stream cannot grow.
  std::string bytes(1 << 16, '\0');
  SDL_RWops* const stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  png ? IMG_SavePNG_RW(surface, stream, SDL_FALSE) : IMG_SaveJPG_RW(surface, stream, SDL_FALSE, 90);
  // The stream's position is the encoded length, so it must be read before the stream is closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return bytes;
}

// Each address names its place in the settings.
Settings allLinks(const std::string& server) {
  Settings settings{.server = server,
                    .socialPage = "https://social.test/first",
                    .secondSocialPage = "https://social.test/second",
                    .makerWebPage = "https://maker.test/",
                    .makerStorePage = "market://search?q=maker"};
  // Indexed by tile % 5, so tile 1 is called "Velký kvíz" and tile 5 "Piškvorky".
  const char* const titles[] = {"Piškvorky", "Velký kvíz", "Pexeso pro děti", "Sudoku", "Lodě"};
  for (int module = 1; module <= 16; ++module) {
    const std::string name = numbered("g", module);
    settings.appSocialPages[module] = "https://social.test/" + name;
    settings.rateStoreIds[module] = "rate." + name;
    for (int tile = 1; tile <= 30; ++tile)
      settings.linkTiles[module].push_back(
          {titles[tile % 5], numbered("https://short.test/" + name + "/", tile)});
  }
  return settings;
}

Settings changed(Settings settings, const std::function<void(Settings&)>& change) {
  if (change) change(settings);
  return settings;
}

}  // namespace

Rig::Rig(const std::function<void(Settings&)>& change)
    : player({.settings = changed(allLinks(server.url()), change), .modules = games()}) {
  // The list outlives a single test, so what an earlier one left in it is dropped here.
  noted.clear();
  const std::string png = icon(true, 96, 96, 0xFFFF7A6B);
  server.answer("/a.png", {.body = png});
  server.answer("/b.jpg", {.body = icon(false, 200, 120, 0xFF4CC3F7)});
  // Half a PNG: the request succeeds but the picture cannot be decoded in full.
  server.answer("/broken.png", {.body = png.substr(0, png.size() / 2)});
  // One pixel wider than the limit.
  server.answer("/wide.png", {.body = icon(true, Network::maxImageSide + 1, 1, 0xFF000000)});
  // A whole PNG with padding behind it, which exceeds the byte limit by the size of the PNG
  // itself.
  server.answer("/heavy.png", {.body = png + std::string(Network::maxImageBytes, ' ')});
}

Module& Rig::open(int number) {
  // A module that is already open is left through its exit question first.
  if (player.app().module()) {
    player.back();
    player.tap("mcExit.btn1");
  }
  player.open(number);
  player.wait(1000);
  // Drops the link events gathered so far, so a test sees only those it causes after opening.
  links();
  return *opened;
}

Texts Rig::calls() { return std::exchange(noted, {}); }

void Rig::shot(const std::string& name) {
  player.wait(250);
  player.shot("promo-" + name);
}

}  // namespace verbolina::promo
