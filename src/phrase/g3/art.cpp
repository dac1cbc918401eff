/*
 * Draws the coloured tiles, the labels made of tiles and the moving example of how a word is
 * traced. Colour states run from 1 to 4 throughout, and Colors turns a state into a colour of the
 * chosen set plus a mark that stays the same in all sets. In the example, play repeats pass, and
 * pass starts a chain of trace calls that moves the marker from stop to stop and leaves a line
 * behind it.
 */
#include "phrase/g3/art.h"

#include <algorithm>

#include "common/text.h"
#include "ui/chrome.h"

namespace verbolina::g3 {
namespace {

using namespace palette;

// The colours of the states 1 to 4.
using ColorSet = std::array<Color, 4>;

constexpr ColorSet colorSets[Colors::sets] = {
    {coral, violet, mint, yellow}, {pink, blue, green, yellow}, {orange, blue, violet, mint}};
constexpr ColorSet labelColors{paper, blue, green, yellow};
constexpr Mark marks[] = {Mark::square, Mark::star, Mark::triangle, Mark::dot};

// The steps at which the marker reaches each tile of the word.
constexpr int arrivals[] = {1, 11, 20, 28, 35};
// Steps are counted from 1. The line is erased after the last arrival at 35, and the pass must
// outlast the erasing so that the next one starts clean.
constexpr int erasingStep = 44, passSteps = 64;

}  // namespace

// Neither index is checked: barva must be 1 to 3 and state 1 to 4.
void Colors::paint(Tile& tile, int state) const {
  tile.setColor(colorSets[barva - 1][state - 1], marks[state - 1]);
  tile.letterField.setColor(fontColor);
  tile.letterField.setOutline(isLight(fontColor) ? std::optional(ink) : std::nullopt);
  tile.bc.setState(state);
}

Clip& addLabel(Clip& parent, std::string name, Rect box, const Label& label) {
  constexpr double gapShare = 0.08, spaceShare = 0.4, heightShare = 1.07, emptyAlpha = 0.1;
  const std::vector<std::string> letters = lettersOf(label.text);
  // The width of the row measured in tiles: five letters take 5 × 1.08 - 0.08 = 5.32, and a second
  // word adds 0.4. The tighter of width and height then sets the size.
  const double sides =
      static_cast<double>(letters.size()) * (1 + gapShare) - gapShare + (label.secondWord ? spaceShare : 0);
  const double side = std::min(box.width / sides, box.height / heightShare);
  Clip& row = parent.add(std::move(name), Rect::around(box.centre(), side * sides, side * heightShare));
  double x = 0;
  for (int i = 0; i < std::ssize(letters); ++i, x += side * (1 + gapShare)) {
    if (i + 1 == label.secondWord) x += side * spaceShare;
    // states needs a digit from 1 to 4 for each letter of the text, because both lookups go
    // unchecked.
    const int state = label.states[i] - '0';
    const bool empty = letters[i] == " ";
    Tile& tile = row.add<Tile>(numbered(label.tileName, i + 1), {x, 0, side, row.height()},
                               {.letter = empty ? "" : letters[i], .color = labelColors[state - 1]});
    tile.setAlpha(empty ? emptyAlpha : 1);
    tile.bc.setState(state);
  }
  return row;
}

Clip& addLabelButton(Clip& parent, std::string name, Rect box, const Label& label) {
  Button& button = parent.add<Button>(std::move(name), box, {});
  addLabel(button, "label", {12, 12, box.width - 24, box.height - 28}, label);
  return button;
}

std::string G3ScoreDigits(int score) {
  constexpr std::size_t tiles = 8;
  // The cap keeps the number within eight digits, so that the subtraction below cannot wrap
  // around.
  std::string digits = std::to_string(std::min(score, 99'999'999));
  if (digits.size() == 1 || digits.size() == 3) digits.insert(0, "0");
  // Pads towards the middle: 7 becomes "07" after three spaces, 123 becomes "0123" after two, and
  // a number of seven digits gets the one space that is left.
  digits.insert(0, std::min<std::size_t>(digits.size() == 2 ? 3 : 2, tiles - digits.size()), ' ');
  digits.resize(tiles, ' ');
  return digits;
}

G3PathHowto::G3PathHowto(Rect box) : Clip(box) {
  const struct {
    const char *name, *letter;
    int column, row, state;
  } tiles[] = {{"c1", "S", 0, 0, 2}, {"c2", "L", 1, 1, 2}, {"c3", "O", 1, 0, 2},
               {"c4", "V", 2, 1, 3}, {"c5", "O", 2, 0, 4}, {"c7", "K", 0, 1, 4}};
  constexpr double side = 54;
  const Point pitch{(width() - side) / 2, height() - side};
  // Beneath the tiles, where it crosses out no letter.
  line = &add<Drawing>("line", area());
  for (const auto& each : tiles) {
    const Rect place{each.column * pitch.x, each.row * pitch.y, side, side};
    Tile& tile = add<Tile>(each.name, place, {.letter = each.letter, .value = getPointsen(each.letter)});
    Colors{.fontColor = ink}.paint(tile, each.state);
    tile.setState(each.state);
    // The table is in the order of the word, so the stops are too.
    stops.push_back(place.centre());
  }
  m = &add<Box>("m", Rect::around(stops.front(), side + 10, side + 10), {white, 18, 4});
}

void G3PathHowto::play() {
  // Ends a run still in progress, so that a second call does not leave two markers' worth of tasks
  // on one line.
  stopTasks();
  pass();
  every(passSteps * stepMs, [this] { pass(); });
}

void G3PathHowto::pass() {
  line->clear();
  m->centreOn(stops.front());
  trace(1);
  after((erasingStep - 1) * stepMs, [this] { line->clear(); });
}

void G3PathHowto::trace(std::size_t leg) {
  // Five arrivals mean four legs, so the marker spells SLOVO and never goes to the sixth tile, K.
  // The legs take 10, 9, 8 and 7 steps, each a little faster.
  if (leg == std::size(arrivals)) return;
  const Point from = stops[leg - 1], to = stops[leg];
  animate((arrivals[leg] - arrivals[leg - 1]) * stepMs,
          [this, from, to](double share) { m->centreOn(from + (to - from) * share); },
          [this, from, to, leg] {
            // A stretch of line appears once the marker has arrived, and the next leg starts from
            // here, so legs never overlap.
            line->draw({{from, to}, 6, white});
            trace(leg + 1);
          });
}

}  // namespace verbolina::g3
