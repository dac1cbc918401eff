/*
 * Draws letter cards and the table of piles they lie in. A LetterStack is a back that gets a face
 * only when showCard() first needs one, and ColourFace colours that face by its state. Table makes
 * the cards of its columns in advance and keeps no game state: Rules tells how many cards of a
 * column are gone, and that count is the index of the card on top. The caller changes Rules first
 * and then asks Table to follow.
 */
#include "tiles/g8/cards.h"

namespace verbolina::g8 {
namespace {

struct Pattern {
  Color color;
  Icon icon;
};

struct Suit {
  Color color;
  Color chosen;  // deep enough for a white letter
  Icon icon;
};

// Colours count from 1, so state 1 of a ColourFace uses suits[0].
constexpr Suit suits[colourCount] = {{palette::yellow, 0xE88A00, Icon::star},
                                     {palette::green, 0x2F9E33, Icon::eco},
                                     {palette::blue, 0x1480DC, Icon::water_drop},
                                     {palette::pink, 0xE23C8C, Icon::favorite}};
// Dark, so that the letters stand out among them.
constexpr Pattern backs[styleCount] = {{0x3A4284, Icon::auto_awesome},
                                       {0x22677A, Icon::waves},
                                       {0x853C5E, Icon::local_florist},
                                       {0x356B4A, Icon::park},
                                       {0x7A5638, Icon::pets}};

constexpr Color letterInk = 0x222222;
constexpr double flightMs = 500, flightHeight = 100, flipMs = 200;

}  // namespace

void addBack(Clip& parent, int style) {
  const Pattern& back = backs[style - 1];
  // The paler box shows as a rim of 1.5 around the inner one, whose corner radius is 10 - 1.5 =
  // 8.5 to run parallel to it.
  Box& styl = parent.add("card", parent.area())
                  .add<Box>("styl", parent.area(), {back.color.mixed(palette::white, 0.32), 10});
  styl.setState(style).add<Box>("", styl.area().inset(1.5), {back.color, 8.5});
  const double side = styl.width() * 0.55;
  styl.add<Glyph>("", Rect::around(styl.area().centre(), side, side),
                  {back.icon, back.color.mixed(palette::white, 0.32)});
}

ColourFace::ColourFace(Rect box)
    : Clip(box),
      bc(add<Slab>("bc", area(), palette::paper)),
      symbol(add<Glyph>("symbol", {5, 6, 12, 12}, {Icon::none})),
      rim(add<Box>("", area().inset(1.5), {palette::white, 10, 3})) {}

// The state is the colour of the card; a new colour always starts unselected.
void ColourFace::showState() { highlight(false); }

void ColourFace::highlight(bool selected) {
  const Suit& suit = suits[state() - 1];
  bc.setState(selected ? 2 : 1);
  bc.setColor(selected ? suit.chosen : suit.color);
  rim.setVisible(selected);
  // lesserInk() reads the state of bc, so that has to be set before the symbol takes its colour.
  symbol.setState(bc.state());
  symbol.setIcon(suit.icon);
  symbol.setColor(lesserInk());
}

// A tint of the suit's colour, mostly white on a selected card and mostly ink otherwise.
// LetterStack uses it for the letter's value as well.
Color ColourFace::lesserInk() const {
  return suits[state() - 1].color.mixed(bc.state() == 2 ? palette::white : palette::ink, 0.85);
}

LetterStack::LetterStack(Rect box, int style) : Clip(box), blocker(add("blocker", area())) {
  addBack(blocker.add("card", area()), style);
}

void LetterStack::addFace() {
  face = &add("bc", area()).add<ColourFace>("bc", area());
  tf_letter = &add<TextField>("tf_letter", {2, 4, width() - 4, height() - 8}, {.size = 27});
  tf_value =
      &add<TextField>("tf_value", {width() - 22, height() - 19, 16, 14}, {.size = 10, .align = Align::right});
  // The face was added after the back, which has to lie above it again for flip() to cover it.
  blocker.raise();
}

void LetterStack::showCard(const Card& card) {
  // Cards that stay covered never get a face, which is why highlight() returns early without one.
  if (!face) addFace();
  blocker.setVisible(false);
  face->setState(card.colour);
  tf_letter->setText(card.letter);
  tf_value->setText(getPointsen(card.letter));
  highlight(false);
}

void LetterStack::flip() {
  // The back covers the face for 200 ms and then goes, so the card must already show its new face.
  blocker.setVisible(true);
  after(flipMs, [this] { blocker.setVisible(false); });
}

void LetterStack::highlight(bool selected) {
  if (!face) return;
  face->highlight(selected);
  tf_letter->setColor(selected ? palette::white : letterInk);
  tf_value->setColor(face->lesserInk());
}

// Builds from the foot upwards: with 3 beneath and a step of 4 the cards lie 0, 4, 8 and 12 above
// the foot, and only the last shows its face. With 0 beneath, that card lies alone.
void addPile(Clip& parent, Point foot, const Card& top, int beneath, double step) {
  for (int layer = 0; layer <= beneath; ++layer) {
    auto& card = parent.add<LetterStack>("", cardArea.moved(foot.x, foot.y - layer * step), 1);
    if (layer == beneath) card.showCard(top);
  }
}

Table::Table(Clip& parent, Rect box, const Rules& rules, int style, const std::function<void(int)>& touched)
    : rules(rules) {
  // The last column ends at the right edge of the box and the lowest card at its bottom edge. Both
  // divisions need more than one column and a kolik above 0.
  const double pitch = (box.width - cardArea.width) / (columnCount - 1);
  const double step = (box.height - cardArea.height) / rules.kolik;
  for (int column = 0; column < columnCount; ++column) {
    const Point origin{box.x + column * pitch, box.y};
    // Marks the foot of the pile, and is what remains once the column is empty.
    parent.add<Box>("", cardArea.moved(origin.x, box.bottom() - cardArea.height).inset(1),
                    {palette::panel, 10});

    // Takes a copy of `touched`, since the handlers outlive this constructor's argument.
    const TouchHandler clickTile = [touched, column] { touched(column); };
    Clip& holder = parent.add(numbered("h", column + 1)).moveTo(origin).onDown(clickTile);
    cards[column].resize(rules.kolik + 1);
    // Goes from the lowest card to layer 0, so that the upper ones are added later and lie on top.
    // A column has kolik + 1 cards.
    for (int layer = rules.kolik; layer >= 0; --layer) {
      auto& card = holder.add<LetterStack>(layer == 0 ? "b1" : numbered("tile", layer),
                                           cardArea.moved(0, layer * step), style);
      card.onDown(clickTile);
      cards[column][layer] = &card;
    }
    turnUp(column);
  }
  // Hides cards that Rules counts as removed already, so a table can also be built in the middle
  // of a game.
  sweep();
}

// Null for an empty column, which callers have to test. With 2 cards removed, layers 0 and 1 are
// gone and layer 2 is on top.
LetterStack* Table::mc(int column) const {
  return rules.cardsIn(column) > 0 ? cards[column][rules.piles[column].removed] : nullptr;
}

void Table::turnUp(int column) {
  if (LetterStack* card = mc(column)) card->showCard(rules.piles[column].top);
}

void Table::showSelection() {
  for (int column = 0; column < columnCount; ++column)
    if (LetterStack* card = mc(column)) card->highlight(rules.isSelected(column));
}

void Table::flyOff(const std::vector<int>& columns) {
  for (const int column : columns) {
    // Rules has counted the removal by now, so the card that leaves is one before the new top; a
    // column listed here needs at least one removed.
    LetterStack& card = *cards[column][rules.piles[column].removed - 1];
    // The empty handler takes touches from the leaving card. The last card of a column is hidden
    // at once instead of being seen to rise.
    card.onDown([] {}).setVisible(rules.cardsIn(column) > 0);
    card.tween({.y = card.position().y - flightHeight, .alpha = 0}, flightMs, Ease::linear,
               [&card] { card.setVisible(false); });
  }
}

void Table::flip() {
  for (int column = 0; column < columnCount; ++column) {
    LetterStack* card = mc(column);
    if (!card) continue;
    // showCard() takes the back away, so flip() has to come after it.
    turnUp(column);
    card->flip();
  }
}

void Table::sweep() {
  for (int column = 0; column < columnCount; ++column)
    for (int layer = 0; layer < rules.piles[column].removed; ++layer) cards[column][layer]->setVisible(false);
}

}  // namespace verbolina::g8
