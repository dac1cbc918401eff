/*
 * Chooses the address to pass on and builds the buttons that share it. The two public buttons
 * differ in their text alone; the base class adds the invitation and address, hands them to the
 * device and reports a copy to the clipboard.
 */
#include "host/share.h"

#include "common/text.h"
#include "ui/chrome.h"
#include "ui/effects.h"

namespace verbolina {
namespace {

const std::string title = appTitle;
// The title as the object of "Mrkni na".
const std::string titleToLookAt = "Verbolinu";

// Whether the address leads to the device that opens it, whichever that is.
bool isLoopback(std::string_view url) {
  const std::size_t start = url.find("://");
  if (start == std::string_view::npos) return false;
  std::string_view host = url.substr(start + 3);
  // The path goes first, so that an @ inside it is not taken for the end of a user name.
  host = host.substr(0, host.find_first_of("/?#"));
  // Without an @, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole host.
  host = host.substr(host.rfind('@') + 1);
  // An IPv6 address has colons of its own, so its brackets mark the end instead of the port's
  // colon: "[::1]:8080" gives "::1".
  if (host.starts_with('['))
    host = host.substr(1, host.find(']') - 1);
  else
    host = host.substr(0, host.find(':'));
  const std::string name = lower(host);
  return name == "localhost" || name.ends_with(".localhost") || name.starts_with("127.") || name == "::1" ||
         name == "0.0.0.0";
}

}  // namespace

std::string addressToShare(const Services& services) {
  const std::string page = services.device.pageAddress();
  return page.empty() || isLoopback(page) ? services.settings.storeWebPage : page;
}

ShareButton::ShareButton(Rect box, Clip& screen, const Services& services, const std::string& text)
    : Button(box, {.icon = Icon::share}) {
  // The text is captured by value, as the constructor's argument may be gone by the time of a
  // press.
  onDown([&screen, &services, text] {
    const Shared shared = services.device.share("Nahraješ víc bodů ve hře " + title + "?",
                                                text + " Stahuj zdarma: " + addressToShare(services));
    if (shared != Shared::toClipboard) return;
    // Removed first, so a second press plays a new notice instead of stacking one on another.
    if (Clip* earlier = screen.child("mcCopied")) earlier->remove();
    screen.add<Banner>("mcCopied", layout::band(14, 50), palette::mint)
        .play("ZKOPÍROVÁNO DO SCHRÁNKY", "", 1600);
  });
}

ShareAppButton::ShareAppButton(Rect box, Clip& screen, const Services& services)
    : ShareButton(box, screen, services, "Mrkni na " + titleToLookAt + "!") {}

ShareScoreButton::ShareScoreButton(Rect box, Clip& screen, const Services& services, int score)
    : ShareButton(box, screen, services,
                  "Právě jsem nahrál " + counted(score, {"bod", "body", "bodů"}) + " ve hře " + title +
                      "! Dokážeš nahrát víc?") {}

}  // namespace verbolina
