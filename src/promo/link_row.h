#pragma once

#include "common/module.h"
#include "ui/chrome.h"

namespace verbolina::promo {

// Buttons side by side in fixed places, in the order they came. A hidden one leaves its place to those after
// it, so that a button that shows only once the service has answered never leaves a gap.
class LinkButtons : public Clip {
 public:
  explicit LinkButtons(std::vector<Rect> places) : places(std::move(places)) {}

  Rect nextPlace() const { return places.at(children().size()); }
  void arrange();

 private:
  std::vector<Rect> places;
};

// The small buttons on a module's menu that lead out of the app, in the module's child `links`. A button
// whose address is not set is left out; one that needs the service shows only once the service has something
// for it to show.
class LinkRow {
 public:
  explicit LinkRow(Module& module,
                   std::vector<Rect> places = {layout::topLeft(1), layout::topLeft(2), layout::topLeft(3)})
      : module(module), buttons(module.add<LinkButtons>("links", std::move(places))) {}

  // The maker's pages on both social networks.
  LinkRow& makerSocialPages();
  // The social page of the app that this module advertises; `target` names the window for it.
  LinkRow& appSocialPage(const std::string& target = "");
  // The maker's logo, which opens the maker's web page.
  LinkRow& credit();
  // The module's only link tile.
  LinkRow& linkTile(Action before = {});
  // The panel `mcMore` with the module's link tiles, and a button for it.
  LinkRow& linkPanel();

  // These need the service.
  LinkRow& phoneMore();
  LinkRow& moreGamesGrid();
  // The list is the module's child `mcScores`.
  LinkRow& recentScores();
  // A button for `McMore`, which shows the module's link tiles and the service's tip.
  LinkRow& ourGames(Action showOur);

  Clip& row() { return buttons; }

 private:
  template <class T, class... Args>
  T& place(std::string name, Args&&... args);
  void addSocial(std::string name, Icon icon, const std::string& page, const std::string& target = "");
  void addOpener(std::string name, Icon icon, Action open);
  // A button that stays hidden until one of these requests finds something.
  void addAwaitedOpener(std::string name, Icon icon, Action open, std::vector<Request> asks,
                        bool (*worth)(const std::string& reply), std::function<void(int ask)> found = {});

  Module& module;
  LinkButtons& buttons;
};

}  // namespace verbolina::promo
