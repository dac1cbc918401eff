/*
 * Reads a module's link tiles from the settings and lays them out as a grid. The limit in
 * `families` both cuts the list and sizes the grid, so tiles keep their size however many are
 * filled in. A module without a row there makes linksOf() and addLinkTiles() throw.
 */
#include "promo/link_tiles.h"

#include <algorithm>

#include "common/text.h"
#include "promo/copies.h"
#include "ui/chrome.h"

namespace verbolina::promo {
namespace {

struct Family {
  int module;
  int tiles;
};

constexpr Family families[] = {{5, 24}, {6, 1}, {10, 1}, {11, 12}};

}  // namespace

PromoLinkTile::PromoLinkTile(Rect box, const ButtonLook& look, Device& device, const std::string& address,
                             Action before)
    : Button(box, look) {
  onDown([&device, address, before] {
    if (before) before();
    device.openLink(address);
  });
}

std::vector<AppLink> linksOf(const Module& module) {
  std::vector<AppLink> links = settingOf(module.services.settings.linkTiles, module);
  std::erase_if(links, [](const AppLink& link) { return link.address.empty(); });
  // The cut comes after blank entries are gone, so with a limit of 1 a blank first entry does not
  // displace the second.
  links.resize(std::min<std::size_t>(links.size(), copyOf(families, module).tiles));
  return links;
}

void addLinkTiles(Clip& parent, Rect area, int perRow, const Module& module) {
  // Rounds up: 12 tiles at 3 a row give (12 + 2) / 3 = 4 rows.
  const int rows = (copyOf(families, module).tiles + perRow - 1) / perRow;
  // The last row has no gap below it, so one is added before dividing.
  const double pitch = (area.height + layout::gap) / rows;
  const std::vector<AppLink> links = linksOf(module);
  for (int i = 0; i < std::ssize(links); ++i) {
    const int row = i / perRow;
    const Rect band{area.x, area.y + row * pitch, area.width, pitch - layout::gap};
    const ButtonLook look{.color = palette::accents[(i + row) % palette::accents.size()]};
    auto& tile = parent.add<PromoLinkTile>(numbered("link", i + 1), layout::cell(band, i % perRow, perRow),
                                           look, module.services.device, links[i].address);
    const double middle = tile.height() / 2;
    tile.add<Glyph>("", {0, middle - 35, tile.width(), 32}, {Icon::sports_esports, palette::ink});
    tile.add<TextField>(
        "tf", {4, middle - 2, tile.width() - 8, 32},
        {.text = upper(links[i].title), .size = 12, .color = palette::ink, .wrap = true, .lineHeight = 1.25});
  }
}

}  // namespace verbolina::promo
