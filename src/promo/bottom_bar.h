#pragma once

#include "common/module.h"

namespace verbolina::promo {

// A bar along the bottom of the stage: more games, rate and quit, under a strip. The module does the work.
class Meny : public Clip {
 public:
  explicit Meny(Module& module);

 private:
  void addArea(int index, const char* labelName, const char* label, Action press);
};

}  // namespace verbolina::promo
