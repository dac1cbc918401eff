#pragma once

#include "common/module.h"
#include "common/web_request.h"
#include "ui/button.h"

namespace verbolina::promo {

// Asks the service for one app to promote, and shows only once told: then it opens that app's store page.
// A reply with nothing to show counts as none, and the button stays hidden.
class btnPhoneMore : public Button {
 public:
  struct Copy;

  // `shown` runs when the button shows.
  btnPhoneMore(Rect box, Module& module, const std::string& label = "", Action shown = {});

 private:
  void showAd(Action shown);
  void openLink(const std::string& link);

  Module& module;
  const Copy& copy;
  WebRequest request;
};

}  // namespace verbolina::promo
