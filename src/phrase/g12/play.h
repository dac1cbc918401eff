#pragma once

#include "phrase/g12/rules.h"
#include "phrase/play_area.h"

namespace verbolina::g12 {

class G12Shell;

// The play area. It keeps a game under way saved, so that no way of leaving loses it.
class G12Game : public phrase::PlayArea {
 public:
  G12Game(G12Shell& shell, Rules& rules);

 private:
  void progressed() override;
  void finished() override;

  G12Shell& shell;
  Rules& rules;
  TextField* tf_recent;
};

}  // namespace verbolina::g12
