#pragma once

#include "common/module.h"
#include "common/web_request.h"
#include "ui/button.h"

namespace verbolina::promo {

// Asks the service for one app to promote. Once told, it lights up and opens that app's store page.
class btnPhoneMore : public Button {
 public:
  struct Copy;

  btnPhoneMore(Rect box, Module& module, const std::string& label = "");

 private:
  void showAd();
  void openLink(const std::string& link);

  Module& module;
  const Copy& copy;
  WebRequest request;
};

}  // namespace verbolina::promo
