#pragma once

#include "platform/device.h"
#include "ui/button.h"

namespace verbolina {

// Opens a page on a social network; `target` names the window for it.
class SocialPageButton : public Button {
 public:
  SocialPageButton(Rect box, const ButtonLook& look, Device& device, const std::string& url,
                   const std::string& target = "")
      : Button(box, look) {
    onDown([&device, url, target] { device.openLink(url, target); });
  }
};

}  // namespace verbolina
