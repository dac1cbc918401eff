/*
 * Drives the app through a Player with seeded random input. Each act() rolls once and makes one
 * move, and most moves get their spot from target(), which reads the clips on show at that moment.
 * Outside its game, the roll may lead to returnToGame(), which goes home by goHome() and opens the
 * game again. spoilRecords() damages what is stored, and LenientWords lets random words count.
 */
#include "app/monkey.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/text.h"
#include "dictionary/built_dictionary.h"

namespace verbolina {
namespace {

using Json = nlohmann::json;

constexpr WordList::Prefix anyWord = ~WordList::Prefix{0};

// Spoils a value, or some of what it holds.
void spoil(Json& value, Random& random) {
  static const Json junk =
      Json::parse(R"([null, true, false, 0, 1, 2, 3, 7, 31, 121, -1, 0.5, 999999999, 1000000000,
      -1000000000, 1e300, "", "Ž", "CH", "?,;\n1", [], [0], [1, 1], [999999999, 999999999], ["A", 1], [[]], {"a": 1}])");
  // A filled array or object keeps its shape three times in four, and each item then has one
  // chance in three, so nothing at all may change. Scalars and empty containers always go to the
  // other branch.
  if (value.is_structured() && !value.empty() && random.below(4) > 0) {
    for (Json& item : value)
      if (random.below(3) == 0) spoil(item, random);
  } else {
    value = random.pick(junk);
  }
}

}  // namespace

std::optional<WordList::Prefix> LenientWords::follow(Prefix prefix, std::string_view letters) const {
  // Only a whole word given in one step from the start gets here: "abc" leads to anyWord, while
  // "a", then "b", stay with the real dictionary.
  if (prefix == start && letterCount(letters) >= shortestWord) return anyWord;
  return czech().follow(prefix, letters);
}

bool LenientWords::isWord(Prefix prefix) const { return prefix == anyWord || czech().isWord(prefix); }

void Monkey::act() {
  const int roll = random.below(100);
  // Away from the game, rolls 0 to 29 go back to it and only 30 to 39 tap; within it, all of 0 to
  // 39 tap.
  if (player.app().module() != numbered("g", module) && roll < 30) return returnToGame();
  if (roll < 40) return player.tap(target());
  if (roll < 55) return tapSeveral();
  if (roll < 75) return drag();
  if (roll < 95) return wait();
  useKeys();
}

Point Monkey::anywhere() { return {random.uniform() * 410 - 10, random.uniform() * 714 - 10}; }

Point Monkey::target() {
  std::vector<ClipInfo> clips = player.app().clips();
  // What lies beneath the last backdrop cannot be reached.
  const auto cover = std::find_if(clips.rbegin(), clips.rend(), [](const ClipInfo& clip) {
    return clip.matches("blocker") || clip.matches("ground");
  });
  // The base of a reverse iterator lies just past the clip found, so the backdrop goes too.
  // Without a backdrop it equals begin(), and nothing is erased.
  clips.erase(clips.begin(), cover.base());
  // The top row mostly leaves the game, which would then never get far.
  const bool spareTopRow = random.below(8) > 0;
  std::erase_if(clips,
                [=](const ClipInfo& clip) { return !clip.touch || (spareTopRow && clip.box.bottom() < 70); });
  if (clips.empty() || random.below(10) == 0) return anywhere();
  const Rect box = random.pick(clips).box;
  return {box.x + random.uniform() * box.width, box.y + random.uniform() * box.height};
}

// A few neighbouring tiles, and then the place where words are confirmed.
void Monkey::tapSeveral() {
  const Point near = target();
  for (int left = 3 + random.below(4); left > 0; --left)
    player.tap(near + Point{random.uniform() - 0.5, random.uniform() - 0.5} * 140);
  if (!player.sees("leader")) player.tap(Point{300, 648});
}

void Monkey::drag() {
  Point at = target(), step;
  player.driver().down(at);
  for (int left = 2 + random.below(24); left > 0; --left) {
    // A step moves -20, 0 or 20 on each axis and is kept for several moves. One that came out as
    // no movement is drawn again the next time.
    if (step == Point{} || random.below(8) == 0)
      step = Point{random.below(3) - 1.0, random.below(3) - 1.0} * 20;
    player.driver().move(at = at + step);
    // The finger is still down here, so pauses and keys also fall in the middle of a drag.
    if (random.below(60) == 0) random.below(2) == 0 ? wait() : useKeys();
  }
  player.driver().up();
}

void Monkey::wait() {
  constexpr double waits[] = {0, 10, 25, 25, 100, 100, 250, 250, 600, 600, 1000, 3000};
  player.wait(random.below(100) == 0 ? 60'000 : random.pick(waits));
}

void Monkey::useKeys() {
  App& app = player.app();
  constexpr Key keys[] = {Key::back, Key::back, Key::menu, Key::search, Key::erase, Key::enter};
  switch (random.below(5)) {
    case 0: return app.type("a7 Ž\xFF");
    case 1: return app.wheel(anywhere(), 200);
    case 2:
      app.setActive(false);
      wait();
      return app.setActive(true);
    case 3: return app.pointer({PointerEvent::Kind::move, target()});
    default: return app.key(random.pick(keys));
  }
}

void Monkey::returnToGame() {
  if (!goHome(player)) throw std::runtime_error("Back does not lead home from " + player.screen());
  player.open(module);
}

void Monkey::spoilRecords() {
  // The loop walks over a copy, since its body stores records.
  for (const auto& [key, text] : std::map(player.driver().storage.all())) {
    Json record = Json::parse(text);
    for (Json& value : record)
      if (random.below(3) == 0) spoil(value, random);
    player.store(key.first, key.second, record.dump());
  }
}

bool goHome(Player& player) {
  player.wait(0);
  for (int press = 0; press < 4; ++press) {
    // Reads off earlier exit events, so that one found below comes from this press.
    player.events(Event::Kind::exit);
    player.back();
    if (!player.events(Event::Kind::exit).empty()) return !player.app().module() && player.sees("mcIcons");
    if (player.sees("mcExit.btn1")) player.tap("mcExit.btn1");
  }
  return false;
}

}  // namespace verbolina
