/*
 * A button that stays hidden until it has a link to open, either one known from before or one from
 * the service's answer.
 */
#include "promo/phone_more.h"

#include "promo/copies.h"
#include "promo/protocol.h"

namespace verbolina::promo {

struct btnPhoneMore::Copy {
  int module;
  bool showsMenu;
};

namespace {

constexpr btnPhoneMore::Copy buttonCopies[] = {{1, false}, {11, true}, {12, false}};

}  // namespace

btnPhoneMore::btnPhoneMore(Rect box, Module& module, const std::string& label, Hooks hooks)
    : Button(box, {label, Icon::card_giftcard, palette::yellow}),
      module(module),
      copy(copyOf(buttonCopies, module)),
      hooks(std::move(hooks)),
      request(*this, module.services.network) {
  setVisible(false);
  // Reads the member because the parameter has been moved from. The known tip shows first, so the
  // button need not wait for the request that follows.
  if (this->hooks.known) showTip(*this->hooks.known);
  showAd();
}

void btnPhoneMore::showAd() {
  request.send(iconRequest(module.services), [this](const auto& reply) {
    if (const auto link = reply ? parseIcon(*reply) : std::nullopt) return showTip(*link);
    // With a known tip on show, a missing answer is not reported as a failure.
    if (!hooks.known && hooks.failed) hooks.failed();
  });
}

void btnPhoneMore::showTip(const std::string& link) {
  // Comes before hooks.shown, since a row that rearranges itself there skips hidden buttons.
  setVisible(true);
  onDown([this, link] { openLink(link); });
  if (hooks.shown) hooks.shown(link);
}

void btnPhoneMore::openLink(const std::string& link) {
  module.services.device.openLink(link);
  if (copy.showsMenu) module.showMenu();
}

}  // namespace verbolina::promo
