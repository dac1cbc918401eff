#include "promo/overlays.h"

#include "common/links.h"
#include "promo/copies.h"
#include "promo/link_tiles.h"
#include "promo/lists.h"
#include "promo/phone_more.h"

namespace verbolina::promo {

void Reloading::showState() {
  if (state() != 1) {
    setState(1);
    return;
  }
  removeChildren();
  build();
}

void MoreGamesPage::build() {
  add<MoreGamesGrid>("grid", module, *this, offered);
  addExit(*this, "btnClose", [this] { remove(); });
}

void McMore::build() {
  constexpr Rect tipPlace = layout::band(76, 60);
  constexpr double tipRoom = tipPlace.height + layout::gap;
  Page& page = add<Page>("bc", "NAŠE HRY");
  // The tiles make room for the tip when it comes, and keep that room when the page reloads.
  Clip& tiles = add("tiles");
  addLinkTiles(tiles, layout::band(76, 460), 3, module);
  tiles.moveTo({0, tip ? tipRoom : 0});
  // A page with nothing else on it tells how the tip is coming on.
  LoadNotice* notice = nullptr;
  if (!tip && linksOf(module).empty())
    notice = &add<LoadNotice>("mcLoading", layout::band(280, 116), "TIP SE NEPODAŘILO NAČÍST");
  // Only the tip changes on a reload, which waits for an answer to come.
  Button& btnMore = add<Button>("btnMore", layout::topRight(0), {.icon = Icon::refresh});
  btnMore.setVisible(tip.has_value()).onDown([this] { loadMore(); });
  btnPhoneMore::Hooks hooks{.known = tip};
  hooks.shown = [this, &tiles, &btnMore, notice](const std::string& link) {
    tip = link;
    tiles.moveTo({0, tipRoom});
    btnMore.setVisible(true);
    if (notice) notice->setVisible(false);
  };
  hooks.failed = [&btnMore, notice] {
    btnMore.setVisible(true);
    if (notice) notice->setState(LoadNotice::failed);
  };
  add<btnPhoneMore>("btnPhoneMore", tipPlace, module, "NÁŠ TIP PRO TEBE", std::move(hooks));
  Button& btnClose = add<Button>("btnClose", layout::topLeft(0), {.icon = Icon::arrow_back});
  Button& btnClose2 = add<Button>("btnClose2", layout::bottom, {"ZPĚT DO MENU", Icon::home});
  // Not at once, or the finger that has opened the overlay would close it. A reload ends this timer.
  page.after(500, [this, &btnClose, &btnClose2] {
    for (Button* button : {&btnClose, &btnClose2}) button->onUp([this] { closeMore(); });
  });
}

void McMore::closeMore() {
  after(250, [this] { module.closeOur(); });
}

void moreGames::showState() {
  removeChildren();
  if (state() == 1) return;
  raise();
  add<Page>("bc", "DALŠÍ HRY");
  addLinkTiles(*this, layout::band(76, 602), 4, module);
  addExit(*this, "btnClose", [this] { closeSettings(); });
  if (const std::string& page = module.services.settings.socialPage; !page.empty())
    add<SocialPageButton>("btnF", layout::topRight(0), ButtonLook{.icon = Icon::thumb_up},
                          module.services.device, page);
}

}  // namespace verbolina::promo
