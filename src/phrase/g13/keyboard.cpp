/*
 * Shows the letter keys of a g13 round and later, in the same clip, its outcome. A pressed key
 * hands its letter to the `writeChar` callback; the game judges it and, when the round is over,
 * calls showOutcome(), which reads the result from the shared Rules. The clip never changes the
 * rules itself.
 */
#include "phrase/g13/keyboard.h"

#include "common/text.h"
#include "ui/effects.h"

namespace verbolina::g13 {
namespace {

// These add up to 37 keys. addKeys() takes one entry of `charkeys` for each place, so the two have
// to be changed together.
constexpr int rowLengths[] = {11, 10, 9, 7};
// Wider than the sayings, as a phone's keyboard is, but clear of the edges.
constexpr Rect keysArea{8, 478, 374, 200};
constexpr Rect outcomePanel = layout::band(496, 110);

struct Outcome {
  int state;
  std::string title, note;
};

// The state is also the clip's state: 2 and 3 are wins, and 4 serves both kinds of loss. The
// default stands for time running out, so any phase added later needs a case of its own.
Outcome outcomeOf(const Rules& rules) {
  const std::string sum =
      std::to_string(rules.levelScore()) + numbered(" ZA KOLO + ", rules.limit) + " ZA ČAS";
  switch (rules.phase) {
    case Phase::roundWon: return {2, "+" + counted(rules.roundBonus(), pointsNoun), sum};
    case Phase::gameWon: return {3, "VÍTĚZSTVÍ!", sum + numbered(" + ", rules.livesBonus()) + " ZA ŽIVOTY"};
    case Phase::outOfLives: return {4, "DOŠLY ŽIVOTY", "CHYBĚJÍCÍ PÍSMENA JSOU ČERVENÁ"};
    default: return {4, "VYPRŠEL ČAS", "CHYBĚJÍCÍ PÍSMENA JSOU ČERVENÁ"};
  }
}

}  // namespace

std::vector<Rect> keyPlaces(Rect keyboard) {
  constexpr double gap = 3, rowGap = 4;
  Rect row = keyboard;
  // One gap is added before dividing because four rows have three gaps between them. With a height
  // of 200 a row gets 204 / 4 - 4 = 47, and 4 × 47 + 3 × 4 fills the 200 again.
  row.height = (keyboard.height + rowGap) / std::size(rowLengths) - rowGap;
  std::vector<Rect> places;
  for (const int length : rowLengths) {
    for (int i = 0; i < length; ++i) places.push_back(layout::cell(row, i, length, gap));
    row.y += row.height + rowGap;
  }
  return places;
}

Keyb_34::Keyb_34(const Rules& rules, const std::function<void(const std::string&)>& writeChar)
    : rules(rules) {
  addCaption(*this, "tf_round", {100, 64, 190, 34},
             numbered("KOLO ", rules.current + 1) + numbered("/", maxLevels) + " (+" +
                 counted(rules.levelScore(), pointsNoun) + ")");
  addKeys(writeChar);
}

void Keyb_34::addKeys(const std::function<void(const std::string&)>& writeChar) {
  int number = 0;
  for (const Rect place : keyPlaces(keysArea)) {
    // The index is raised here, so the names below count from 1: the first entry of `charkeys` is
    // on btn1.
    const std::string letter(charkeys[number++]);
    Box& dent = add<Box>("", place.inset(1), {palette::panel.faded(0.6), 8});
    Tile& key = add<Tile>(numbered("btn", number), place,
                          {.letter = letter, .color = palette::quiet, .letterName = "key"});
    key.onDown([&key, writeChar, letter] {
      // A used key turns transparent and deaf to touch, which leaves its dent in view and stops
      // the letter from being sent twice.
      key.setAlpha(0).setTouchable(false);
      writeChar(letter);
    });
    keys.insert(keys.end(), {&dent, &key});
  }
}

// rules.phase must already hold the result, since it picks the texts, the stars and the button.
void Keyb_34::showOutcome(Action goOn) {
  const Outcome outcome = outcomeOf(rules);
  const bool won = outcome.state < 4;
  setState(outcome.state);
  // Hidden, not removed: this can run inside the onDown handler of the very key that ended the
  // round.
  for (Clip* key : keys) key->setVisible(false);

  addPanel(*this, outcomePanel);
  addStars(won);
  add<TextField>("tf_outcome", {88, outcomePanel.y + 18, 214, 44},
                 {outcome.title, 26, won ? palette::yellow : palette::coral});
  addCaption(*this, "tf_sum", layout::band(outcomePanel.y + 72, 22).inset(10, 0), outcome.note);
  if (rules.phase == Phase::roundWon)
    add<Button>("btnNext", layout::bottom, {"DALŠÍ KOLO", Icon::arrow_forward, palette::green}).onDown(goOn);
  else
    add<Button>("btnSubmit", layout::bottom, {"ODESLAT SKÓRE", Icon::upload, palette::green}).onDown(goOn);
}

void Keyb_34::addStars(bool lit) {
  for (const auto& [name, x] : {std::pair{"star", 40.0}, {"star2", 306.0}}) {
    Glyph& star = add<Glyph>(name, {x, outcomePanel.y + 18, 44, 44},
                             {Icon::star, lit ? palette::yellow : palette::quiet});
    if (lit) pop(star.setState(2));
  }
}

}  // namespace verbolina::g13
