#include "tiles/found_words_panel.h"

#include <algorithm>

namespace verbolina {

FoundWordsPanel::FoundWordsPanel(const FoundWords& found, int rowLimit)
    : Page("NALEZENÁ SLOVA"),
      btnExit2(addExit(*this, "btnExit2", [this] { sendAway(); })),
      rows(found.newSort()),
      rowLimit(rowLimit) {
  // Both columns begin with an empty line, which leaves room for their captions.
  const Rect sheet = layout::band(76, 602), columns = sheet.inset(22, 10);
  const double pitch = std::min(columns.height / (rowLimit + 1), 30.0);
  const Rect captions{columns.x, columns.y, columns.width, pitch};
  addPanel(*this, sheet);
  addCaption(*this, "", captions, "SLOVO", Align::left);
  addCaption(*this, "", captions, "BODY", Align::right);

  TextLook look{.size = pitch / 1.5, .align = Align::left, .fromTop = true, .lineHeight = 1.5};
  tf_words = &add<TextField>("tf_words", columns, look);
  look.color = palette::yellow;
  look.align = Align::right;
  tf_wordsscore = &add<TextField>("tf_wordsscore", columns, look);
  if (rows.empty()) addCaption(*this, "tf_empty", sheet, "TENTOKRÁT ŽÁDNÉ SLOVO");
  showWords();
  sendAway();
}

void FoundWordsPanel::showWords(int first) {
  std::string words, points;
  for (int i = first; i < std::min(first + rowLimit, static_cast<int>(rows.size())); ++i) {
    words += "\n" + rows[i].word;
    points += numbered("\n", rows[i].points);
  }
  tf_words->setText(words);
  tf_wordsscore->setText(points);
}

}  // namespace verbolina
