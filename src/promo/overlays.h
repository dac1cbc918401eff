#pragma once

#include "common/module.h"
#include "promo/lists.h"

// What covers a module's menu with the maker's other games.
namespace verbolina::promo {

// State 2 passes straight back to state 1, which builds all that the clip holds anew.
class Reloading : public Clip {
 protected:
  virtual void build() = 0;

 private:
  void showState() final;
};

// Holds the more-games grid.
class MoreGamesPage final : public Reloading {
 public:
  MoreGamesPage(Module& module, OfferedLists offered) : module(module), offered(std::move(offered)) {
    setState(1);
  }

 private:
  void build() override;

  Module& module;
  OfferedLists offered;
};

// The module's link tiles and the service's tip. A reload asks for the tip again and keeps the last one where
// no new one comes; with no tiles and no tip it says that the tip failed. It leaves through the module's
// `closeOur`.
class McMore final : public Reloading {
 public:
  explicit McMore(Module& module) : module(module) { setState(1); }

 private:
  void build() override;
  void loadMore() { setState(2); }
  void closeMore();

  Module& module;
  std::optional<std::string> tip;  // the store link of the tip last shown
};

// The module's link tiles: closed in state 1, open in state 2.
class moreGames : public Clip {
 public:
  explicit moreGames(Module& module) : module(module) {}

 private:
  void showState() override;
  void closeSettings() { setState(1); }

  Module& module;
};

}  // namespace verbolina::promo
