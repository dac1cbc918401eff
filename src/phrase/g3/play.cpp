/*
 * Connects the rules of the falling tiles to the screen and to the stored settings. The play area
 * reports a scored word, progress and the end through the three overrides, which update the notice
 * and the combo line, save the game or leave for the "over" screen. Colour changes are stored and
 * then the board is drawn again.
 */
#include "phrase/g3/play.h"

#include "phrase/g3/panels.h"
#include "phrase/g3/shell.h"

namespace verbolina::g3 {

// Kinds count from 0 and paint takes states from 1, hence the + 1 in dress.
G3Game::G3Game(G3Shell& shell, Rules& rules)
    : PlayArea(shell, rules,
               {.board = {13, 178, 364, 402},
                .dress = [&shell](Tile& clip,
                                  const phrase::Tile& tile) { shell.colors.paint(clip, tile.kind + 1); }}),
      shell(shell),
      rules(rules),
      tf_combos(addCaption(*this, "tf_combos", layout::band(584, 28), "")),
      popup(add<G3Popup>("popup", layout::bottom)) {
  view.whiteTrail = true;
  // Comes last, when the caption and the notice that the overrides use exist.
  start();
}

void G3Game::changeColor() {
  // Goes round from 1: 1, 2, 3, then 3 % 3 + 1 = 1.
  shell.colors.barva = shell.colors.barva % Colors::sets + 1;
  shell.sopic.set("barva", shell.colors.barva);
  view.show(rules.board);
}

void G3Game::changeFontColor() {
  Color& fontColor = shell.colors.fontColor;
  fontColor = fontColor == palette::white ? palette::ink : palette::white;
  shell.sopic.set("fontColor", static_cast<int>(fontColor.rgb));
  view.show(rules.board);
}

void G3Game::scored(const phrase::Scored& word, const phrase::Path&) {
  popup.setState(word.aftermath.dealt ? 2 : 1);
}

void G3Game::progressed() {
  tf_combos.setText(rules.comboR > 1 ? numbered("NEJLEPŠÍ KOMBO: ", rules.comboR) + "X"
                                     : "BARVA PRVNÍHO PÍSMENE NÁSOBÍ BODY");
  // Nothing is saved before the first word, so an untouched board does not replace an earlier
  // save.
  if (shell.isClassic() && rules.found.count() > 0) shell.sopic.set(rules.saved());
}

void G3Game::finished() { shell.gotoScreen("over"); }

}  // namespace verbolina::g3
