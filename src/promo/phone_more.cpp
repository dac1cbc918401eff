#include "promo/phone_more.h"

#include "promo/copies.h"
#include "promo/protocol.h"

namespace verbolina::promo {

struct btnPhoneMore::Copy {
  int module;
  bool hidesOnFailure;  // otherwise it dims
  bool showsMenu;
};

namespace {

constexpr btnPhoneMore::Copy buttonCopies[] = {{1, true, false}, {11, true, true}, {12, false, false}};

}  // namespace

btnPhoneMore::btnPhoneMore(Rect box, Module& module, const std::string& label)
    : Button(box, {label, Icon::card_giftcard}),
      module(module),
      copy(copyOf(buttonCopies, module)),
      request(*this, module.services.network) {
  showAd();
}

void btnPhoneMore::showAd() {
  request.send(iconRequest(module.services), [this](const auto& reply) {
    if (!reply) {
      copy.hidesOnFailure ? setVisible(false) : setAlpha(0.6);
    } else if (const auto link = parseIcon(*reply)) {
      setColor(palette::yellow);
      onDown([this, link] { openLink(*link); });
    }
  });
}

void btnPhoneMore::openLink(const std::string& link) {
  module.services.device.openLink(link);
  if (copy.showsMenu) module.showMenu();
}

}  // namespace verbolina::promo
