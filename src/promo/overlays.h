#pragma once

#include "common/module.h"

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
  explicit MoreGamesPage(Module& module) : module(module) { setState(1); }

 private:
  void build() override;

  Module& module;
};

// The module's link tiles and the service's tip. It leaves through the module's `closeOur`.
class McMore final : public Reloading {
 public:
  explicit McMore(Module& module) : module(module) { setState(1); }

 private:
  void build() override;
  void loadMore() { setState(2); }
  void closeMore();

  Module& module;
  bool tipped = false;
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
