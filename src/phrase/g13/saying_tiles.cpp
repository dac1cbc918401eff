#include "phrase/g13/saying_tiles.h"

#include <algorithm>

#include "common/text.h"
#include "phrase/g13/rules.h"

namespace verbolina::g13 {
namespace {

constexpr double tileWidth = 29, tileHeight = 35;
constexpr double spacer = 1, wordSpacer = 10, linePitch = 38;
// The ends of a word give this much more to the gaps between words.
constexpr double endTrim = 3;
constexpr double lineWidth = 385;
// Whether a word fits is judged by a little more than its tiles take.
constexpr double roomPerCharacter = 30 + spacer;

}  // namespace

Letter::Letter(Rect box, std::string shown, Color blank)
    : Tile(box, {.color = blank}), character(std::move(shown)) {
  // The tiles are small and there is a lot to read.
  letterField.setScale(1.25);
  // Nearly square, so that the tiles of a word read as one strip.
  bc.setRadius(3);
  if (hasKey(character)) return;
  setLetter(character);
  setColor(palette::quiet);
}

void Letter::trim(double left, double right) {
  const Rect whole = bc.box();
  bc.setBox({whole.x + left, whole.y, whole.width - left - right, whole.height});
  letterField.moveTo(letterField.position() + Point{(left - right) / 2, 0});
}

void Letter::reveal() {
  setLetter(character);
  setColor(palette::paper);
}

void Letter::finish(bool won) {
  if (hasKey(character)) setColor(won ? palette::green : letter().empty() ? palette::coral : palette::paper);
  setLetter(character);
  bc.setState(2);
}

SayingTiles::SayingTiles(std::string_view saying, Color blank) {
  Point at;
  for (const std::string& word : split(upper(saying), ' ')) {
    if (at.x + letterCount(word) * roomPerCharacter > lineWidth) at = {0, at.y + linePitch};
    const std::size_t first = all.size();
    for (const std::string& character : lettersOf(word)) {
      all.push_back(&add<Letter>("", {at.x, at.y, tileWidth, tileHeight}, character, blank));
      at.x += tileWidth + spacer;
    }
    all[first]->trim(endTrim, 0);
    all.back()->trim(0, endTrim);
    at.x += wordSpacer;
  }
}

void SayingTiles::fit(Rect room) {
  const Rect block = area();
  setScale(std::min({1.0, room.height / block.height, room.width / block.width}));
  moveTo(room.centre() - block.centre() * scale());
}

std::vector<Letter*> SayingTiles::reveal(std::string_view letter) {
  std::vector<Letter*> matching = all;
  std::erase_if(matching, [letter](const Letter* tile) { return tile->character != letter; });
  for (Letter* tile : matching) tile->reveal();
  return matching;
}

void SayingTiles::showJokeComplete(bool won) {
  for (Letter* tile : all) tile->finish(won);
}

}  // namespace verbolina::g13
