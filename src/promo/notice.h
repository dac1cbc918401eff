#pragma once

#include "ui/chrome.h"

namespace verbolina::promo {

// Stands in for what a page of the service shows while there is nothing of it: state 1 loading, 2 failed.
class LoadNotice : public Clip {
 public:
  static constexpr int loading = 1, failed = 2;

  // `failure` names what could not be loaded.
  LoadNotice(Rect box, std::string failure);

 private:
  void showState() override;

  std::string failure;
  Glyph& glyph;
  TextField& tf;
};

}  // namespace verbolina::promo
