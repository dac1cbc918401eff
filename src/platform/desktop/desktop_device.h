#pragma once

#include "platform/device.h"

namespace verbolina {

// Needs an open `Window`.
class DesktopDevice : public Device {
 public:
  Shared share(const std::string& subject, const std::string& text) override;
  void showKeyboard(bool) override {}
  // To stderr, if VERBOLINA_DEBUG is set.
  void debug(const std::string& line) override;
  void exit() override;

 private:
  void open(const std::string& url, const std::string& target) override;
};

}  // namespace verbolina
