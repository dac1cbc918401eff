#pragma once

#include "common/module.h"
#include "common/web_request.h"
#include "promo/notice.h"
#include "promo/photo_holder.h"
#include "promo/protocol.h"
#include "ui/column.h"
#include "ui/scroll_view.h"

namespace verbolina::promo {

// A page of the tiles that the service lists, in `holder`. Where the service gives none, or none of their
// icons comes, it says so.
class TileList : public Page {
 protected:
  // `window` is where the tiles show; `failure` names what could not be loaded.
  TileList(const Services& services, std::string title, Rect window, std::string failure);

  void load(const Request& query);
  virtual void addTile(const Row& row, int index) = 0;
  // A tile in `holder`, counted until its icon is lost.
  PhotoHolder& newTile(const TileCopy& copy);

  const Services& services;
  ScrollView& holder;

 private:
  void show(const std::vector<Row>& rows);
  void tileLost();
  void failed();

  LoadNotice& mcLoading;
  WebRequest request;
  int tilesShown = 0;
};

// The list types of the more-games grid, free and paid apps, in the order of its tabs.
inline constexpr std::array<const char*, 2> gridLists{"android", "premium"};
// Which of them the service has something in.
using OfferedLists = std::array<bool, gridLists.size()>;

// The maker's free or paid apps, four to a row, with a tab for each list that is `offered`. A tab stores its
// choice and sends `container` to state 2, which has to build the grid anew.
class MoreGamesGrid : public TileList {
 public:
  MoreGamesGrid(Module& module, Clip& container, const OfferedLists& offered);

 private:
  void addTile(const Row& row, int index) override;
  void chooseTyp(const std::string& num);

  Clip& container;
  Record record;
  std::string typ;
};

// The latest scores in the maker's apps.
class RecentScoresList : public TileList {
 public:
  explicit RecentScoresList(Module& module);

 private:
  void addTile(const Row& row, int index) override;

  const TileCopy& copy;
};

}  // namespace verbolina::promo
