/*
 * Checks the pieces that promote other games: the grid of games, the recent scores, the single tip
 * button and the page of our games. Each test sets the stub server's replies, opens a module, taps
 * its way to a piece and compares the visible clips, the opened links and the requests. A module
 * asks for its lists while it opens and decides from the replies which buttons to show, and a page
 * asks again when tapped. Replies therefore have to be set before the open, and a failure of the
 * page itself is set between the open and the tap.
 */
#include "promo/copies.h"
#include "promo/photo_holder.h"
#include "promo/rig.h"
#include "service/http/http_server.h"

namespace verbolina::promo {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::MatchesRegex;

class Promotion : public Rig {
 protected:
  // Rows with a PNG and a JPEG icon by turns.
  std::string rows(int count, const std::string& linkStart) {
    // Row 0 gets the PNG and 120 points, row 1 the JPEG and 157. The count is left out, so a
    // caller puts "cant=" in front and can make it disagree with the rows.
    std::string reply;
    for (int i = 0; i < count; ++i)
      reply += numbered("&image", i) + "=" + picture(i % 2 ? "b.jpg" : "a.png") + numbered("&link", i) + "=" +
               numbered(linkStart, i) + numbered("&nick", i) + "=Eli%C5%A1ka" + numbered("&score", i) +
               numbered("=", 120 + 37 * i);
    return reply;
  }

