#pragma once

#include "common/services.h"
#include "kit/found_words_panel.h"
#include "phrase/board_view.h"
#include "phrase/round.h"

// What the five games' menus, help and results have in common.
namespace verbolina::phrase {

// A row of a game's table of modes.
struct Mode {
  int number;
  const char *button, *title, *note;
  Icon icon;
  Color color;
  Terms terms;
  const char* rule = "";

  ButtonLook look() const { return {title, icon, color, note}; }
};

// The row of this number, which must be there.
const Mode& modeOf(std::span<const Mode> modes, int number);
// The title of the row of this number; empty if there is none.
std::string modeTitle(std::span<const Mode> modes, int number);

// Fills a panel with the mode's icon, title and rule.
void addModeRule(Clip& panel, const Mode& mode);
// Tiles with their letters' values, for a worked example.
WordLook valuedWord(const std::string& text);
// The help's point on what a word is worth.
void explainValue(Column& page);

// A still of a board, given as its text, with a valid word on it.
BoardView& addStill(Clip& parent, Rect box, const Grid& grid, std::string_view text, const Path& word,
                    Dress dress = {});

// A worked example on a page: such a still on a panel, with the sum beneath it.
void addExample(Column& page, std::string_view text, const Path& word, std::string sum, Dress dress = {});

// A panel with the found words, `rows` to a page, and `btnPrev` and `btnNext` at the ends of its heading
// `tf_a`, which is returned. All are children of `parent`.
TextField& addWordPages(Clip& parent, Rect box, const FoundWords& found, int rows);

// A strip that asks for a rating in state 1 and thanks for it in state 2. Its buttons send it out of view.
class RatePrompt : public Box {
 public:
  RatePrompt(Rect box, const Services& services);

  void sendAway() { moveTo({3000, position().y}); }

 private:
  void showState() override;

  const Services& services;
};

}  // namespace verbolina::phrase
