#include "promo/lists.h"

#include <algorithm>

#include "promo/copies.h"

namespace verbolina::promo {
namespace {

// Brings a row of four tiles to the width between the margins.
constexpr double tileRowWidth = 406, tileScale = layout::contentWidth / tileRowWidth;

}  // namespace

TileList::TileList(const Services& services, std::string title, Rect window, std::string failure)
    : Page(std::move(title)),
      services(services),
      holder(
          add<ScrollView>("holder", Rect::around(window.centre(), tileRowWidth, window.height / tileScale))),
      mcLoading(add<LoadNotice>("mcLoading", layout::band(280, 116), std::move(failure))),
      request(*this, services.network) {
  holder.setScale(tileScale);
}

void TileList::load(const Request& query) {
  request.send(query, [this](const auto& reply) {
    // The service answers "nothing" where it has nothing to offer, so a page that was opened has lost it.
    if (reply && hasRows(*reply))
      show(parseRows(*reply));
    else
      failed();
  });
}

PhotoHolder& TileList::newTile(const TileCopy& copy) {
  return holder.add<PhotoHolder>("tile", services, copy).whenLost([this] { tileLost(); });
}

void TileList::show(const std::vector<Row>& rows) {
  mcLoading.setVisible(false);
  tilesShown = static_cast<int>(rows.size());
  for (int index = 0; index < std::ssize(rows); ++index) addTile(rows[index], index);
  if (holder.range() == 0 || tilesShown == 0) return;

  // A finger cannot drag the list by a tile, since the press opens its link.
  const auto addPager = [this](const char* name, int place, Icon icon, double pages) {
    add<Button>(name, layout::cell(layout::bottom, place, 2), {.icon = icon}).onDown([this, pages] {
      holder.scrollBy(pages * holder.height());
    });
  };
  addPager("btnUp", 0, Icon::expand_less, -0.75);
  addPager("btnDown", 1, Icon::expand_more, 0.75);
}

// A list of which no icon has come has nothing to show, as if no reply had come.
void TileList::tileLost() {
  if (--tilesShown == 0) failed();
}

void TileList::failed() {
  holder.removeChildren();
  for (const char* pager : {"btnUp", "btnDown"}) removeChild(pager);
  mcLoading.setState(LoadNotice::failed).setVisible(true);
}

MoreGamesGrid::MoreGamesGrid(Module& module, Clip& container, const OfferedLists& offered)
    : TileList(module.services, "DALŠÍ HRY", layout::band(138, 470), "HRY SE NEPODAŘILO NAČÍST"),
      container(container),
      record(module.openRecord("typ")) {
  record.defaults({{"typ", gridLists[0]}});
  typ = record["typ"].text().value();
  // A tab for each list that has something, and the grid opens on one of them, whatever was chosen before.
  std::vector<int> tabs;
  for (int list = 0; list < std::ssize(gridLists); ++list)
    if (offered[list] || offered == OfferedLists{}) tabs.push_back(list);
  if (std::none_of(tabs.begin(), tabs.end(), [this](int list) { return typ == gridLists[list]; }))
    typ = gridLists[tabs.front()];

  constexpr const char* labels[] = {"ZDARMA", "PLACENÉ"};
  for (int place = 0; place < std::ssize(tabs); ++place) {
    const int list = tabs[place];
    const std::string num = gridLists[list];
    Button& tab =
        add<Button>(numbered("b", list + 1),
                    layout::cell(layout::band(76, 50), place, static_cast<int>(tabs.size())), {labels[list]});
    tab.setFaces({{Icon::none}, {Icon::none, palette::blue}}).setState(num == typ ? 2 : 1);
    tab.onDown([this, num] { chooseTyp(num); });
  }
  load(moreGamesRequest(services, typ));
}

void MoreGamesGrid::chooseTyp(const std::string& num) {
  record.set("typ", num);
  container.setState(2);
}

void MoreGamesGrid::addTile(const Row& row, int index) {
  constexpr int perRow = 4;
  constexpr double pitch = 103, rowGap = 15;
  auto& tile = newTile(PhotoHolder___loading);
  if (typ == gridLists[1]) tile.btnGet.setState(2);
  const int line = index / perRow;
  tile.moveTo({pitch * (index % perRow), line * (tile.height() + rowGap)});
  tile.loadImage(row.image, row.link.empty() ? "" : storeLink(row.link));
}

RecentScoresList::RecentScoresList(Module& module)
    : TileList(module.services, "PRÁVĚ SE HRAJE", layout::band(76, 532), "SKÓRE SE NEPODAŘILO NAČÍST"),
      copy(copyOf(tileCopies, module)) {
  load(recentScoresRequest(services));
  addExit(*this, "btnClose", [&module] { module.closeLeaderboard(); });
  module.initMore(add<Button>("btnMore", layout::topRight(0), {.icon = Icon::storefront}));
}

void RecentScoresList::addTile(const Row& row, int index) {
  auto& tile = newTile(copy);
  tile.moveTo({0, index * (tile.height() + 5)});
  tile.loadImage(row.image, row.link);
  tile.setLines(row.nick, "scored " + row.score + (row.score == "1" ? " point!" : " points!"));
}

}  // namespace verbolina::promo
