#include "promo/phone_more.h"

#include "promo/copies.h"
#include "promo/protocol.h"

namespace verbolina::promo {
namespace {

struct Copy {
  int module;
  bool hidesOnFailure;  // otherwise it dims
  bool showsMenu;
};

constexpr Copy copies[] = {{1, true, false}, {11, true, true}, {12, false, false}};

}  // namespace

btnPhoneMore::btnPhoneMore(Rect box, Module& module, const std::string& label)
    : Button(box, {label, Icon::card_giftcard}), request(*this, module.services.network) {
  const Copy& copy = copyOf(copies, module);
  request.send(iconRequest(module.services), [this, &module, &copy](const auto& reply) {
    if (!reply) copy.hidesOnFailure ? setVisible(false) : setAlpha(0.6);
    const auto link = reply ? parseIcon(*reply) : std::nullopt;
    if (!link) return;
    setColor(palette::yellow);
    onDown([&module, &copy, link] {
      module.services.device.openLink(*link);
      if (copy.showsMenu) module.showMenu();
    });
  });
}

}  // namespace verbolina::promo
