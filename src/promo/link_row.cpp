#include "promo/link_row.h"

#include "common/links.h"
#include "promo/copies.h"
#include "promo/link_tiles.h"
#include "promo/lists.h"
#include "promo/overlays.h"
#include "promo/phone_more.h"

namespace verbolina::promo {

template <class T, class... Args>
T& LinkRow::place(std::string name, Args&&... args) {
  T& piece = module.add<T>(std::move(name), Rect(places.at(placed.size())), std::forward<Args>(args)...);
  placed.push_back(&piece);
  return piece;
}

void LinkRow::addSocial(std::string name, Icon icon, const std::string& page, const std::string& target) {
  if (!page.empty())
    place<SocialPageButton>(std::move(name), ButtonLook{.icon = icon}, module.services.device, page, target);
}

void LinkRow::addOpener(std::string name, Icon icon, Action open) {
  place<Button>(std::move(name), ButtonLook{.icon = icon}).onDown(std::move(open));
}

LinkRow& LinkRow::makerSocialPages() {
  addSocial("btnF", Icon::thumb_up, module.services.settings.socialPage);
  addSocial("btnF2", Icon::alternate_email, module.services.settings.secondSocialPage);
  return *this;
}

LinkRow& LinkRow::appSocialPage(const std::string& target) {
  addSocial("btnF", Icon::thumb_up, settingOf(module.services.settings.appSocialPages, module), target);
  return *this;
}

LinkRow& LinkRow::credit() {
  if (const std::string& page = module.services.settings.makerWebPage; !page.empty())
    place<PromoLinkTile>("qrtBy_128", ButtonLook{.icon = Icon::copyright}, module.services.device, page);
  return *this;
}

LinkRow& LinkRow::linkTile(Action before) {
  if (const auto links = linksOf(module); !links.empty())
    place<PromoLinkTile>("link1", ButtonLook{.icon = Icon::sports_esports}, module.services.device,
                         links.front().address, std::move(before));
  return *this;
}

LinkRow& LinkRow::linkPanel() {
  if (linksOf(module).empty()) return *this;
  auto& mcMore = module.add<moreGames>("mcMore", module);
  addOpener("btnMore", Icon::storefront, [&mcMore] { mcMore.setState(2); });
  return *this;
}

LinkRow& LinkRow::phoneMore() {
  if (promotes(module)) place<btnPhoneMore>("btnPhoneMore", module);
  return *this;
}

LinkRow& LinkRow::moreGamesGrid() {
  if (promotes(module))
    addOpener("btnMore", Icon::storefront, [root = &module] { root->add<MoreGamesPage>("mcMore", *root); });
  return *this;
}

LinkRow& LinkRow::recentScores() {
  if (promotes(module))
    addOpener("btnScores", Icon::groups,
              [root = &module] { root->add<RecentScoresList>("mcScores", *root); });
  return *this;
}

LinkRow& LinkRow::ourGames(Action showOur) {
  if (promotes(module) || !linksOf(module).empty()) addOpener("btnOur", Icon::storefront, std::move(showOur));
  return *this;
}

}  // namespace verbolina::promo
