#pragma once

#include "common/module.h"

namespace verbolina::promo {

// A bar along the bottom of the stage: more games, rate and quit, under a strip. The module does the work.
class Meny : public Clip {
 public:
  struct Copy;

  explicit Meny(Module& module);

 private:
  void addArea(int index, const char* labelName, const char* label, Action press);
  void openMore();
  void rateGame();
  std::string storeId() const;
  void quit() { module.exitApp(); }

  Module& module;
  const Copy& copy;
};

}  // namespace verbolina::promo
