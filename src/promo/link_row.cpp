/*
 * Fills a menu's row with buttons. Plain ones show at once; those that depend on the service start
 * hidden, send their requests straight away and have the row arranged again when an answer lets
 * them show. The callbacks made here hold the module or its child clips, not the LinkRow, so a row
 * object need not outlive the chain of calls that fills it.
 */
#include "promo/link_row.h"

#include <deque>

#include "common/links.h"
#include "common/web_request.h"
#include "promo/copies.h"
#include "promo/link_tiles.h"
#include "promo/lists.h"
#include "promo/overlays.h"
#include "promo/phone_more.h"
#include "promo/protocol.h"

namespace verbolina::promo {
namespace {

// Leads to a page of what the service offers, and shows only once the service has offered something there:
// a reply with nothing to show counts as no reply. `found` hears of each request, by its place in `asks`,
// that has found something.
class AwaitedOpener : public Button {
 public:
  AwaitedOpener(Rect box, const ButtonLook& look, Network& network, const std::vector<Request>& asks,
                bool (*worth)(const std::string& reply), Action shown, std::function<void(int ask)> found)
      : Button(box, look) {
    setVisible(false);
    for (int ask = 0; ask < std::ssize(asks); ++ask)
      requests.emplace_back(*this, network)
          .send(asks[ask], [this, worth, shown, found, ask](const auto& reply) {
            if (!reply || !worth(*reply)) return;
            // Comes before the visibility check, so that answers after the first still count: if
            // list 1 has already shown the button, list 0 can still be noted as offered.
            if (found) found(ask);
            if (visible()) return;
            // Must precede shown(), whose arrange() passes over hidden buttons.
            setVisible(true);
            shown();
          });
  }

 private:
  // A deque leaves its elements where they are when it grows at the end, so requests already sent
  // keep their address.
  std::deque<WebRequest> requests;
};

}  // namespace

void LinkButtons::arrange() {
  // Only a visible button uses up a place. With the second of three hidden, the third sits in
  // place 1, counting from 0, and moves to place 2 when the second shows.
  auto place = places.begin();
  for (const auto& button : children())
    if (button->visible()) button->setBox(*place++);
}

template <class T, class... Args>
T& LinkRow::place(std::string name, Args&&... args) {
  // nextPlace() counts hidden buttons too and throws when places run out, so a fourth button in a
  // row of three fails even while another is hidden.
  T& piece = buttons.add<T>(std::move(name), buttons.nextPlace(), std::forward<Args>(args)...);
  buttons.arrange();
  return piece;
}

void LinkRow::addSocial(std::string name, Icon icon, const std::string& page, const std::string& target) {
  if (!page.empty())
    place<SocialPageButton>(std::move(name), ButtonLook{.icon = icon}, module.services.device, page, target);
}

void LinkRow::addOpener(std::string name, Icon icon, Action open) {
  place<Button>(std::move(name), ButtonLook{.icon = icon}).onDown(std::move(open));
}

void LinkRow::addAwaitedOpener(std::string name, Icon icon, Action open, std::vector<Request> asks,
                               bool (*worth)(const std::string& reply), std::function<void(int ask)> found) {
  place<AwaitedOpener>(
      std::move(name), ButtonLook{.icon = icon}, module.services.network, asks, worth,
      [&buttons = buttons] { buttons.arrange(); }, std::move(found))
      .onDown(std::move(open));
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
  // The tile keeps its own copy of the address, since `links` ends with this statement.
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
  place<btnPhoneMore>(
      "btnPhoneMore", module, "",
      btnPhoneMore::Hooks{.shown = [&buttons = buttons](const std::string&) { buttons.arrange(); }});
  return *this;
}

LinkRow& LinkRow::moreGamesGrid() {
  // Either list will do; the grid has a tab for each that has something.
  const Services& services = module.services;
  // Shared by the two callbacks below, which outlive this call. A request's position doubles as
  // its list's index in gridLists, so both must keep the same order. A press copies the flags as
  // they stand; a later answer does not change a page already open.
  auto offered = std::make_shared<OfferedLists>();
  addAwaitedOpener(
      "btnMore", Icon::storefront,
      [root = &module, offered] { root->add<MoreGamesPage>("mcMore", *root, *offered); },
      {moreGamesRequest(services, gridLists[0]), moreGamesRequest(services, gridLists[1])}, hasRows,
      [offered](int list) { (*offered)[list] = true; });
  return *this;
}

LinkRow& LinkRow::recentScores() {
  addAwaitedOpener(
      "btnScores", Icon::groups, [root = &module] { root->add<RecentScoresList>("mcScores", *root); },
      {recentScoresRequest(module.services)}, hasRows);
  return *this;
}

// Link tiles alone are enough to show the button at once; without them it waits until the service
// has an icon to offer.
LinkRow& LinkRow::ourGames(Action showOur) {
  if (linksOf(module).empty())
    addAwaitedOpener("btnOur", Icon::storefront, std::move(showOur), {iconRequest(module.services)}, hasIcon);
  else
    addOpener("btnOur", Icon::storefront, std::move(showOur));
  return *this;
}

}  // namespace verbolina::promo
