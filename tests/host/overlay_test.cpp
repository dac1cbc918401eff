/*
 * Checks the leaderboard overlay from name entry through the send to the board, mostly against a
 * stub server with prepared replies and once against HttpServer. Tapping a send or a board button
 * only starts the request; the reply reaches the app with the next wait, so what a test does
 * before that wait happens while the request is open. A total counts as sent once best in the
 * profile has caught up with it, and the menu's btnSubmit is then gone. A Canvas that notes text
 * sizes serves the check on long rows.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "host/probe_module.h"
#include "service/http/http_server.h"
#include "support/stub_server.h"

namespace verbolina {
namespace {

using testing::ElementsAre;

// At name entry with a lifetime total of 120.
class Sender : public Player {
 public:
  explicit Sender(const std::string& server, int consent = 1)
      : Player({.settings = {.server = server, .storeId = "cz.verbolina"}, .modules = probeModules()}) {
    // numbered puts the number at the end of its text, so the closing brace is added after it.
    // With update15 set no welcome covers the menu, and with no best stored the total is unsent,
    // so btnSubmit is there to tap. The restart makes the app read this record.
    store("host", "verbolina",
          numbered(R"({"nick":"GUEST","score":120,"update15":1,"consent":)", consent) + "}");
    restart();
    tap("btnSubmit");
  }

  Record profile() { return record("host", "verbolina"); }

  std::vector<std::string> texts(std::string_view path) {
    std::vector<std::string> found;
    // The path must name clips that have a text, as it is dereferenced unchecked.
    for (const ClipInfo& each : all(path)) found.push_back(*each.text);
    return found;
  }
};

// Builds a reply in the service's form, with scores falling by 70 a row. Row 1 is
// "&nick1=hr%C3%A1%C4%8D1&score1=8930", and even row 99 still has 2070.
std::string boardOf(int rows) {
  std::string reply = numbered("cant=", rows);
  for (int i = 0; i < rows; ++i)
    reply += numbered("&nick", i) + numbered("=hr%C3%A1%C4%8D", i) + numbered("&score", i) +
             numbered("=", 9000 - 70 * i);
  return reply;
}

TEST(Overlay, SendsTheLifetimeTotalOverHttpAndShowsItOnTheBoard) {
  const TempDir data;
  HttpServer server({data.path(), data.path() / "web"});
  Sender player(server.url(), /*consent=*/0);
  player.shot("leader-name");
  // GUEST has five letters, so the sixth tap meets an empty name. Submitting that brings GUEST
  // back and goes no further: no consent question appears.
  for (int i = 0; i < 6; ++i) player.tap("leader.btnBack");
  player.tap("leader.btnSubmit");
  EXPECT_EQ(player.text("tf_name"), "GUEST");
  EXPECT_FALSE(player.sees("consent"));

  EXPECT_EQ(player.text("leader.tf_heading"), "BODY ZE VŠECH HER");
  for (const char* key : {"btnBack", "btn1", "btn2", "btn27"}) player.tap(key);
  // The keys have left GUESQZ. Of the typed text, ž, the space and the hyphen are dropped, then a7
  // and twelve letters fill the name up to 20, and the rest is ignored.
  player.app().type("ž a-7abcdefghijklmnopq");
  EXPECT_EQ(player.text("tf_name"), "GUESQZa7abcdefghijkl") << "a name has at most 20 letters";
  // At 20 letters two more keys change nothing. Only after btnBack has taken the l away does btn3
  // find room for its W.
  for (const char* key : {"btn2", "btn2"}) player.tap(key);
  player.tap("btnBack");
  player.tap("btn3");
  player.tap("leader.btnSubmit");
  player.wait(200);
  player.shot("leader-consent");
  // Typing under the consent question must not reach the name, which is checked without an x
  // below.
  player.app().type("x");
  player.tap("btnNo");
  EXPECT_EQ(player.profile()["nick"].text(), "GUESQZa7abcdefghijkW");
  EXPECT_EQ(player.profile().number("consent"), 0);

  // The refusal was not stored as an answer for good, so the next send asks again.
  player.tap("leader.btnSubmit");
  player.tap("btnYes");
  EXPECT_EQ(player.profile().number("best"), 0) << "the service has not answered yet";
  player.wait(0);
  // The board shows names in capitals and breaks this one after ten letters, while the profile
  // keeps it as typed.
  EXPECT_THAT(player.texts("tf_nick"), ElementsAre("GUESQZA7AB\nCDEFGHIJKW"));
  EXPECT_EQ(player.text("leader.tf_heading"), "BODY ZE VŠECH HER");
  player.tap("leader.btn2");
  // This board is chosen before the one of btn2 has answered. The reply to btn2 holds the new
  // score, so the overlay must show the empty board of the last tap.
  player.tap("leader.btn3");
  player.wait(0);
  player.shot("leader-empty");
  EXPECT_TRUE(player.sees("mcEmpty"));
  player.tap("leader.btn2");
  EXPECT_EQ(player.readBoard(), 120);
  EXPECT_EQ(player.profile().number("best"), 120);
  EXPECT_FALSE(player.sees("btnSubmit"));
}

