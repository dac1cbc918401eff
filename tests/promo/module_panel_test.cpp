/*
 * Plays the leaderboard panel through taps, typed text and visible clips, and compares what
 * reaches the stub server with what the module keeps afterwards. The base fixture prepares replies
 * for sending a score and for loading a board, then shows the panel with 500 points. A second
 * fixture runs the same two tests over a table of modules that differ in wording, storage key and
 * consent. Replies are handled only while the player waits, so a check placed before a wait sees
 * the state before the answer.
 */
#include "promo/module_panel.h"

#include "promo/rig.h"

namespace verbolina::promo {
namespace {

using testing::ElementsAre;

class Panel : public Rig {
 protected:
  Panel() {
    // A default reply counts as an accepted score; the failure test replaces it.
    server.answer("/submitAir.php", {});
    server.answer("/loadAir.php",
                  {.body = "cant=4&nick0=Eva&score0=900&nick1=Jan&score1=700&nick2=Ota&score2=500&"
                           "nick3=Iva&score3=300"});
  }

  void show(Module& game, int gameMode) {
    game.gameMode = gameMode;
    game.add<leaderboard>("leader", game, 500);
  }

  void submit() {
    player.tap("leader.btnSubmit");
    // Module 16 asks for consent between the tap and the request, while modules 2 and 12 send at
    // once, so the second tap is conditional.
    if (player.sees("consent")) player.tap("consent.btnYes");
  }
};

struct Variant {
  int module, mode;
  const char* key;  // where the accepted score is kept
  const char *typed, *sent, *board;
  bool asksConsent;
  // The name field's text after an empty name was submitted, then the clip under the panel that
  // reports a failure, and its text.
  const char *refill, *infoName, *failure;
};

// The same "Áda7" is typed for each row. Module 16 drops the accented letter and keeps "da7", and
// its mode 0 goes out as 99; the other two encode Á as %C3%81 and send their mode unchanged.
const Variant variants[] = {
    {2, 100, "best", "Áda7", "nickname=%C3%81da7&score=500&gameid=275&gameMode=100", "gameid=275&mod=100",
     false, "", "tf", "ZKUSTE POZDĚJI :("},
    {12, 3, "best", "Áda7", "nickname=%C3%81da7&score=500&gameid=320&gameMode=3", "gameid=320&mod=3", false,
     "GUEST", "tf_info", "CONNECTION FAILED"},
    {16, 0, "relaxSubmit", "da7", "nickname=da7&score=500&gameid=324&gameMode=99", "gameid=324&mod=99", true,
     "GUEST", "info", "SKÓRE SE NEPODAŘILO ODESLAT"},
};

class EachPanel : public Panel, public testing::WithParamInterface<Variant> {
 protected:
  EachPanel() {
    game.sopic.set("inf", 2);
    show(game, variant.mode);
  }

  void eraseName() {
    while (!player.text("tf_name").empty()) player.tap("leader.btnBack");
  }

