#pragma once

#include <string>
#include <string_view>

namespace verbolina {

enum class Shared { bySheet, toClipboard };

// The world outside the app.
class Device {
 public:
  virtual ~Device() = default;

  // Ignores every address that is not `openable`. `target` names a window, where there are windows.
  void openLink(const std::string& url, const std::string& target = "");
  virtual Shared share(const std::string& subject, const std::string& text) = 0;
  // Where the app is itself a web page, that page's address, at which anyone can play; otherwise empty.
  virtual std::string pageAddress() const { return ""; }
  // Asks for, or puts away, the device's own keyboard.
  virtual void showKeyboard(bool shown) = 0;
  // A line for developers, never shown to the player.
  virtual void debug(const std::string& line) = 0;
  virtual void exit() = 0;

 private:
  virtual void open(const std::string& url, const std::string& target) = 0;
};

bool isWebAddress(std::string_view url);
// True for http, https and market addresses.
bool openable(std::string_view url);
std::string storeLink(std::string_view storeId);
// The store's web page for a market address; any other address as it is.
std::string webAddress(const std::string& url);

}  // namespace verbolina
