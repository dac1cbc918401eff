/*
 * Builds a bar of press areas under a strip and passes each press on to the module. The module's
 * number picks a table row, which decides whether rating leads to a store page and what the module
 * does afterwards. A module without a row makes the constructor throw.
 */
#include "promo/bottom_bar.h"

#include "promo/copies.h"
#include "ui/button.h"

namespace verbolina::promo {

struct Meny::Copy {
  using Step = void (Module::*)();

  int module;
  // Run last, once the press has done its own work; null means nothing more happens, as for
  // modules 1 and 5.
  Step afterMore = nullptr, afterRate = nullptr;
  // Where false, the rate area shows even with no store id, since the press then runs only
  // afterRate.
  bool opensStore = true;
  double stripOverhang = 0;
};

namespace {

constexpr Meny::Copy barCopies[] = {
    {1},
    {2, &Module::showMenu, &Module::showMenu},
    {.module = 3, .afterMore = &Module::removeMenu, .stripOverhang = 2},
    {5},
    {11, &Module::showMenu, &Module::showMenu},
    {12, &Module::removeMenu},
    {.module = 16, .afterRate = &Module::rate, .opensStore = false},
};

constexpr double W = stageArea.width, areaHeight = 60, stripHeight = 40;
constexpr double areaTop = stageArea.height - areaHeight, stripTop = areaTop - stripHeight - 1;

}  // namespace

Meny::Meny(Module& module) : module(module), copy(copyOf(barCopies, module)) {
  // Keeps presses from what lies beneath the bar.
  add<Box>("bc", {0, stripTop - 1, W, areaHeight + stripHeight}, {palette::background, 0}).onDown([] {});
  add<Box>("btnOur", {0, stripTop, W + copy.stripOverhang, stripHeight}, {palette::panel, 0});
  add<TextField>("btn_moreOur", {0, stripTop, W, stripHeight}, {"BAVÍ TĚ NAŠE HRY?", 14, palette::yellow});

  addArea(0, "btn_more", "DALŠÍ HRY", [this] { openMore(); });
  // A store page that does not exist is not offered.
  if (!copy.opensStore || !storeId().empty()) addArea(1, "btn_rate", "OHODNOTIT", [this] { rateGame(); });
  // Keeps index 2 when the rate area is left out, so the middle third is then empty.
  addArea(2, "btn_quit", "KONEC", [this] { quit(); });
}

void Meny::openMore() {
  module.showMoreGames();
  if (copy.afterMore) std::invoke(copy.afterMore, module);
}

std::string Meny::storeId() const { return settingOf(module.services.settings.rateStoreIds, module); }

void Meny::rateGame() {
  if (copy.opensStore) module.services.device.openLink(storeLink(storeId()));
  if (copy.afterRate) std::invoke(copy.afterRate, module);
}

void Meny::addArea(int index, const char* labelName, const char* label, Action press) {
  // The one unit between areas adds up: the third starts at 2W/3 + 2 and ends at W + 2.
  const Rect box{index * (W / 3 + 1), areaTop, W / 3, areaHeight};
  add<Box>(numbered("btn", index + 1), box, {palette::quiet, 0}).onDown(std::move(press));
  add<TextField>(labelName, box.inset(8), {label, 16});
}

}  // namespace verbolina::promo