  void openGrid(const std::string& reply) {
    // Must come before open: the button is tapped below, and it appears only if the list had
    // something when the module asked.
    server.answer("/promo/loadAndroidMore.php", {.body = reply});
    open(10);
    player.tap("g10.links.btnMore");
    player.wait(0);
  }
};

TEST_F(Promotion, TheGridShowsFourToARowAndRemembersItsTab) {
  openGrid("cant=6" + rows(6, "app"));
  // The paid list is asked for too, and either may come first.
  EXPECT_THAT(server.requests(),
              testing::Contains(testing::Field(
                  &StubServer::Seen::target,
                  MatchesRegex(R"(/promo/loadAndroidMore\.php\?c=[0-9]{1,2}\.[0-9]+&typ=android)"))));
  shot("grid");
  EXPECT_FALSE(player.sees("mcLoading"));
  EXPECT_EQ(player.all("tile.bc.icon").size(), 6);
  const std::vector<ClipInfo> tiles = player.all("holder.tile");
  // Tiles 0 and 3 are three column steps of 103 apart, which makes 309. Dividing by that gives the
  // scale on screen, so the checks below hold at any window size.
  const double unit = (tiles[3].box.x - tiles[0].box.x) / 309;
  // With four to a row, tile 5 is the second in the second row: one column step to the right of
  // tile 0.
  EXPECT_NEAR(tiles[5].box.x - tiles[0].box.x, 103 * unit, 0.01);
  EXPECT_NEAR(tiles[5].box.y - tiles[3].box.bottom(), 15 * unit, 0.01);
  // Six tiles have such a button, and a bare name finds the last of them, hence app5.
  player.tap("btnGet");
  EXPECT_THAT(links(), ElementsAre("market://details?id=app5"));

  // The old tiles go at once, before the other list has come.
  player.tap("grid.b2");
  EXPECT_FALSE(player.sees("tile"));
  // The chosen tab has to survive the restart, so the next grid opens on b2 without a tap.
  player.restart();
  openGrid("cant=17" + rows(17, "app"));
  shot("grid-premium");
  EXPECT_EQ(player.clip("b2").state, 2);
  EXPECT_EQ(player.clip("btnGet").state, 2);
  EXPECT_THAT(server.requests(), testing::Contains(testing::Field(&StubServer::Seen::target,
                                                                  testing::EndsWith("&typ=premium"))));
  // Seventeen tiles fill four rows and put app16 alone in a fifth, so the grid is moved down
  // before the last tile is tapped.
  for (int page = 0; page < 2; ++page) player.tap("btnDown");
  player.tap("holder.tile");
  EXPECT_THAT(links(), ElementsAre("market://details?id=app16"));
  player.tap("mcMore.btnClose");
  EXPECT_FALSE(player.sees("grid"));
}

TEST_F(Promotion, RecentScoresKeepTheirPlacesAndOpenTheirOwnLinks) {
  // The reply names image1 twice and the first value counts, so row 1 gets an address that is
  // refused and its tile hides.
  server.answer("/promo/loadScoresIOS.php",
                {.body = "cant=9&image1=file:///etc/hostname" + rows(9, "https://a.test/")});
  open(12);
  player.tap("btnScores");
  shot("scores");
  const std::vector<ClipInfo> tiles = player.all("holder.tile");
  // Tile 1 in this list is row 2, as the hidden row 1 is not among them. Its distance from row 0
  // shows that the slot between them was kept.
  EXPECT_GT(tiles.at(1).box.y - tiles[0].box.y, 2 * tiles[0].box.height) << "the second row's slot is empty";
  EXPECT_EQ(player.all("tile.tf").at(0).text, "Eliška");
  EXPECT_EQ(player.all("tile.tfd").at(0).text, "scored 120 points!");
  // The second visible button belongs to row 2 and must open link 2, not the link of the hidden
  // row.
  player.tap(player.all("btnGet").at(1).box.centre());
  player.tap("mcScores.btnMore");
  EXPECT_THAT(links(), ElementsAre("https://a.test/2", "market://search?q=maker"));
  player.tap("mcScores.btnClose");
  EXPECT_FALSE(player.sees("mcScores"));
}

TEST_F(Promotion, TilesAreMadeOnlyForRowsThatAreThere) {
  // The tiles made are the least of the stated count, the rows present and 100: a count of 1 with
  // two rows gives 1, two thousand million with two rows gives 2, and 150 of each gives 100.
  const std::pair<std::string, std::size_t> cases[] = {
      {"cant=1" + rows(2, "app"), 1},
      {"cant=2000000000" + rows(2, "app"), 2},
      {"cant=150" + rows(150, "app"), 100},
  };
  for (const auto& [reply, tiles] : cases) {
    // The server's list of requests keeps growing through the loop, so each case is measured from
    // here. The first case adds 3 + 1 = 4.
    const std::size_t before = server.requests().size();
    openGrid(reply);
    // Both lists are asked before the button shows, then the one on show, then its icons.
    EXPECT_EQ(server.requests().size() - before, 3 + tiles) << reply.substr(0, 20);
    EXPECT_FALSE(player.sees("mcLoading"));
  }
}

TEST_F(Promotion, AReplyWithNothingToShowIsNoReply) {
  // In turn: an empty reply, a count of zero, rows without a count, a negative count, and a row
  // whose image is empty.
  const std::string nothing[] = {"", "cant=0", rows(2, "app"), "cant=-1" + rows(2, "app"),
                                 "cant=1&image0=&link0=app"};
  // A link without an image is no tip, so btnPhoneMore has to stay away as well.
  server.answer("/promo/loadAndroidIcon.php", {.body = "image=&link=https://store.test/d?id=cz.a"});
  for (const std::string& reply : nothing) {
    server.answer("/promo/loadAndroidMore.php", {.body = reply});
    server.answer("/promo/loadScoresIOS.php", {.body = reply});
    for (const int number : {10, 12}) {
      open(number);
      EXPECT_FALSE(player.sees("btnMore") || player.sees("btnScores") || player.sees("btnPhoneMore"))
          << reply;
    }
  }
  // With the tip alone, the tip takes the first free place.
  server.answer("/promo/loadAndroidIcon.php", {.body = "image=x&link=https://store.test/d?id=cz.a"});
  open(12);
  EXPECT_EQ(player.clip("btnF").box, layout::topLeft(1));
  EXPECT_EQ(player.clip("btnPhoneMore").box, layout::topLeft(2));
  // Once there are scores, their button takes place 2 and the tip moves on to place 3.
  server.answer("/promo/loadScoresIOS.php", {.body = "cant=1" + rows(1, "https://a.test/")});
  open(12);
  EXPECT_EQ(player.clip("btnScores").box, layout::topLeft(2));
  EXPECT_EQ(player.clip("btnPhoneMore").box, layout::topLeft(3));
}

TEST_F(Promotion, APageWhoseRequestFailsSaysSo) {
  const std::string grid = "cant=2" + rows(2, "app");
  for (const StubServer::Reply& failure :
       {StubServer::Reply{.status = 500}, StubServer::Reply{.body = "cant=0"}}) {
    // Good lists while the module opens, so that the buttons appear; the failure is put in place
    // just before the tap that opens the page.
    server.answer("/promo/loadAndroidMore.php", {.body = grid});
    server.answer("/promo/loadScoresIOS.php", {.body = grid});
    open(10);
    server.answer("/promo/loadAndroidMore.php", failure);
    player.tap("g10.links.btnMore");
    player.wait(0);
    shot("grid-failed");
    EXPECT_EQ(player.text("mcLoading.tf"), "CHYBA :(\nHRY SE NEPODAŘILO NAČÍST");
    EXPECT_FALSE(player.sees("tile"));

    // A tab tries again.
    server.answer("/promo/loadAndroidMore.php", {.body = grid});
    player.tap("grid.b1");
    player.wait(0);
    EXPECT_FALSE(player.sees("mcLoading"));
    EXPECT_EQ(player.all("holder.tile").size(), 2);

    open(12);
    // The scores button is already on show, so the failure meets the page's own request.
    server.answer("/promo/loadScoresIOS.php", failure);
    player.tap("btnScores");
    player.wait(0);
    EXPECT_EQ(player.text("mcLoading.tf"), "CHYBA :(\nSKÓRE SE NEPODAŘILO NAČÍST");
  }
}

TEST_F(Promotion, TheGridOpensOnlyOnListsThatHaveSomething) {
  // The stub tells the two lists apart by typ. The android one is empty and the premium one has
  // three rows, so the page has to open on premium unasked.
  server.answer("/promo/loadAndroidMore.php?typ=android", {.body = "cant=0"});
  server.answer("/promo/loadAndroidMore.php?typ=premium", {.body = "cant=3" + rows(3, "app")});
  open(10);
  player.tap("g10.links.btnMore");
  player.wait(0);
  shot("grid-paid-only");
  EXPECT_FALSE(player.sees("mcLoading"));
  EXPECT_EQ(player.all("tile.bc.icon").size(), 3);
  EXPECT_EQ(player.clip("btnGet").state, 2);
  EXPECT_FALSE(player.sees("grid.b1")) << "a tab that leads to nothing";
  EXPECT_EQ(player.clip("grid.b2").state, 2);
  // Opening on the other list must not overwrite the stored choice, or the player would stay on
  // premium once the android list has games again.
  EXPECT_EQ(player.record("g10", "typ")["typ"].text(), "android") << "the player chose nothing";
}

TEST_F(Promotion, AListOfWhichNoIconComesSaysSo) {
  // Seventeen rows, the last icon or every icon of which is missing.
  const auto losing = [this](const std::string& linkStart, bool all) {
    // Works from the end of the reply backwards, so the first hit is the last row's icon; without
    // all, the loop stops there.
    std::string reply = "cant=17" + rows(17, linkStart);
    for (std::size_t at = reply.size();
         (at = reply.rfind(server.url(), at - 1)) != std::string::npos && at;) {
      // "a.png", "b.jpg" and "gone!" have five characters each, so the reply keeps its length and
      // at stays valid. The loop's test on at ends the search before at - 1 could wrap around.
      reply.replace(at + server.url().size(), 5, "gone!");
      if (!all) break;
    }
    return reply;
  };
  // When every icon is missing, the page shows the error and no tiles. When just the seventeenth
  // is missing, the sixteen others stay and there is no message.
  for (const bool fails : {true, false}) {
    server.answer("/promo/loadAndroidMore.php", {.body = losing("app", fails)});
    server.answer("/promo/loadScoresIOS.php", {.body = losing("https://a.test/", fails)});
    open(10);
    player.tap("g10.links.btnMore");
    player.wait(0);
    if (fails) shot("grid-no-icons");
    EXPECT_EQ(player.sees("mcLoading") ? player.text("mcLoading.tf") : "",
              fails ? "CHYBA :(\nHRY SE NEPODAŘILO NAČÍST" : "");
    EXPECT_EQ(player.all("holder.tile").size(), fails ? 0 : 16);
    EXPECT_EQ(player.sees("btnDown"), !fails);

    open(12);
    player.tap("btnScores");
    player.wait(0);
    EXPECT_EQ(player.sees("mcLoading") ? player.text("mcLoading.tf") : "",
              fails ? "CHYBA :(\nSKÓRE SE NEPODAŘILO NAČÍST" : "");
  }
}

TEST_F(Promotion, WhileAListLoadsItSaysSoAndALateOneFindsNobody) {
  server.answer("/promo/loadAndroidMore.php", {.body = "cant=2" + rows(2, "app")});
  open(10);
  player.tap("g10.links.btnMore");
  // Taken from the player directly, because the fixture's shot waits 250 first and the loading
  // text would be gone by then.
  player.shot("promo-loading");
  EXPECT_EQ(player.text("mcLoading.tf"), "NAČÍTÁM…");

  // Asks for the list anew and quits before the answer, so the replies arrive during the wait with
  // no page left to take them. An icon request would then be the last one and break the check
  // below.
  player.tap("grid.b1");
  player.quit();
  player.wait(1000);
  EXPECT_THAT(lastRequest(), testing::StartsWith("/promo/")) << "no icon was asked for";
}

TEST_F(Promotion, ATileWithABadPictureOrLinkHides) {
  // Each pair is wrong in one half: the first six have a bad picture with a good link, the last
  // four a good picture with a bad link. A plain "a.png" fails because it has no scheme.
  const std::pair<std::string, std::string> bad[] = {
      {"file:///etc/hostname", "https://a.test/"}, {"a.png", "https://a.test/"},
      {picture("missing.png"), "https://a.test/"}, {picture("broken.png"), "https://a.test/"},
      {picture("wide.png"), "https://a.test/"},    {picture("heavy.png"), "https://a.test/"},
      {picture("a.png"), "file:///etc/hostname"},  {picture("a.png"), "javascript:alert(1)"},
      {picture("a.png"), "https://a.test/\n"},     {picture("a.png"), ""},
  };
  Module& game = open(2);
  for (const auto& [image, link] : bad) {
    game.add<PhotoHolder>("tile", game.services, copyOf(tileCopies, game)).loadImage(image, link);
    // The picture's reply is handled here; a tile that hides for its picture does so no sooner.
    player.wait(0);
    EXPECT_FALSE(player.sees("tile")) << image << " " << link;
  }
}

TEST_F(Promotion, EachCopyOfTheTileOpensItsLinkOncePerPress) {
  // The side is the icon's expected height. The flags tell whether the placeholder is still
  // visible behind the loaded icon, and whether a tap anywhere on the tile opens the link.
  const struct {
    int module;
    double side;
    bool placeholderStays, wholeTile;
  } cases[] = {{1, 60, false, true}, {2, 60, false, false}, {10, 60, false, true},
               {11, 60, true, true}, {12, 60, false, true}, {16, 50, true, true}};
  for (const auto& [number, side, placeholderStays, wholeTile] : cases) {
    Module& game = open(number);
    game.add<Backdrop>("", palette::background);
    auto& tile = game.add<PhotoHolder>("tile", game.services, copyOf(tileCopies, game));
    // No link has been loaded yet, so the button must do nothing.
    player.tap("tile.btnGet");
    EXPECT_THAT(player.driver().outside.takeEvents(), IsEmpty());

    tile.loadImage(picture("b.jpg"), "https://a.test/");
    player.wait(0);
    EXPECT_EQ(player.clip("tile.bc.icon").box.height, side) << number;
    EXPECT_EQ(player.sees("tile.bc.bc"), placeholderStays) << number;
    // Taps the body, the button and the text in turn. One link is expected for each tap, so three
    // for a whole tile, while in module 2 one of the parts does not respond and two come.
    for (const char* part : {"tile.bc", "tile.btnGet", "tile.tf"}) player.tap(part);
    EXPECT_EQ(links(), Texts(wholeTile ? 3 : 2, "https://a.test/")) << number;
  }
}

TEST_F(Promotion, TheIconButtonOpensOnlyAUsableReply) {
  // The link is decoded and what follows the first "id=" becomes the store id, so the first case
  // keeps its second "?id=b". The rest lack an image, a link or an "id=" and leave the button out.
  const std::pair<const char*, Texts> cases[] = {
      {"image=x&link=https://store.test/d%3Fid%3Dcz.a%3Fid%3Db", {"market://details?id=cz.a?id=b"}},
      {"image=&link=https://store.test/d?id=cz.a", {}},
      {"image=x", {}},
      {"image=x&link=https://store.test/cz.a", {}},
  };
  for (const auto& [reply, opened] : cases) {
    server.answer("/promo/loadAndroidIcon.php", {.body = reply});
    open(11);
    ASSERT_EQ(player.sees("btnPhoneMore"), !opened.empty()) << reply;
    if (opened.empty()) continue;
    player.tap("btnPhoneMore");
    EXPECT_EQ(links(), opened) << reply;
    // Opening the tip also calls showMenu on the module, once per tap.
    EXPECT_THAT(calls(), ElementsAre("showMenu"));
  }
  EXPECT_THAT(lastRequest(), MatchesRegex(R"(/promo/loadAndroidIcon\.php\?num0\.[0-9]+)"));

  server.answer("/promo/loadAndroidIcon.php", {.status = 500});
  for (const int number : {1, 11, 12}) {
    open(number);
    EXPECT_FALSE(player.sees("btnPhoneMore")) << number;
  }
}

TEST_F(Promotion, OurGamesClosesLateAndReloads) {
  server.answer("/promo/loadAndroidIcon.php", {.body = "image=x&link=https://store.test/d?id=cz.a"});
  open(11);
  player.tap("btnOur");
  shot("our-games");
  EXPECT_GT(player.clip("link1").box.y, player.clip("OurGames.btnPhoneMore").box.bottom());
  player.tap("OurGames.tiles.link12");
  EXPECT_THAT(links(), ElementsAre("https://short.test/g11/12"));
  // The settings hold thirty tiles for this module, yet the page ends at the twelfth.
  EXPECT_FALSE(player.sees("link13"));

  const std::size_t asked = server.requests().size();
  player.tap("OurGames.btnMore");
  // One request is sent for the reload, and at 499 it is still in progress for the tap that
  // follows.
  player.wait(499);
  EXPECT_EQ(server.requests().size(), asked + 1);
  // Comes during the reload and must leave the page open, as btnClose2 is tapped on it after the
  // wait.
  player.tap("OurGames.btnClose");
  player.wait(1000);

  player.tap("OurGames.btnClose2");
  player.wait(249);
  // The page closes 250 after the first tap, 249 + 1. A second tap just before that must neither
  // put the closing off nor leave a timer that shuts the page opened next, which is why the last
  // wait is long.
  player.tap("OurGames.btnClose");
  player.wait(1);
  EXPECT_FALSE(player.sees("OurGames"));
  player.tap("btnOur");
  player.wait(1000);
  EXPECT_TRUE(player.sees("OurGames"));
}

// g11's page of our games, with no link tiles set: the tip is all that it has.
class TipAlone : public Rig {
 protected:
  // The change is applied before the player is built, so the module never sees the tiles.
  TipAlone() : Rig([](Settings& settings) { settings.linkTiles.clear(); }) {}

