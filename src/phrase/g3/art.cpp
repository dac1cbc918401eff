#include "phrase/g3/art.h"

#include <algorithm>

#include "common/text.h"
#include "ui/chrome.h"

namespace verbolina::g3 {
namespace {

// For dark letters, and for light ones.
struct Shade {
  Color bright, deep;
};

constexpr Shade coral{palette::coral, 0xE0493E}, blue{palette::blue, 0x1C86DC},
    green{palette::green, 0x3B9E3A}, yellow{palette::yellow, 0xE07000}, violet{palette::violet, 0x8657DE},
    mint{palette::mint, 0x0C9F88}, pink{palette::pink, 0xDB448F}, slate{0xC9CEF0, 0x5D669F};

constexpr Shade shades[Colors::sets][4] = {
    {coral, violet, mint, blue}, {pink, blue, green, yellow}, {slate, violet, mint, yellow}};
constexpr Mark marks[] = {Mark::square, Mark::star, Mark::triangle, Mark::dot};

constexpr Colors labelColors{.fontColor = palette::ink};

// The steps at which the marker reaches each tile of the word.
constexpr int arrivals[] = {1, 11, 20, 28, 35};
constexpr int erasingStep = 44, passSteps = 64;

}  // namespace

void Colors::paint(Tile& tile, int state) const {
  const Shade& shade = shades[barva - 1][state - 1];
  const Color face = palette::isLight(fontColor) ? shade.deep : shade.bright;
  tile.setColor(face, marks[state - 1]);
  tile.letterField.setColor(fontColor);
  tile.valueField.setColor(face.mixed(fontColor, 0.85));
  tile.bc.setState(state);
}

Clip& addLabel(Clip& parent, std::string name, Rect box, const Label& label) {
  constexpr double gapShare = 0.08, heightShare = 1.07;
  const std::vector<std::string> letters = lettersOf(label.text);
  const double sides = static_cast<double>(letters.size()) * (1 + gapShare) - gapShare;
  const double side = std::min(box.width / sides, box.height / heightShare);
  Clip& row = parent.add(std::move(name), Rect::around(box.centre(), side * sides, side * heightShare));
  for (int i = 0; i < std::ssize(letters); ++i) {
    Tile& tile =
        row.add<Tile>(numbered(label.tileName, i + 1), {i * side * (1 + gapShare), 0, side, row.height()},
                      {.letter = letters[i] == " " ? "" : letters[i]});
    labelColors.paint(tile, label.states[i] - '0');
    tile.setColor(tile.bc.color());
    if (tile.letter().empty()) tile.setAlpha(0.18);
  }
  return row;
}

Clip& addLabelButton(Clip& parent, std::string name, Rect box, const Label& label) {
  Button& button = parent.add<Button>(std::move(name), box, {});
  addLabel(button, "label", {12, 9, box.width - 24, box.height - 22}, label);
  return button;
}

std::string G3ScoreDigits(int score) {
  constexpr std::size_t tiles = 8;
  std::string digits = std::to_string(std::min(score, 99'999'999));
  if (digits.size() == 1 || digits.size() == 3) digits.insert(0, "0");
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
  const Point pitch{width() / 3, height() / 2};
  for (const auto& each : tiles) {
    const Rect place = Rect{each.column * pitch.x, each.row * pitch.y, pitch.x, pitch.y}.inset(4);
    Tile& tile = add<Tile>(each.name, place, {.value = getPointsen(each.letter)});
    labelColors.paint(tile, each.state);
    tile.setState(each.state);
    stops.push_back(place.centre());
  }
  line = &add<Drawing>("line", area());
  m = &add<Box>("m", Rect::around(stops.front(), 42, 42), {palette::white, 21});
  // The letters lie above the line, which would cross them out.
  for (std::size_t i = 0; i < stops.size(); ++i)
    add<TextField>("", Rect::around(stops[i], 48, 48), {tiles[i].letter, 34, palette::ink});
}

void G3PathHowto::play() {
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
  if (leg == std::size(arrivals)) return;
  const Point from = stops[leg - 1], to = stops[leg];
  animate((arrivals[leg] - arrivals[leg - 1]) * stepMs,
          [this, from, to](double share) { m->centreOn(from + (to - from) * share); },
          [this, from, to, leg] {
            line->draw({{from, to}, 6, palette::white});
            trace(leg + 1);
          });
}

}  // namespace verbolina::g3
