#pragma once

#include "search/board/puzzle.h"
#include "stage/text_field.h"

namespace verbolina::search {

// The hidden words, four to a row.
class WordColumns : public Clip {
 public:
  struct Layout {
    Rect first;  // the first entry's box; the others are as large
    double rowStep;
    double line;  // how far below the top of an entry its text is centred
    double size;
    Color color;
    Font font = Font::bold;
  };

  WordColumns(const std::vector<Placement>& words, Layout layout);

  // Null when no entry has this text.
  TextField* entry(const std::string& text) const;
  // The line of an entry's text, as wide as the entry and as high as its row.
  Rect lineOf(const TextField& entry) const;

 private:
  Layout layout;
  std::vector<TextField*> entries;
};

struct WordBarLook {
  std::string word;
  double textSize;
  Color color;
  double thickness;
  double overhang = 0;  // on both sides together
  Font font = Font::bold;
};

// A bar in the middle of its box, as long as a word of the list: a strike through it, or a marker beneath it.
class WordBar : public Clip {
 public:
  using Look = WordBarLook;
  WordBar(Rect box, Look look) : Clip(box), look(std::move(look)) {}

  void setWord(const std::string& word) { change(look.word, word); }

 private:
  void paint(const Painter& painter) override;

  Look look;
};

}  // namespace verbolina::search
