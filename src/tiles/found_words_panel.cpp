/*
 * Lists found words and their points in two text fields that match line for line, so both must be
 * filled from the same rows. The rows are sorted once, on construction, and later calls only
 * choose which part of them shows. The page sends itself out of view as soon as it is built.
 */
#include "tiles/found_words_panel.h"

#include <algorithm>

namespace verbolina {

WordColumns::WordColumns(Clip& parent, Rect box, const FoundWords& found, int rowLimit)
    : rows(found.newSort()), rowLimit(rowLimit) {
  // Both columns begin with an empty line, which leaves room for their captions.
  const double pitch = std::min(box.height / (rowLimit + 1), 30.0);
  // The limit and the caption line share the height: a limit of 19 in a box 400 high gives lines
  // of 20.
  const Rect captions{box.x, box.y, box.width, pitch};
  addCaption(parent, "", captions, "SLOVO", Align::left);
  addCaption(parent, "", captions, "BODY", Align::right);

  // Size times line height gives `pitch` again, which keeps the rows level with the captions.
  TextLook look{.size = pitch / 1.5, .align = Align::left, .fromTop = true, .lineHeight = 1.5};
  tf_words = &parent.add<TextField>("tf_words", box, look);
  look.color = palette::yellow;
  look.align = Align::right;
  tf_wordsscore = &parent.add<TextField>("tf_wordsscore", box, look);
  if (rows.empty()) addCaption(parent, "tf_empty", box, "TENTOKRÁT ŽÁDNÉ SLOVO");
  showWords();
}

// `first` must not be negative. Past the last row both fields come out empty. A row of 12 points
// with multiplier 2 reads "12 (2X)".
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
      columns(*this, addPanel(*this, layout::band(76, 602)).box().inset(22, 10), found, rowLimit) {
  sendAway();
}

}  // namespace verbolina