TEST(Overlay, AFailedOrAbandonedSendLeavesTheTotalUnsent) {
  StubServer server;
  server.answer("/submitAir.php", {.status = 500});
  for (const std::string& address : {server.url(), StubServer::refusingUrl()}) {
    Sender player(address);
    player.tap("leader.btnSubmit");
    player.wait(0);
    player.shot("leader-send-failed");
    EXPECT_EQ(player.text("tf_info"), "CHYBA :(");
    player.tap("btnClose2");
    // The button is still on the menu, so the player can try again.
    EXPECT_TRUE(player.sees("btnSubmit"));
  }

  Sender player("");
  player.tap("leader.btnSubmit");
  // Back comes before the wait that would deliver an answer, and whatever arrives then must
  // neither reopen the overlay nor mark the total as sent.
  player.back();
  player.wait(0);
  EXPECT_FALSE(player.sees("leader"));
  EXPECT_EQ(player.profile().number("best"), 0);
}

// A captive portal or a proxy answers with a page of its own, status 200 and all: only the service's own
// word means that the score is on the board.
TEST(Overlay, ASendCountsOnlyWhenTheServiceHasTakenIt) {
  // Several of these contain ok=1, but as part of a page, as JSON or twice over, so finding the
  // words in the body is not enough. The last one is given its length because a plain literal
  // would end at the NUL.
  const StubServer::Reply strangers[] = {
      {.body = "<!DOCTYPE html><html><head><title>Přihlášení k síti</title></head><body>ok=1</body></html>"},
      {.body = R"({"ok": 1})"},
      {.body = "ok=0"},
      {.body = "ok=1&ok=1"},
      {.body = std::string("\x89PNG\0\xFF", 6)},
  };
  // A service that has moved takes the score where it has moved to, as the POST that it was.
  const StubServer::Reply acknowledgements[] = {{.body = "ok=1"},
                                                {.body = "ok=1\r\n"},
                                                {},
                                                {.status = 204},
                                                {.status = 302, .location = "/moved"},
                                                {.status = 303, .location = "/moved"}};
  for (const auto& acknowledgement : acknowledgements) {
    StubServer server;
    server.answer("/moved", {.body = "ok=1"});
    Sender player(server.url());
    for (const auto& stranger : strangers) {
      server.answer("/submitAir.php", stranger);
      player.tap("leader.btnSubmit");
      player.wait(0);
      // The addresses match for the first entry alone, which works because the loop takes its
      // elements by reference.
      if (&stranger == strangers) player.shot("leader-send-portal");
      EXPECT_EQ(player.text("tf_info"), "CHYBA :(") << stranger.body;
      player.tap("btnClose2");
      // After a restart best comes from the storage, so a failed send has not been written there
      // either. The total being unsent also brings back btnSubmit, which reopens name entry for
      // the next round.
      player.restart();
      EXPECT_EQ(player.profile().number("best"), 0);
      player.tap("btnSubmit");
    }

    server.answer("/submitAir.php", acknowledgement);
    player.tap("leader.btnSubmit");
    player.wait(0);
    EXPECT_TRUE(player.sees("leader.holder")) << acknowledgement.body;
    EXPECT_EQ(player.profile().number("best"), 120);
    player.tap("btnClose");
    EXPECT_FALSE(player.sees("btnSubmit"));
    // Five refused sends and the accepted one make six. A silent retry would raise the count.
    const auto sends = std::ranges::count(server.requests(), "/submitAir.php", &StubServer::Seen::target);
    EXPECT_EQ(sends, std::ssize(strangers) + 1) << "the total is sent once when the service answers";
    // Many HTTP clients turn a POST into a GET on 302 or 303, which would lose the score, so
    // method and body are both checked.
    const auto moved = std::ranges::count_if(server.requests(), [](const StubServer::Seen& seen) {
      return seen.target == "/moved" && seen.method == "POST" &&
             seen.body.find("score=120") != std::string::npos;
    });
    EXPECT_EQ(moved, acknowledgement.location.empty() ? 0 : 1) << acknowledgement.status;
  }
}

