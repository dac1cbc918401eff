/*
 * Checks what the app offers to share and which address goes with it: the store page, the web page
 * that the app runs in, or none. A test builds a Player with its own store id, page and modules,
 * then looks for the share buttons on the menu and at name entry, or reads the subject and text
 * from the outgoing events.
 */
#include <gmock/gmock.h>

#include "host/probe_module.h"

namespace verbolina {
namespace {

using testing::ElementsAre;

// A game whose one button sends `points`.
template <int points>
class Scorer : public Shell {
 public:
  explicit Scorer(const ModuleContext& context) : Shell(context, 308, "scorer", {}) {
    defineScreen("menu", [this] {
      add<Button>("btnSend", layout::band(300, 50), {"SEND"}).onDown([this] {
        hlavni.submit(points, gameID, 1);
      });
    });
    gotoScreen("menu");
  }

  static void picture(Clip&) {}
};

// What the share sheet was given, as subject and text.
std::vector<std::pair<std::string, std::string>> shared(Player& player) {
  std::vector<std::pair<std::string, std::string>> sheets;
  // Taking the events empties the queue, so each call returns just the sheets opened since the
  // last one.
  for (const Event& event : player.driver().outside.takeEvents())
    if (event.kind == Event::Kind::share) sheets.emplace_back(event.text, event.detail);
  return sheets;
}

// From the menu to name entry with a score of 7.
void reachNameEntry(Player& player) {
  player.open(9);
  player.tap("btnLater");
  // The timer behind btnLater repeats every 1000, so this wait lets it fire exactly once.
  player.wait(1000);
}

TEST(Share, WithNoStoreListingNothingLeadsToIt) {
  Player player({.modules = probeModules()});
  EXPECT_FALSE(player.sees("btnSharee"));
  player.tap("btnMenu");
  // Shows that the options are open, so that the missing btnRate below means something.
  EXPECT_TRUE(player.sees("btnMenu.btnQuit"));
  EXPECT_FALSE(player.sees("btnRate"));
  player.back();
  reachNameEntry(player);
  EXPECT_TRUE(player.sees("leader.tf_name"));
  EXPECT_FALSE(player.sees("leader.btnShare"));
}

TEST(Share, InABrowserThePageItselfIsShared) {
  const std::string page = "https://hry.example/verbolina/";
  // The page is shared with or without a store id, which here decides only whether btnRate
  // appears.
  for (const char* storeId : {"", "cz.example.words"}) {
    Player player({.settings = {.storeId = storeId}, .modules = probeModules(), .page = page});
    player.tap("btnSharee");
    EXPECT_THAT(shared(player), ElementsAre(std::pair{"Nahraješ víc bodů ve hře Verbolina?",
                                                      "Mrkni na Verbolinu! Stahuj zdarma: " + page}));
    player.tap("btnMenu");
    // True when the id is not empty, as its first character is then not the terminating NUL.
    EXPECT_EQ(player.sees("btnRate"), *storeId != 0);
    player.back();
    reachNameEntry(player);
    player.tap("leader.btnShare");
    EXPECT_THAT(shared(player),
                ElementsAre(std::pair{"Nahraješ víc bodů ve hře Verbolina?",
                                      "Právě jsem nahrál 7 bodů ve hře Verbolina! Dokážeš nahrát víc? "
                                      "Stahuj zdarma: " +
                                          page}));
  }
}

// A friend who opened such an address would reach their own device.
TEST(Share, APageOnALoopbackAddressSharesOnlyTheStore) {
  // The whole 127 range, names under .localhost and capitals count as loopback. A name that merely
  // begins with localhost does not, and neither does an address in a home network.
  const std::pair<const char*, bool> pages[] = {
      {"http://localhost:18200/", false},      {"http://127.0.0.1:8080/", false},
      {"http://127.3.2.1/verbolina/", false},  {"http://[::1]:8080/", false},
      {"http://hry.localhost/", false},        {"http://LOCALHOST/", false},
      {"http://localhost.example.org/", true}, {"http://192.168.1.20:8080/", true},
  };
  // Inside this loop the name shared means the expected flag and hides the function, which is used
  // again below.
  for (const auto& [page, shared] : pages) {
    SCOPED_TRACE(page);
    Player player({.modules = probeModules(), .page = page});
    EXPECT_EQ(player.sees("btnSharee"), shared);
    reachNameEntry(player);
    EXPECT_EQ(player.sees("leader.btnShare"), shared);
  }
  // With a store id a loopback page is passed over and the store's page is sent instead.
  Player player(
      {.settings = {.storeId = "cz.example.words"}, .modules = probeModules(), .page = "http://localhost/"});
  player.tap("btnSharee");
  EXPECT_THAT(shared(player).at(0).second,
              testing::EndsWith("Stahuj zdarma: " + Settings{.storeId = "cz.example.words"}.storeWebPage));
}

TEST(Share, TheScoreAgreesWithItsNoun) {
  // The first number is the module's, not the score: module 2 sends 3 points. Czech has one form
  // for 1, another for 2 to 4, and a third for 0 and from 5 on.
  const std::pair<int, const char*> cases[] = {{1, "1 bod"}, {2, "3 body"}, {3, "0 bodů"}, {4, "5 bodů"}};
  Player player({.settings = {.storeId = "cz.example.words"},
                 .modules = {ModuleEntry::of<Scorer<1>>(1), ModuleEntry::of<Scorer<3>>(2),
                             ModuleEntry::of<Scorer<0>>(3), ModuleEntry::of<Scorer<5>>(4)}});
  for (const auto& [module, words] : cases) {
    player.open(module);
    player.tap("btnSend");
    player.tap("leader.btnShare");
    EXPECT_THAT(shared(player).at(0).second,
                testing::StartsWith(std::string("Právě jsem nahrál ") + words + " ve hře Verbolina! "));
    player.quit();
  }
}

}  // namespace
}  // namespace verbolina
