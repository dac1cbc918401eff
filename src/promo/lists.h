#pragma once

#include "common/module.h"
#include "common/web_request.h"
#include "promo/photo_holder.h"
#include "promo/protocol.h"
#include "ui/column.h"
#include "ui/scroll_view.h"

namespace verbolina::promo {

// A page of the tiles that the service lists, in `holder`. Where the service gives none, it says so.
class TileList : public Page {
 protected:
  // `window` is where the tiles show; `failure` names what could not be loaded.
  TileList(const Services& services, std::string title, Rect window, std::string failure);

  void load(const Request& query);
  virtual void addTile(const Row& row, int index) = 0;

  const Services& services;
  ScrollView& holder;

 private:
  class Notice;

  void show(const std::vector<Row>& rows);

  Notice& mcLoading;
  WebRequest request;
};

// The maker's free or paid apps, four to a row. A tab stores its choice and sends `container` to state 2,
// which has to build the grid anew.
class MoreGamesGrid : public TileList {
 public:
  MoreGamesGrid(Module& module, Clip& container);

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