TEST(Overlay, SurvivesBadBoards) {
  // The first four fail although three of them contain a good board: the status, the cut
  // connection or the size rules it out. The fifth claims a huge count, but the row without a
  // score ends the list after one. Its bad byte becomes a replacement character, its line feed a
  // space, and its tag plain text. The last one shows that the overlay recovers.
  const struct {
    StubServer::Reply reply;
    std::vector<std::string> nicks;  // none: the failed state
  } cases[] = {
      {{.status = 500, .body = boardOf(2)}, {}},
      {{.body = boardOf(2), .cutOff = true}, {}},
      {{.body = "<html>\xFF%%&&=="}, {}},
      {{.body = boardOf(2) + "&pad=" + std::string(Network::maxReplyBytes, 'x')}, {}},
      {{.body = "cant=9000000000000&nick0=a%FF%0A<b>&score0=5&nick1=b"}, {"A\uFFFD <B>"}},
      {{.body = boardOf(2)}, {"HRÁČ0", "HRÁČ1"}},
  };
  StubServer server;
  Sender player(server.url());
  player.back();
  player.tap("btnRes");
  player.shot("leader-loading");
  for (const auto& each : cases) {
    server.answer("/loadAir.php", each.reply);
    player.tap("leader.btn1");
    player.wait(0);
    player.shot(each.nicks.empty() ? "leader-failed" : "leader-short");
    EXPECT_EQ(player.texts("tf_nick"), each.nicks);
    EXPECT_EQ(player.sees("mcLoading") && player.clip("mcLoading").state == 2, each.nicks.empty());
  }
}

TEST(Overlay, RowsScrollByDragAndWheel) {
  StubServer server;
  server.answer("/loadAir.php", {.body = boardOf(100)});
  Sender player(server.url());
  player.back();
  player.tap("btnRes");
  player.wait(0);
  player.shot("leader-board");
  EXPECT_EQ(player.texts("tf_id").front(), "01.");
  // The drag moves the rows up by 580, and 14 of them leave the top. The first text found is then
  // "15.", so rows out of view have no clips.
  player.drag({{200, 600}, {200, 20}});
  EXPECT_EQ(player.texts("tf_id").front(), "15.");
  // A turn far beyond the end stops at the last row.
  player.app().wheel({200, 400}, 1e6);
  EXPECT_EQ(player.texts("tf_id").back(), "100.");
  player.tap("leader.btn2");
  player.wait(0);
  // Another board starts from its top and does not inherit the scroll position.
  EXPECT_NEAR(player.clip("leader.holder.#0").box.y, player.clip("leader.holder").box.y, 0.01);
}

TEST(Overlay, ModeZeroIsLeftOutOfTheRequestAndLoadsNoBoard) {
  StubServer server;
  server.answer("/submitAir.php", {});
  Sender player(server.url());
  player.back();
  player.open(9);
  player.tap("btnLater");
  player.wait(1000);
  player.tap("btnShare");
  EXPECT_THAT(player.driver().outside.takeEvents().back().detail,
              testing::StartsWith(
                  "Právě jsem nahrál 7 bodů ve hře Verbolina! Dokážeš nahrát víc? Stahuj zdarma: http"));
  player.tap("leader.btnSubmit");
  player.wait(0);
  // This list is the whole traffic: the request has no field for mode 0, and no board is loaded
  // after the send.
  EXPECT_THAT(server.requests(),
              ElementsAre(StubServer::Seen{"POST", "/submitAir.php", "nickname=GUEST&score=7&gameid=308"}));
}

TEST(Overlay, WithNoStorePageThereIsNothingToShare) {
  Settings settings;
  settings.storeWebPage.clear();
  Player player({.settings = settings, .modules = probeModules()});
  EXPECT_FALSE(player.sees("btnSharee"));
  player.open(9);
  player.tap("btnLater");
  player.wait(1000);
  // The overlay has to be open for the missing button to mean anything.
  EXPECT_TRUE(player.sees("leader.tf_name"));
  EXPECT_FALSE(player.sees("leader.btnShare"));
}

TEST(Overlay, EveryBoardSaysWhichItIs) {
  const struct {
    int game;  // 0: the app's own menu
    std::vector<std::string> taps;
    std::string heading;
  } cases[] = {
      {0, {"btnRes"}, "BODY ZE VŠECH HER"},
      {2, {"mcModes.btnRes1"}, "SLOUPCE · PŘÍVAL"},
      {2, {"g2.btnRes100"}, "SLOUPCE · CELKEM"},
      {3, {"g3.res5"}, "ZORVEK · PATNÁCTKA"},
      {4, {"g4.btnStart", "g4.btnRes"}, "HRACÍ DESKY · DESKA 1"},
      {7, {"g7.btnRes"}, "OSTROVY · CELKEM"},
      {8, {"g8.btnMenu", "g8.r3"}, "KARTY · SPRINT · LEHKÁ"},
      {12, {"g12.btnNext", "g12.btnRes"}, "MŘÍŽKY · MŘÍŽKA 2"},
      {13, {"g13.btnRes"}, "HLÁŠKY"},
      {15, {"g15.d3", "g15.r3"}, "PŘESMYČKY · RELAX · TĚŽKÁ"},
      {16, {"g16.btnRes99"}, "OSMISMĚRKA · RELAX"},
  };
  for (const auto& each : cases) {
    // A fresh app for each case, so no mode chosen in one carries over to the next. The heading is
    // checked without a wait and so does not depend on a reply.
    Player player;
    if (each.game != 0) player.open(each.game);
    for (const std::string& path : each.taps) player.tap(path);
    EXPECT_EQ(player.text("leader.tf_heading"), each.heading);
  }
}

