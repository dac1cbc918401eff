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

btnPhoneMore::btnPhoneMore(Rect box, Module& module, const std::string& label, Action shown)
    : Button(box, {label, Icon::card_giftcard, palette::yellow}),
      module(module),
      copy(copyOf(buttonCopies, module)),
      request(*this, module.services.network) {
  setVisible(false);
  showAd(std::move(shown));
}

void btnPhoneMore::showAd(Action shown) {
  request.send(iconRequest(module.services), [this, shown](const auto& reply) {
    const auto link = reply ? parseIcon(*reply) : std::nullopt;
    if (!link) return;
    setVisible(true);
    onDown([this, link] { openLink(*link); });
    if (shown) shown();
  });
}

void btnPhoneMore::openLink(const std::string& link) {
  module.services.device.openLink(link);
  if (copy.showsMenu) module.showMenu();
}

}  // namespace verbolina::promo
