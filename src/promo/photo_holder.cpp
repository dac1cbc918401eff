/*
 * Builds a tile from one of two fixed layouts, fetches an app's icon into it and opens the app's
 * link on a press. loadImage keeps the link and starts the request, whose reply ends in showIcon;
 * a null icon there means failure, hides the tile and runs `lost`. The presses end in openLink,
 * which does nothing until a link has been accepted.
 */
#include "promo/photo_holder.h"

namespace verbolina::promo {
namespace {

struct Layout {
  Rect tile, get;
  Point icon;
};

// `icon` is a centre: at 42, 40 a side of 60 spans 12 to 72 across, clear of the texts at 86.
constexpr Layout wide{{0, 0, 406, 80}, {298, 16, 96, 48}, {42, 40}};
constexpr Layout small{{0, 0, 97, 128}, {7, 84, 83, 37}, {48.5, 43}};

constexpr const Layout& layoutOf(const TileCopy& copy) { return copy.lines ? wide : small; }

}  // namespace

PhotoHolder::PhotoHolder(const Services& services, const TileCopy& copy)
    : Box(layoutOf(copy).tile, {palette::panel, 18}),
      btnGet(add<Button>("btnGet", layoutOf(copy).get, {.label = "ZÍSKAT", .textSize = 15})),
      device(services.device),
      copy(copy),
      bc(add("bc", Rect::around(layoutOf(copy).icon, copy.iconSide, copy.iconSide)).mask(13)),
      request(*this, services.network) {
  btnGet.setFaces({{Icon::none, palette::green, "ZÍSKAT"}, {Icon::none, palette::yellow, "KOUPIT"}});
  if (copy.bindsGet) btnGet.onDown([this] { openLink(); });
  bc.add<Box>("bc", bc.area(), {palette::quiet, 0})
      .add<Glyph>("", bc.area().inset(14), {Icon::image, palette::quietText});
  // The small tile has no text fields: `tf` and `tfd` stay null, so setLines must not be called on
  // it.
  if (!copy.lines) return;
  tf = &add<TextField>("tf", {86, 14, 202, 28}, {.size = 20, .align = Align::left});
  tfd = &add<TextField>("tfd", {86, 43, 202, 22}, {"", 16, palette::quietText, Font::plain, Align::left});
}

void PhotoHolder::loadImage(const std::string& url, const std::string& link) {
  // An unfit link is never stored in `market`. It is reported before this call returns, so
  // whenLost has to come before loadImage.
  if (!openable(link)) return showIcon(nullptr);
  market = link;
  request.loadImage(url, [this](std::shared_ptr<const Image> icon) { showIcon(std::move(icon)); });
  (copy.wholeTile ? *this : bc).onDown([this] { openLink(); });
}

void PhotoHolder::setLines(const std::string& first, const std::string& second) {
  tf->setText(first);
  tfd->setText(second);
}

void PhotoHolder::showIcon(std::shared_ptr<const Image> icon) {
  setVisible(icon != nullptr);
  if (!icon) {
    if (lost) lost();
    return;
  }
  bc.add<Bitmap>("icon", bc.area(), std::move(icon));
  bc.child("bc")->setVisible(!copy.hidesPlaceholder);
}

void PhotoHolder::openLink() {
  if (market.empty()) return;
  device.openLink(market);
  device.debug(market);
}

}  // namespace verbolina::promo