  // Members initialise in declaration order, so variant must stay above game, whose initialiser
  // reads variant.module. Both are ready before the constructor body shows the panel.
  const Variant& variant = GetParam();
  Module& game = open(variant.module);
};

TEST_P(EachPanel, SendsForItsModuleAndKeepsTheScoreOnceAnswered) {
  EXPECT_EQ(player.text("tf_name"), "GUEST");
  EXPECT_THAT(player.text("leader.tf_heading"),
              testing::StartsWith(gameInfo(variant.module).title + std::string(" · ")));
  eraseName();
  player.app().type("Áda7");
  shot(numbered("panel-g", variant.module));
  player.tap("leader.btnSubmit");
  ASSERT_EQ(player.sees("consent"), variant.asksConsent);
  if (variant.asksConsent) player.tap("consent.btnYes");
  EXPECT_EQ(game.sopic.number(variant.key), 0);

  // The wait of 250 inside shot lets the submit reply arrive and the board request follow it.
  // Without it the key would still read 0, as just checked.
  shot(numbered("board-g", variant.module));
  // Counting from the end, entry 0 is the board request and entry 1 the submit that came before
  // it.
  EXPECT_EQ(server.requests().rbegin()[1].body, variant.sent);
  EXPECT_EQ(lastRequest(), std::string("/loadAir.php?") + variant.board);
  EXPECT_EQ(game.sopic.number(variant.key), 500);
  EXPECT_EQ(game.sopic["nick"].text(), variant.typed);
  EXPECT_EQ(game.sopic.number("consent"), variant.asksConsent);
  // The typed name stays in the module's own record; the host's keeps its GUEST.
  EXPECT_EQ(player.record("host", "verbolina")["nick"].text(), "GUEST");
  EXPECT_EQ(player.clip("holder.#2.bc").state, variant.module == 2 ? 3 : 1);
  EXPECT_EQ(player.clip("holder.#3.bc").state, 1);

  server.answer("/loadAir.php", {.status = 500});
  player.tap("leader.btn2");
  player.wait(0);
  EXPECT_EQ(player.clip("mcLoading").state, 2);
  player.tap("leader.btnClose");
  EXPECT_FALSE(player.sees("leader"));
}

TEST_P(EachPanel, SendsNoEmptyNameAndKeepsNothingAfterAFailure) {
  eraseName();
  submit();
  EXPECT_EQ(player.text("tf_name"), variant.refill);
  EXPECT_EQ(game.nick(), "");

  // A refusal, and a page that some network between put in the service's place.
  for (const int status : {500, 200}) {
    server.answer("/submitAir.php", {.status = status, .body = "<html><body>Přihlášení</body></html>"});
    // The first pass ends by closing the panel, so the second needs a new one.
    if (status == 200) show(game, variant.mode);
    player.tap("leader.btn2");
    submit();
    shot(numbered("failed-g", variant.module));
    const ClipInfo info = player.clip(std::string("leader.") + variant.infoName);
    EXPECT_EQ(info.text, variant.failure);
    EXPECT_EQ(info.state, 2);
    EXPECT_FALSE(player.sees("leader.btnSubmit"));
    EXPECT_EQ(game.sopic.number(variant.key), 0);
    player.tap("leader.btnClose2");
    EXPECT_FALSE(player.sees("leader"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, EachPanel, testing::ValuesIn(variants));

TEST_F(Panel, NextLeadsToAnotherBoardOnlyAfterAGameAndNotAfterTheThird) {
  Module& game = open(12);
  // Next is tapped and must still be there at alpha 0.2, so the tap led nowhere. Closing the panel
  // lets the following call show another board.
  const auto expectResting = [&](int board) {
    show(game, board);
    player.tap("leader.btnNext");
    EXPECT_EQ(player.clip("leader.btnNext").alpha, 0.2);
    player.tap("leader.btnClose2");
  };
  expectResting(1);
  // A game started and ended at once counts as played, so board 3 below rests because it is the
  // third and not for want of a game.
  player.tap("deska1");
  player.tap("btnEnd");
  player.back();
  expectResting(3);

  show(game, 1);
  submit();
  player.wait(0);
  // In mode 1 an accepted score leaves "best" alone, unlike mode 3 in the table above.
  EXPECT_EQ(game.sopic.number("best"), 0);
  player.tap("leader.btnNext2");
  EXPECT_EQ(player.screen(), "play");
  EXPECT_EQ(game.gameMode, 2);
}

TEST_F(Panel, TheWordSearchHandsOverItsTotalAndPlaysOn) {
  player.store("g16", "crindlewood", R"({"pointsOn":true})");
  Module& game = open(16);
  show(game, 100'000);
  submit();
  player.wait(0);
  // The rig's module notes this call and goes no further, so nothing is stored by it.
  EXPECT_THAT(calls(), ElementsAre("savelastsubmit 500"));
  EXPECT_EQ(game.sopic["infiniteSubmit"].number(), 0);
  player.tap("leader.btnNext");
  EXPECT_EQ(player.screen(), "game");
  EXPECT_EQ(game.gameMode, 8);
}

TEST_F(Panel, TheWordSearchDoesNotSendOneTotalTwice) {
  Module& game = open(16);
  game.sopic.set("lastsubmit", 500);
  for (const int total : {500, 501}) {
    game.gotoScreen("intro");
    // The total is read from this field, as show passes 500 in both passes. Against a lastsubmit
    // of 500, the text 500 hides the submit button and 501 brings it back.
    game.add("holder").add<TextField>("tf_total", {0, 0, 80, 20}, {std::to_string(total)});
    show(game, 100'000);
    EXPECT_EQ(player.sees("leader.btnSubmit"), total != 500);
  }
}

TEST_F(Panel, ShowsItsResultsAgainWithTheTabsOfTheNewStep) {
  Module& game = open(12);
  show(game, 1);
  auto& panel = static_cast<leaderboard&>(*game.child("leader"));
  panel.showResults();
  panel.showResults();
  player.tap("leader.btn3");
  player.wait(0);
  EXPECT_EQ(player.clip("leader.btn3").state, 1);
  EXPECT_EQ(player.clip("leader.btn1").state, 2);
  const auto& requests = server.requests();
  // The whole list is searched, because the request of the third tab need not be the last one.
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& request) {
    return request.target.find("datum=2") != std::string::npos;
  }));
}

}  // namespace
}  // namespace verbolina::promo
