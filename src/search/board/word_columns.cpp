/*
 * Lays out the word list in rows of four and finds an entry again by its text, the first one if
 * several are equal. WordBar draws a rounded bar whose length follows the measured width of its
 * word.
 */
#include "search/board/word_columns.h"

#include "search/board/word_search_board.h"

namespace verbolina::search {

WordColumns::WordColumns(const std::vector<Placement>& words, Layout layout) : layout(layout) {
  constexpr int perRow = 4;
  for (int i = 0; i < std::ssize(words); ++i) {
    // The word at index 5 goes to column 1 of row 1.
    const int column = i % perRow, row = i / perRow;
    entries.push_back(
        &add<TextField>("word", layout.first.moved(column * layout.first.width, row * layout.rowStep),
                        textOnLine(words[i].word, layout.size, layout.color, layout.font, layout.line)));
  }
}

TextField* WordColumns::entry(const std::string& text) const {
  for (TextField* each : entries)
    if (each->text() == text) return each;
  return nullptr;
}

Rect WordColumns::lineOf(const TextField& entry) const {
  return Rect::around({entry.centre().x, entry.position().y + layout.line}, entry.width(), layout.rowStep);
}

void WordBar::paint(const Painter& painter) {
  // Measured while painting, because the fonts come from the painter; a changed word thus gets its
  // new length at the next paint.
  const double length = painter.fonts.width(look.word, look.font, look.textSize) + look.overhang;
  painter.fillRect(Rect::around(area().centre(), length, look.thickness), look.thickness / 2, look.color);
}

}  // namespace verbolina::search
