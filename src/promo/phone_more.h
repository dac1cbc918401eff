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

  struct Hooks {
    // Runs each time the button shows a tip, with the tip's store link.
    std::function<void(const std::string& link)> shown;
    // Runs when no tip comes and none is `known`.
    Action failed;
    // A tip shown before, which the button shows at once and keeps unless another comes.
    std::optional<std::string> known;
  };

  btnPhoneMore(Rect box, Module& module, const std::string& label = "", Hooks hooks = {});

 private:
  void showAd();
  void showTip(const std::string& link);
  void openLink(const std::string& link);

  Module& module;
  const Copy& copy;
  Hooks hooks;
  WebRequest request;
};

}  // namespace verbolina::promo