  void answerTip(const StubServer::Reply& reply) { server.answer("/promo/loadAndroidIcon.php", reply); }
};

TEST_F(TipAlone, OurGamesSaysWhenTheTipFailsAndKeepsTheLastOnAFailedReload) {
  const StubServer::Reply tip{.body = "image=x&link=https://store.test/d?id=cz.a"};
  for (const StubServer::Reply& failure :
       {StubServer::Reply{.status = 500}, StubServer::Reply{.body = "image="}}) {
    answerTip(tip);
    open(11);
    // The tip was good while the module opened, so the failure meets only the request that the
    // page makes.
    answerTip(failure);
    player.tap("btnOur");
    player.wait(0);
    shot("our-games-failed");
    EXPECT_EQ(player.text("OurGames.mcLoading.tf"), "CHYBA :(\nTIP SE NEPODAŘILO NAČÍST");
    EXPECT_FALSE(player.sees("OurGames.btnPhoneMore"));

    answerTip(tip);
    player.tap("OurGames.btnMore");
    player.wait(0);
    EXPECT_FALSE(player.sees("OurGames.mcLoading"));
    // The page now has a tip to fall back on, so a failed reload shows no message and the old link
    // still opens.
    answerTip(failure);
    player.tap("OurGames.btnMore");
    player.wait(0);
    EXPECT_FALSE(player.sees("OurGames.mcLoading"));
    player.tap("OurGames.btnPhoneMore");
    EXPECT_THAT(links(), ElementsAre("market://details?id=cz.a"));
  }
}

// The app's own service promotes nothing: neither in the window app alone, nor with it as the server, which
// is also how the browser app asks it.
TEST(NothingPromoted, NoPieceIsPlacedOrReached) {
  const TempDir data;
  // Uses paths inside data, which is declared first and so is destroyed after the server.
  const HttpServer own({data.path(), data.path() / "web"});
  for (const std::string& server : {std::string(), own.url()}) {
    Player player({.settings = {.server = server}});
    for (const int number : {1, 10, 11, 12}) {
      player.open(number);
      // Leaves time for replies, so a piece that appeared late would be caught as well.
      player.wait(1000);
      for (const char* piece : {"btnPhoneMore", "btnOur", "btnScores", "btnMore"})
        EXPECT_FALSE(player.sees(piece)) << number << piece << server;
      // With no address set, nothing else leads out either.
      for (const ClipInfo& clip : player.app().clips())
        EXPECT_THAT(clip.path, testing::Not(testing::HasSubstr("links."))) << server;
      player.quit();
    }
  }
}

}  // namespace
}  // namespace verbolina::promo
