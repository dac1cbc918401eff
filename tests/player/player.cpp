/*
 * Uses the app as a person would: looks for clips by path, taps and drags, lets time pass and
 * reads texts off the screen. All of that goes through a Driver, which restart replaces while the
 * folder and the setup stay, so stored data carries over. The score helpers build on one another:
 * sendScore ends in readBoard, which ends by closing the overlay. findWord stands apart and needs
 * just a word list.
 */
#include "player/player.h"

#include <algorithm>
#include <cstdlib>

#include "common/text.h"
#include "dictionary/built_dictionary.h"

namespace verbolina {

Player::Player(PlayerSetup playerSetup) : setup(std::move(playerSetup)) {
  restart();
  // A second copy finds the welcome seen.
  if (setup.dataDir.empty()) tap("mcUpdate.btn2");
}

// The old app is gone before `meanwhile` runs, so that can change the stored files with no app
// open on them. Every start takes the next seed: 1 at first by default, then 2.
void Player::restart(const std::function<void()>& meanwhile) {
  running.reset();
  if (meanwhile) meanwhile();
  running.emplace(
      folder, AppSetup{setup.settings, setup.seed++, setup.words ? *setup.words : czech(), setup.modules});
  running->outside.page = setup.page;
  wait(1200);
}

void Player::store(const std::string& owner, const std::string& name, const std::string& json) {
  driver().storage.write(owner, name, json);
}

void Player::open(int number) {
  tap(numbered("mcIcons.g", number));
  wait(0);
}

void Player::quit() {
  // An open leader overlay takes a Back for itself, before the one that leads to the exit dialog.
  if (sees("leader")) back();
  back();
  tap("mcExit.btn1");
}

void Player::doubleTap(std::string_view path, double gapMs) {
  // Looked up once, since the first tap may move or remove the clip.
  const Point at = clip(path).box.centre();
  tap(at);
  wait(gapMs);
  driver().down(at);
  driver().up();
}

void Player::drumAcrossTheEnd() {
  // Four rows of three spots, struck in turn. Drumming goes on until the name entry shows, so the
  // game's clock must be running out.
  std::vector<Point> spots;
  for (const double y : {330, 420, 520, 600})
    for (const double x : {60, 195, 330}) spots.push_back({x, y});
  constexpr double gapMs = 150;
  // Found a frame late at most, so the last tap comes before the second is up.
  std::optional<double> shownMs;
  for (std::size_t tap = 0; !shownMs || *shownMs + stepMs < 1000; ++tap) {
    driver().down(spots[tap % spots.size()]);
    driver().up();
    // Waits in single steps, so the name entry is noticed within one step of showing.
    for (double waited = 0; waited < gapMs; waited += stepMs) {
      wait(stepMs);
      if (shownMs)
        *shownMs += stepMs;
      else if (sees("leader.tf_name"))
        shownMs = 0;
    }
  }
  wait(1000);
}

// Needs at least one point; the release comes at the last.
void Player::drag(const std::vector<Point>& through) {
  driver().aim(through.front());
  driver().down(through.front());
  for (const Point at : through) driver().move(at);
  driver().up();
}

int Player::sendScore() {
  tap("leader.btnSubmit");
  if (sees("leader.consent")) tap("consent.btnYes");
  // Throws if the board is still empty after the sending.
  return readBoard().value();
}

std::optional<int> Player::readBoard() {
  wait(0);
  std::optional<int> best;
  if (!sees("mcEmpty")) best = number("leader.holder.#0.tf_score");
  tap("leader.btnClose");
  return best;
}

std::vector<ClipInfo> Player::all(std::string_view path) {
  std::vector<ClipInfo> clips = app().clips();
  std::erase_if(clips, [path](const ClipInfo& clip) { return !clip.matches(path); });
  return clips;
}

// Cuts the text after its last digit, then takes the digits at its end: "A 3: 120 b" becomes "A 3:
// 120" and gives 120. A minus sign is lost, and a text without digits makes stoi throw.
int Player::number(std::string_view path) {
  constexpr const char* digits = "0123456789";
  std::string shown = text(path);
  shown.erase(shown.find_last_of(digits) + 1);
  return std::stoi(shown.substr(shown.find_last_not_of(digits) + 1));
}

std::vector<std::string> Player::events(Event::Kind kind) {
  std::vector<std::string> texts;
  for (const Event& event : driver().outside.takeEvents())
    if (event.kind == kind) texts.push_back(event.text);
  return texts;
}

void Player::shot(const std::string& name) {
  if (const char* folder = std::getenv("VERBOLINA_SHOTS"))
    driver().shot(std::filesystem::path(folder) / (name + ".png"));
  else
    driver().frame();
}

// Tries the tiles in index order, depth first, and drops a branch as soon as no word begins that
// way. The result is the first word found, not the longest. Lookups use lower case, while `wanted`
// gets the letters as they were given.
std::optional<std::vector<int>> findWord(
    const WordList& words, const std::vector<std::string>& letters,
    const std::function<bool(const std::string&, const std::vector<int>&)>& wanted) {
  std::vector<std::string> small;
  for (const std::string& letter : letters) small.push_back(lower(letter));
  std::vector<int> tiles;
  const std::function<bool(WordList::Prefix, const std::string&)> search = [&](auto prefix,
                                                                               const auto& word) {
    if (words.isWord(prefix) && wanted(word, tiles)) return true;
    for (int i = 0; i < std::ssize(letters); ++i) {
      const auto next = words.follow(prefix, small[i]);
      // An empty tile would lengthen the list of tiles without moving on in the word.
      if (!next || small[i].empty() || std::count(tiles.begin(), tiles.end(), i) > 0) continue;
      tiles.push_back(i);
      // Returns before the pop, so `tiles` still holds the answer.
      if (search(*next, word + letters[i])) return true;
      tiles.pop_back();
    }
    return false;
  };
  return search(WordList::start, "") ? std::optional(tiles) : std::nullopt;
}

}  // namespace verbolina
