#include "kit/found_words_panel.h"

#include <algorithm>

namespace verbolina {
namespace {

constexpr Rect pageArea = layout::band(76, 602);
constexpr double panelInsetX = 22, panelInsetY = 10;

// So high that a short list, or none, still reads as a list.
constexpr int fewestLines = 3;

// The pitch of a list as long as the page allows.
double pitchOf(int rowLimit) { return WordColumns::pitchFor(pageArea.height - 2 * panelInsetY, rowLimit); }

// As high as the lines of the words that it lists, and the whole page for a full list.
Rect panelFor(int words, int rowLimit) {
  const double pitch = pitchOf(rowLimit);
  const int lines = std::max(std::min(words, rowLimit) + 1, fewestLines);
  return {pageArea.x, pageArea.y, pageArea.width,
          std::min(lines * pitch + 2 * panelInsetY + pitch / 2, pageArea.height)};
}

}  // namespace

double WordColumns::pitchFor(double height, int rowLimit) { return std::min(height / (rowLimit + 1), 30.0); }

WordColumns::WordColumns(Clip& parent, Rect box, const FoundWords& found, int rowLimit, double pitch)
    : rows(found.newSort()), rowLimit(rowLimit) {
  // Both columns begin with an empty line, which leaves room for their captions.
  if (pitch == 0) pitch = pitchFor(box.height, rowLimit);
  const Rect captions{box.x, box.y, box.width, pitch};
  addCaption(parent, "", captions, "SLOVO", Align::left);
  addCaption(parent, "", captions, "BODY", Align::right);

  TextLook look{.size = pitch / 1.5, .align = Align::left, .fromTop = true, .lineHeight = 1.5};
  tf_words = &parent.add<TextField>("tf_words", box, look);
  look.color = palette::yellow;
  look.align = Align::right;
  tf_wordsscore = &parent.add<TextField>("tf_wordsscore", box, look);
  if (rows.empty()) addCaption(parent, "tf_empty", box, "TENTOKRÁT ŽÁDNÉ SLOVO");
  showWords();
}

void WordColumns::showWords(int first) {
  std::string words, points;
  for (int i = first; i < std::min(first + rowLimit, static_cast<int>(rows.size())); ++i) {
    words += "\n" + rows[i].word;
    points += numbered("\n", rows[i].points);
    if (rows[i].multiplier != 1) points += numbered(" (", rows[i].multiplier) + "X)";
  }
  tf_words->setText(words);
  tf_wordsscore->setText(points);
}

FoundWordsPanel::FoundWordsPanel(const FoundWords& found, int rowLimit)
    : Page("NALEZENÁ SLOVA"),
      btnExit2(addExit(*this, "btnExit2", [this] { sendAway(); })),
      columns(*this, addPanel(*this, panelFor(found.count(), rowLimit)).box().inset(panelInsetX, panelInsetY),
              found, rowLimit, pitchOf(rowLimit)) {
  sendAway();
}

}  // namespace verbolina
