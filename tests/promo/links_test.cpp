/*
 * Checks the links on the games' menus and the bottom bar with its rate, more and quit buttons. A
 * test opens a module through the rig, presses clips by name, and reads what left the app:
 * addresses through links(), calls to the module through calls(), or the raw events where their
 * order or detail counts. Tables list what differs from module to module, and a loop applies the
 * same steps to each row.
 */
#include "promo/bottom_bar.h"
#include "promo/rig.h"

namespace verbolina::promo {
namespace {

using testing::ElementsAre;
using Links = Rig;

struct MenuLink {
  int module;
  const char *name, *address;
  // Stays empty unless a row names one, as module 3 does.
  const char* target = "";
};

constexpr MenuLink menuLinks[] = {
    {1, "btnF", "https://social.test/first"},  {1, "btnF2", "https://social.test/second"},
    {2, "qrtBy_128", "https://maker.test/"},   {3, "btnF", "https://social.test/g3", "_blank"},
    {10, "link1", "https://short.test/g10/1"}, {12, "btnF", "https://social.test/g12"},
};

TEST_F(Links, EachOpensItsAddressOnEveryPress) {
  for (const auto& [module, name, address, target] : menuLinks) {
    open(module);
    // The second press shows that a link is not used up by the first. Taking the events empties
    // the list, so the first entry belongs to this press.
    for (int press = 0; press < 2; ++press) {
      player.tap(name);
      const Event event = player.driver().outside.takeEvents().at(0);
      EXPECT_EQ(event.text, address);
      EXPECT_EQ(event.detail, target);
    }
  }
}

TEST_F(Links, TheBlockGamesTileClicksFirst) {
  open(6);
  player.tap("link1");
  // Reads the raw events because the order is the point: first the sound, then the address.
  const std::vector<Event> events = player.driver().outside.takeEvents();
  EXPECT_EQ(events.at(0).text, "clickSound");
  EXPECT_EQ(events.at(1).text, "https://short.test/g6/1");
}

TEST_F(Links, AMenuCarriesThemOnlyWithAnAddressAndOnNoOtherButton) {
  server.answer("/promo/loadAndroidIcon.php", {.body = "image=x&link=https://store.test/d?id=cz.a"});
  // One row, counted from 0; the same reply serves both lists.
  const std::string rows = "cant=1&image0=" + picture("a.png") + "&link0=app";
  server.answer("/promo/loadAndroidMore.php", {.body = rows});
  server.answer("/promo/loadScoresIOS.php", {.body = rows});
  const std::pair<int, Texts> menus[] = {
      {1, {"btnPhoneMore", "btnF", "btnF2"}},
      {2, {"qrtBy_128"}},
      {3, {"btnF"}},
      {5, {"btnMore"}},
      {6, {"link1"}},
      {10, {"btnMore", "link1"}},
      {11, {"btnOur", "btnPhoneMore"}},
      {12, {"btnScores", "btnPhoneMore", "btnF"}},
  };
  // A player with default settings, whose menus must lack every link named above.
  Player plain;
  for (const auto& [module, names] : menus) {
    open(module);
    shot(numbered("menu-g", module));
    plain.open(module);
    for (const std::string& name : names) {
      SCOPED_TRACE(module);
      EXPECT_FALSE(plain.sees(name)) << name;
      const ClipInfo link = player.clip(name);
      // No other touchable clip may overlap the link, or a press meant for one could reach the
      // other.
      for (const ClipInfo& other : player.app().clips())
        EXPECT_FALSE(other.touch && other.path != link.path && other.box.overlaps(link.box)) << other.path;
    }
    plain.quit();
  }
}

TEST_F(Links, ThePanelOfLinkTilesOpensAndCloses) {
  open(5);
  player.tap("btnMore");
  shot("link-panel");
  EXPECT_EQ(player.clip("mcMore").state, 2);
  // The tiles end at link24, which is pressed next.
  EXPECT_FALSE(player.sees("link25"));
  player.tap("mcMore.link24");
  EXPECT_THAT(links(), ElementsAre("https://short.test/g5/24"));
  player.tap("mcMore.btnClose");
  EXPECT_FALSE(player.sees("link24"));
}

TEST_F(Links, EachBarHandsItsPressesToItsModule) {
  const Texts none, store{"market://search?q=maker"};
  // `more` and `moreLinks` are the calls and addresses that btn_more must cause, `rate` the calls
  // of btn_rate. Module 16 handles rating itself, so it gets a call where the others open an
  // address.
  const struct {
    int module;
    Texts more, moreLinks, rate;
  } bars[] = {
      {1, {"showMoreGames"}, store, none},
      {2, {"showMoreGames", "showMenu"}, none, {"showMenu"}},
      {3, {"showMoreGames", "removeMenu"}, none, none},
      {5, {"showMoreGames"}, none, none},
      {11, {"showMoreGames", "showMenu"}, none, {"showMenu"}},
      {12, {"showMoreGames", "removeMenu"}, store, none},
      {16, {"showMoreGames"}, none, {"rate"}},
  };
  for (const auto& [module, more, moreLinks, rate] : bars) {
    SCOPED_TRACE(module);
    Module& game = open(module);
    // Added by hand, so the bar is tested without playing up to the point where a game shows it.
    game.add<Meny>("meny", game);
    if (module == 2) shot("bar");
    EXPECT_EQ(player.clip("meny.btn3").box, (Rect{262, 634, 130, 60}));
    EXPECT_EQ(player.clip("meny.btnOur").box, (Rect{0, 593, module == 3 ? 392.0 : 390.0, 40}));
    EXPECT_EQ(player.clip("meny.bc").box, (Rect{0, 592, 390, 100}));

    player.tap("btn_rate");
    EXPECT_EQ(calls(), rate);
    EXPECT_EQ(links(), module == 16 ? none : Texts{numbered("market://details?id=rate.g", module)});
    player.tap("btn_more");
    EXPECT_EQ(calls(), more);
    EXPECT_EQ(links(), moreLinks);
    // Module 12 takes its bar away on this press. Module 3 gets the same removeMenu call, yet its
    // bar stays.
    EXPECT_EQ(player.sees("meny"), module != 12);

    // A new bar, as module 12 has none left to quit from.
    game.add<Meny>("meny", game);
    player.tap("btn_quit");
    EXPECT_THAT(calls(), ElementsAre("exitApp"));
    // All the modules get the exitApp call, but just module 12 is closed by it.
    EXPECT_EQ(player.app().module().has_value(), module != 12);
  }
}

class WithoutStores : public Rig {
 protected:
  // Hands the rig a function that empties the store ids in the settings, so no module has a rating
  // address.
  WithoutStores() : Rig([](Settings& settings) { settings.rateStoreIds.clear(); }) {}
};

TEST_F(WithoutStores, ABarOffersNoRatingThatHasNowhereToGo) {
  for (const int module : {1, 2, 16}) {
    Module& game = open(module);
    game.add<Meny>("meny", game);
    // Module 16 keeps its button because its rating is a call to the module and needs no store id.
    EXPECT_EQ(player.sees("meny.btn2") || player.sees("meny.btn_rate"), module == 16) << module;
    EXPECT_TRUE(player.sees("meny.btn1") && player.sees("meny.btn3"));
  }
}

}  // namespace
}  // namespace verbolina::promo
