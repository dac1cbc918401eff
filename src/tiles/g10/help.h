#pragma once

#include "ui/column.h"

namespace verbolina::g10 {

// Its topic is its state. `btnExit` removes it.
class G10HowToPanel : public Page {
 public:
  enum class Topic { howto = 1, credits };

  G10HowToPanel(Topic topic, Action closed);

 private:
  void explainRules();
  void giveCredits();
};

}  // namespace verbolina::g10
