/*
 * Carries out the device's tasks by calling the page's scripts. Text goes out as C strings, and
 * the page's address comes back through the inbox.
 */
#include "platform/web/device.h"

#include "platform/web/inbox.h"

namespace verbolina::web {

extern "C" {
bool js_shareBySheet(const char* subject, const char* text);
void js_copy(const char* text);
void js_showKeyboard(bool shown);
void js_debug(const char* line);
void js_exit();
void js_openTab(const char* url);
void js_pageAddress();
}

Shared WebDevice::share(const std::string& subject, const std::string& text) {
  // Only where the sheet does not take the text is it copied, and then without the subject.
  if (js_shareBySheet(subject.c_str(), text.c_str())) return Shared::bySheet;
  js_copy(text.c_str());
  return Shared::toClipboard;
}

std::string WebDevice::pageAddress() const {
  // The script fills the inbox during this call, so it must be emptied before anything else uses
  // it.
  js_pageAddress();
  return takeInbox();
}

void WebDevice::showKeyboard(bool shown) { js_showKeyboard(shown); }

void WebDevice::debug(const std::string& line) { js_debug(line.c_str()); }

void WebDevice::exit() { js_exit(); }

// Always a new tab: any other target could replace the running game.
void WebDevice::open(const std::string& url, const std::string&) { js_openTab(webAddress(url).c_str()); }

}  // namespace verbolina::web
