#include "promo/lists.h"

#include "promo/copies.h"

namespace verbolina::promo {
namespace {

// Brings a row of four tiles to the width between the margins.
constexpr double tileRowWidth = 406, tileScale = layout::contentWidth / tileRowWidth;

}  // namespace

// Stands in for the tiles while there are none: state 1 loading, 2 failed.
class TileList::Notice : public Clip {
 public:
  static constexpr int loading = 1, failed = 2;

  Notice(Rect box, std::string failure)
      : Clip(box),
        failure(std::move(failure)),
        glyph(add<Glyph>("", {0, 0, width(), 56}, {Icon::none, palette::quietText})),
        tf(add<TextField>("tf", {0, 68, width(), 48}, {"", 15, palette::quietText, Font::plain})) {
    setState(loading);
  }

 private:
  void showState() override {
    glyph.setIcon(state() == loading ? Icon::hourglass_top : Icon::cloud_off);
    tf.setText(state() == loading ? "NAČÍTÁM…" : "CHYBA :(\n" + failure);
  }

  std::string failure;
  Glyph& glyph;
  TextField& tf;
};

TileList::TileList(const Services& services, std::string title, Rect window, std::string failure)
    : Page(std::move(title)),
      services(services),
      holder(
          add<ScrollView>("holder", Rect::around(window.centre(), tileRowWidth, window.height / tileScale))),
      mcLoading(add<Notice>("mcLoading", layout::band(280, 116), std::move(failure))),
      request(*this, services.network) {
  holder.setScale(tileScale);
}

void TileList::load(const Request& query) {
  request.send(query, [this](const auto& reply) {
    // The service answers "nothing" where it has nothing to offer, so a page that was opened has lost it.
    if (reply && hasRows(*reply))
      show(parseRows(*reply));
    else
      mcLoading.setState(Notice::failed);
  });
}

void TileList::show(const std::vector<Row>& rows) {
  mcLoading.setVisible(false);
  for (int index = 0; index < std::ssize(rows); ++index) addTile(rows[index], index);
  if (holder.range() == 0) return;

  // A finger cannot drag the list by a tile, since the press opens its link.
  const auto addPager = [this](const char* name, int place, Icon icon, double pages) {
    add<Button>(name, layout::cell(layout::bottom, place, 2), {.icon = icon}).onDown([this, pages] {
      holder.scrollBy(pages * holder.height());
    });
  };
  addPager("btnUp", 0, Icon::expand_less, -0.75);
  addPager("btnDown", 1, Icon::expand_more, 0.75);
}

MoreGamesGrid::MoreGamesGrid(Module& module, Clip& container)
    : TileList(module.services, "DALŠÍ HRY", layout::band(138, 470), "HRY SE NEPODAŘILO NAČÍST"),
      container(container),
      record(module.openRecord("typ")) {
  record.defaults({{"typ", "android"}});
  typ = record["typ"].text().value();

  const auto addTab = [&](int place, const char* label, std::string num) {
    Button& tab =
        add<Button>(numbered("b", place + 1), layout::cell(layout::band(76, 50), place, 2), {label});
    tab.setFaces({{Icon::none}, {Icon::none, palette::blue}}).setState(num == typ ? 2 : 1);
    tab.onDown([this, num] { chooseTyp(num); });
  };
  addTab(0, "ZDARMA", "android");
  addTab(1, "PLACENÉ", "premium");
  load(moreGamesRequest(services, typ));
}

void MoreGamesGrid::chooseTyp(const std::string& num) {
  record.set("typ", num);
  container.setState(2);
}

void MoreGamesGrid::addTile(const Row& row, int index) {
  constexpr int perRow = 4;
  constexpr double pitch = 103, rowGap = 15;
  auto& tile = holder.add<PhotoHolder>("tile", services, PhotoHolder___loading);
  if (typ == "premium") tile.btnGet.setState(2);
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
  auto& tile = holder.add<PhotoHolder>("tile", services, copy);
  tile.moveTo({0, index * (tile.height() + 5)});
  tile.loadImage(row.image, row.link);
  tile.setLines(row.nick, "scored " + row.score + (row.score == "1" ? " point!" : " points!"));
}

}  // namespace verbolina::promo
