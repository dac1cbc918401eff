#include "search/g14/slots.h"

#include <algorithm>

#include "common/text.h"

namespace verbolina::g14 {
namespace {

constexpr Color wordColors[] = {palette::yellow, palette::blue, palette::green, palette::pink,
                                palette::orange};
constexpr double slotGap = 2;

}  // namespace

SlotRow::SlotRow(Point at, const Look& look) : word(look.word) {
  Rect place{0, 0, look.slotWidth, std::round(look.slotWidth * 1.06)};
  for (const std::string& letter : lettersOf(word)) {
    Clip& slot = add("slot", place);
    Slab& bc = slot.add<Slab>("bc", slot.area(), wordColors[look.index]);
    bc.setState(look.index + 1);
    const bool given = std::ssize(slots) < look.lettersGiven;
    slots.push_back({&bc, &slot.add<TextField>("tf_letter", bc.face().moved(0, 1),
                                               {given ? letter : "", look.slotWidth * 0.7, palette::ink})});
    place.x += place.width + slotGap;
  }
  setBox({at.x, at.y, place.x - slotGap, place.height});
}

void SlotRow::shake(Random& random) {
  constexpr int ticks = 30, amount = 7;
  const auto tick = [this, &random, home = position(), left = ticks]() mutable {
    const Point offset{random.uniform() - 0.5, random.uniform() - 0.5};
    moveTo(home + offset * std::min<double>(amount, left--));
  };
  every(stepMs, tick, ticks);
}

void SlotRow::showFound() {
  setAlpha(0.2);
  const std::vector<std::string> letters = lettersOf(word);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].tf_letter->setText(letters[i]);
    // So faint a letter can be read only as white on black.
    slots[i].tf_letter->setColor(palette::white);
    slots[i].bc->setColor(palette::black);
  }
}

SlotList::SlotList(const std::vector<search::Placement>& words, int lettersGiven, double slotWidth) {
  constexpr Point start{12, 75};
  constexpr double lineEnd = 320;
  Point at = start;
  for (const search::Placement& each : words) {
    const SlotRow::Look look{each.word, static_cast<int>(allwords.size()), lettersGiven, slotWidth};
    const Rect row = allwords.emplace_back(&add<SlotRow>("row", at, look))->box();
    at = row.right() > lineEnd ? Point{start.x, row.bottom() + 5} : Point{row.right() + 10, row.y};
  }
  const Rect all = area();
  setScale(all.width > 380 ? 370 / all.width : 1);
  moveTo({195 - all.width * scale() / 2 - 10, 70 - all.height * scale() / 4});
}

void SlotList::showW(const Action& shown) {
  double delayMs = 1000;
  for (SlotRow* row : allwords) {
    row->setVisible(false).after(delayMs, [row, shown] {
      row->setVisible(true);
      shown();
    });
    delayMs += 200;
  }
}

SlotRow& SlotList::row(const std::string& word) const {
  return **std::find_if(allwords.begin(), allwords.end(),
                        [&](const SlotRow* row) { return row->word == word; });
}

}  // namespace verbolina::g14
