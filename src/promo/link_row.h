#pragma once

#include "common/module.h"
#include "ui/chrome.h"

namespace verbolina::promo {

// The small buttons on a module's menu that lead out of the app, each in the next free place. A button whose
// address is not set is left out.
class LinkRow {
 public:
  explicit LinkRow(Module& module,
                   std::vector<Rect> places = {layout::topLeft(1), layout::topLeft(2), layout::topLeft(3)})
      : module(module), places(std::move(places)) {}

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

  // These need a server.
  LinkRow& phoneMore();
  LinkRow& moreGamesGrid();
  // The list is the module's child `mcScores`.
  LinkRow& recentScores();
  // A button for `McMore`, which needs a server or link tiles.
  LinkRow& ourGames(Action showOur);

  std::vector<Clip*> placed;

 private:
  template <class T, class... Args>
  T& place(std::string name, Args&&... args);
  void addSocial(std::string name, Icon icon, const std::string& page, const std::string& target = "");
  void addOpener(std::string name, Icon icon, Action open);

  Module& module;
  std::vector<Rect> places;
};

}  // namespace verbolina::promo
