#pragma once

#include "phrase/g3/rules.h"
#include "phrase/play_area.h"

namespace verbolina::g3 {

class G3Shell;

// The play area. It keeps a Classic game saved all the time, so that no way of leaving loses it.
class G3Game : public phrase::PlayArea {
 public:
  G3Game(G3Shell& shell, Rules& rules);

  void changeColor();
  void changeFontColor();
  // The hint of the end button, while a pointer is over it.
  void rollExit(bool over) { scoreboard.cover(over ? "SUBMIT SCORE!" : ""); }

 private:
  void scored(const phrase::Scored& word, const phrase::Path& path) override;
  void progressed() override;
  void finished() override;

  G3Shell& shell;
  Rules& rules;
  TextField& tf_combos;
  Clip& popup;
};

}  // namespace verbolina::g3