TEST(Overlay, NoTwoBoardsOfAGameLookAlike) {
  Player player;
  // A set drops duplicates, so its size equals the number of boards visited only if no two
  // headings match. It is kept across both games, which therefore must not share one either.
  std::set<std::string> headings;
  const auto heading = [&player, &headings] {
    headings.insert(player.text("leader.tf_heading"));
    player.back();
  };
  player.open(2);
  for (int mode = 1; mode <= 7; ++mode) {
    player.tap(numbered("mcModes.btnRes", mode));
    heading();
  }
  player.tap("g2.btnRes100");
  heading();
  EXPECT_EQ(headings.size(), 8);

  player.quit();
  player.open(15);
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int mode = 1; mode <= 3; ++mode) {
      player.tap(numbered("g15.d", difficulty));
      player.tap(numbered("g15.r", mode));
      heading();
    }
  }
  EXPECT_EQ(headings.size(), 8 + 9);
}

// Notes the smallest size, in stage units, at which each text is drawn.
class TextSizes : public Canvas {
 public:
  std::map<std::string, double> smallest;

  // The length of the transformed unit along x, which stays right under rotation: a = 0.6 and b =
  // 0.8 give 1. Each transform replaces the last one.
  void setTransform(const Transform& transform) override { scale = std::hypot(transform.a, transform.b); }
  void pushMask(Rect, double) override {}
  void popMask() override {}
  void fillRect(Rect, double, Color) override {}
  void strokeRect(Rect, double, double, Color) override {}
  void fillPolygon(std::span<const Point>, Color) override {}
  void strokeLine(std::span<const Point>, double, LineCap, Color) override {}
  void drawImage(const Image&, Rect, double) override {}
  void drawText(std::string_view text, Point, Font, double size, Color) override {
    // A text seen before keeps its entry here, and the next line lowers it if this drawing is
    // smaller.
    const auto [entry, fresh] = smallest.try_emplace(std::string(text), size * scale);
    entry->second = std::min(entry->second, size * scale);
  }

 private:
  double scale = 1;
};

TEST(Overlay, RowsNeverShrinkBelowElevenUnits) {
  StubServer server;
  server.answer("/loadAir.php", {.body = "cant=6&nick0=WWWWWWWWWWWWWWWWWWWW&score0=2147483647"
                                         "&nick1=Jaroslava%20Nov%C3%A1kov%C3%A1&score1=0000000000"
                                         "&nick2=" +
                                         std::string(40, 'M') + "&score2=" + std::string(40, '9') +
                                         "&nick3=A%20WWWWWWWWWWWWWWWWWW&score3=1"
                                         "&nick4=EVA&score4=7"
                                         "&nick5=WWWWWWWWWWWWWWWWWWWW&score5=9999999999"});
  Sender player(server.url());
  player.back();
  player.tap("btnRes");
  player.wait(0);
  player.shot("leader-long-rows");
  // A name breaks at its space if both parts fit into ten letters, otherwise after the tenth: "A"
  // takes eight W with it. Forty M are cut to twenty.
  EXPECT_THAT(player.texts("tf_nick"),
              ElementsAre("WWWWWWWWWW\nWWWWWWWWWW", "JAROSLAVA\nNOVÁKOVÁ", "MMMMMMMMMM\nMMMMMMMMMM",
                          "A WWWWWWWW\nWWWWWWWWWW", "EVA", "WWWWWWWWWW\nWWWWWWWWWW"));
  // Forty digits are cut to eleven. The ten nines in the last row exceed a 32-bit integer and must
  // still come through unchanged.
  EXPECT_EQ(player.texts("tf_score")[2], std::string(11, '9'));
  // The highest score that the service takes.
  EXPECT_EQ(player.texts("tf_score")[5], "9999999999");

  TextSizes sizes;
  player.app().draw(sizes);
  for (const char* text : {"WWWWWWWWWW", "NOVÁKOVÁ", "MMMMMMMMMM", "A WWWWWWWW", "2147483647", "0000000000",
                           "99999999999", "9999999999", "EVA"}) {
    // Names are drawn line by line, so the list holds single lines. Without this check, a text
    // never drawn would be entered with size 0 by the lookup below.
    ASSERT_TRUE(sizes.smallest.contains(text)) << text;
    EXPECT_GE(sizes.smallest[text], 11) << text;
  }
}

}  // namespace
}  // namespace verbolina
