/*
 * Shows which game and mode were left unfinished, with the saved figures beneath. The page has no
 * buttons of its own: the two helpers add them to a given parent and return them without a
 * handler, which the caller has to attach.
 */
#include "kit/resume_page.h"

namespace verbolina {

ResumePage::ResumePage(const GameInfo& game, const ButtonLook& mode, const std::vector<Stat>& saved)
    : Clip(stageArea) {
  addTileTitle(*this, "logo", layout::band(88, 64), game.title, game.accent);
  addPanel(*this, layout::band(188, 220));
  add<Glyph>("", layout::band(216, 80), {mode.icon, mode.color});
  add<TextField>("tf_mode", layout::band(306, 40), {mode.label, 28, mode.color});
  add<TextField>("tf_title", layout::band(352, 30), {"MÁŠ ROZEHRANOU HRU", 18});
  // Starts 8 below the panel, which ends at 408, and ends at 508, clear of the continue button at
  // 548.
  addStats(*this, saved, layout::band(416, 92));
}

Button& ResumePage::addContinue(Clip& parent, std::string name) {
  return parent.add<Button>(std::move(name), layout::band(548, 60),
                            {"POKRAČOVAT", Icon::play_arrow, palette::green});
}

Button& ResumePage::addNewGame(Clip& parent, std::string name) {
  return parent.add<Button>(std::move(name), layout::bottom, {"NOVÁ HRA", Icon::replay});
}

}  // namespace verbolina
