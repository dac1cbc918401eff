/*
 * Lays out a g12 board with its caption, best score and latest words, and ties the shared play
 * area to the shell. Progress in the round rewrites the word list and the saved game; the end of
 * the round leads to the "over" screen.
 */
#include "phrase/g12/play.h"

#include "common/text.h"
#include "phrase/g12/shell.h"

namespace verbolina::g12 {
namespace {

// The newest first, as many as fill the panel.
std::string recentWords(const FoundWords& found) {
  // The room is checked before a word is added, so the last one may run past 84 letters.
  constexpr int room = 84;
  std::string text;
  for (auto row = found.all().rbegin(); row != found.all().rend() && letterCount(text) < room; ++row)
    text += (text.empty() ? "" : ", ") + row->word;
  return text.empty() ? "ZATÍM ŽÁDNÉ SLOVO" : text;
}

}  // namespace

G12Game::G12Game(G12Shell& shell, Rules& rules)
    : PlayArea(shell, rules, {.board = {13, 178, 364, 385}}), shell(shell), rules(rules) {
  addPanel(*this, layout::band(572, 106));
  addCaption(*this, "tf_board", {32, 578, 160, 24}, numbered("MŘÍŽKA ", shell.herniDeska), Align::left);
  addCaption(*this, "tf_best", {198, 578, 160, 24}, numbered("REKORD: ", shell.best(shell.herniDeska)),
             Align::right);
  tf_recent = &add<TextField>("tf_recent", {32, 606, 326, 64},
                              {.size = 14, .align = Align::left, .wrap = true, .fromTop = true});
  // The field is made before the start because progressed() writes through tf_recent.
  start();
}

void G12Game::progressed() {
  tf_recent->setText(recentWords(rules.found));
  // Nothing is stored until a word has been found, so a board merely opened does not count as
  // saved.
  if (rules.underWay()) shell.sopic.set(rules.saved());
}

void G12Game::finished() { shell.gotoScreen("over"); }

}  // namespace verbolina::g12
