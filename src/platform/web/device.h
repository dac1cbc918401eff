/*
 * The browser's device, without state of its own: sharing, keyboard, debug lines, exit and new
 * tabs are all left to the page's scripts.
 */
#pragma once

#include "platform/device.h"

namespace verbolina::web {

class WebDevice : public Device {
 public:
  Shared share(const std::string& subject, const std::string& text) override;
  std::string pageAddress() const override;
  void showKeyboard(bool shown) override;
  void debug(const std::string& line) override;
  void exit() override;

 private:
  void open(const std::string& url, const std::string& target) override;
};

}  // namespace verbolina::web
