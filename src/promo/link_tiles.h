#pragma once

#include "common/module.h"
#include "ui/button.h"

namespace verbolina::promo {

// Opens one fixed address, after `before` if there is one.
class PromoLinkTile : public Button {
 public:
  PromoLinkTile(Rect box, const ButtonLook& look, Device& device, const std::string& address,
                Action before = {});
};

// Those of the module's link tiles that have an address.
std::vector<AppLink> linksOf(const Module& module);

// The module's link tiles, named `link1` and on, in a grid that has room for all that it can have.
void addLinkTiles(Clip& parent, Rect area, int perRow, const Module& module);

}  // namespace verbolina::promo
