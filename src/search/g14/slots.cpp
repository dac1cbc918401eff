/*
 * Draws the hidden words of a level as rows of letter slots above the board. SlotList tries a
 * range of slot widths, laying the rows out with rowBoxes and rating the result with merit, then
 * builds a SlotRow per word at the best one. A SlotRow makes a PlaceHolder14 for each letter,
 * which stays blank until the letter is given or the word is found. The game screen reaches a row
 * by its word, to shake it or mark it found.
 */
#include "search/g14/slots.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "ui/chrome.h"

namespace verbolina::g14 {
namespace {

// Indexed by the word's place in its level, so a level can have five words at most.
constexpr Color wordColors[] = {palette::yellow, palette::blue, palette::green, palette::pink,
                                palette::orange};
constexpr double slotGap = 2;
constexpr double narrowestSlot = 14, widestSlot = 36, lowestSlot = 21;
constexpr Point listStart{12, 75};
// What the rows may fill above the board, between the margins.
constexpr double widest = layout::contentWidth - 4, tallest = 74;

Rect rowBox(Point at, const std::string& word, double slotWidth) {
  // At width 24 a five-letter row is 5 × 26 − 2 = 128 wide and round(25.44) = 25 high. At 14 the
  // height would be 15 and is raised to 21.
  const double height = std::max(std::round(slotWidth * 1.06), lowestSlot);
  return {at.x, at.y, letterCount(word) * (slotWidth + slotGap) - slotGap, height};
}

// A line ends with the first row that reaches beyond `lineEnd`.
std::vector<Rect> rowBoxes(const std::vector<search::Placement>& words, double slotWidth) {
  constexpr double lineEnd = 320;
  std::vector<Rect> rows;
  Point at = listStart;
  for (const search::Placement& each : words) {
    const Rect row = rows.emplace_back(rowBox(at, each.word, slotWidth));
    at = row.right() > lineEnd ? Point{listStart.x, row.bottom() + 5} : Point{row.right() + 10, row.y};
  }
  return rows;
}

// Large slots are good, and so are lines of equal length; leaving the room above the board is not.
double merit(const std::vector<Rect>& rows, double slotWidth) {
  Rect all, line;
  double shortest = widest;
  for (const Rect row : rows) {
    // A changed y closes the line: its width counts towards the shortest, and exchange empties it
    // for the next.
    if (row.y != line.y && !line.empty()) shortest = std::min(shortest, std::exchange(line, {}).width);
    line = unite(line, row);
    all = unite(all, row);
  }
  const double excess = std::max(all.width - widest, all.height - tallest);
  // The loop leaves the last line open, so its width is counted here.
  const double evenness = std::min(shortest, line.width) / all.width;
  // A layout that does not fit rates below zero, lower the more it overflows, so one that fits
  // beats it. Width 24 with an evenness of 0.64 rates 10 × 0.8 = 8.
  return excess > 0 ? -excess : (slotWidth - narrowestSlot) * std::sqrt(evenness);
}

double bestSlotWidth(const std::vector<search::Placement>& words) {
  const auto meritOf = [&words](double width) { return merit(rowBoxes(words, width), width); };
  double best = narrowestSlot;
  // Goes in half units, from 28 halves to 72. A tie keeps the narrower width, which was found
  // first.
  for (int halves = 2 * narrowestSlot; halves <= 2 * widestSlot; ++halves)
    if (meritOf(halves / 2.0) > meritOf(best)) best = halves / 2.0;
  return best;
}

}  // namespace

// Members are set up in the order the header declares them: `tf_letter` takes its box from the
// face of `bc`, so `bc` must stay ahead of it.
PlaceHolder14::PlaceHolder14(Rect box, int wordIndex, std::string letter)
    : Clip(box),
      letter(std::move(letter)),
      bc(add<Slab>("bc", area(), wordColors[wordIndex])),
      tf_letter(add<TextField>("tf_letter", bc.face().moved(0, 1), {"", height() * 0.64, palette::ink})) {
  bc.setState(wordIndex + 1);
}

void PlaceHolder14::showFound() {
  showLetter();
  // Done: sunk, and its colour dimmed towards the ground, with its letter in full light on it.
  bc.setColor(bc.color().mixed(palette::background, 0.62));
  bc.setSunk(true);
  tf_letter.setColor(palette::paper);
  // The letter goes down with the slab. The shift adds to the present position, so showFound is
  // meant for one call per slot.
  tf_letter.moveTo(tf_letter.position() + Point{0, bc.edge()});
}

SlotRow::SlotRow(Point at, const Look& look) : Clip(rowBox(at, look.word, look.slotWidth)), word(look.word) {
  Rect place{0, 0, look.slotWidth, height()};
  for (const std::string& letter : lettersOf(word)) {
    slots.push_back(&add<PlaceHolder14>("slot", place, look.index, letter));
    // The size already counts this slot, so 2 shows the first two letters and 0 none.
    if (std::ssize(slots) <= look.lettersGiven) slots.back()->showLetter();
    place.x += place.width + slotGap;
  }
}

void SlotRow::shake(Random& random) {
  constexpr int ticks = 30, amount = 7;
  // `home` is taken once, so the offsets do not add up. Their factor stays at 7 while `left` falls
  // from 30 to 7, then fades to 1. `random` is held by reference and must outlive the ticks.
  const auto tick = [this, &random, home = position(), left = ticks]() mutable {
    const Point offset{random.uniform() - 0.5, random.uniform() - 0.5};
    moveTo(home + offset * std::min<double>(amount, left--));
  };
  every(stepMs, tick, ticks);
}

void SlotRow::showFound() {
  for (PlaceHolder14* slot : slots) slot->showFound();
}

SlotList::SlotList(const std::vector<search::Placement>& words, int lettersGiven) {
  const double slotWidth = bestSlotWidth(words);
  int index = 0;
  // rowBoxes keeps the order of `words`, so `index` gives the word and colour that belong to this
  // box.
  for (const Rect row : rowBoxes(words, slotWidth)) {
    allwords.push_back(
        &add<SlotRow>("row", row.origin(), SlotRow::Look{words[index].word, index, lettersGiven, slotWidth}));
    ++index;
  }
  // Some lists overflow at every slot size, since a line ends only after a row has passed its end.
  const Rect all = area();
  // Shrinks the list until both sides fit; the 1.0 keeps it from growing.
  setScale(std::min({1.0, widest / all.width, tallest / all.height}));
  moveTo({195 - all.width * scale() / 2 - 10, 70 - all.height * scale() / 4});
}

void SlotList::showW(const Action& shown) {
  // The first row comes back after 1000 ms, the third after 1400, and `shown` runs once for each.
  double delayMs = 1000;
  for (SlotRow* row : allwords) {
    row->setVisible(false).after(delayMs, [row, shown] {
      row->setVisible(true);
      shown();
    });
    delayMs += 200;
  }
}

// The word must be one the list was built with; the search has no answer for another.
SlotRow& SlotList::row(const std::string& word) const {
  return **std::find_if(allwords.begin(), allwords.end(),
                        [&](const SlotRow* row) { return row->word == word; });
}

}  // namespace verbolina::g14
