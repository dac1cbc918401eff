#include "host/share.h"

#include "common/text.h"
#include "ui/chrome.h"
#include "ui/effects.h"

namespace verbolina {
namespace {

const std::string title = appTitle;
// The title as the object of "Mrkni na".
const std::string titleToLookAt = "Verbolinu";

}  // namespace

std::string addressToShare(const Services& services) {
  const std::string page = services.device.pageAddress();
  return page.empty() ? services.settings.storeWebPage : page;
}

ShareButton::ShareButton(Rect box, Clip& screen, const Services& services, const std::string& text)
    : Button(box, {.icon = Icon::share}) {
  onDown([&screen, &services, text] {
    const Shared shared = services.device.share("Nahraješ víc bodů ve hře " + title + "?",
                                                text + " Stahuj zdarma: " + addressToShare(services));
    if (shared != Shared::toClipboard) return;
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
