/*
 * Drives the whole app from the outside: a test taps clips by path, lets time pass with wait, then
 * checks the screen, the events sent out and the stored records. The games are probe modules whose
 * "over" screen earns 50 points on entry, so the expected totals are multiples of 50. A module
 * chosen on the menu arrives only with the next wait, which leaves room to act while it loads. One
 * fixture runs on a healthy disk, the other on one that can fill up or fail at a chosen write.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "dictionary/built_dictionary.h"
#include "host/probe_module.h"
#include "support/faulty_disk.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using testing::ElementsAre;

class Host : public testing::Test {
 protected:
  Record profile() { return player.record("host", "verbolina"); }
  double volume() { return player.driver().outside.globalVolume(); }
  bool exited() { return !player.events(Event::Kind::exit).empty(); }

  Player player{{.settings = {.storeId = "cz.verbolina"}, .modules = probeModules()}};
};

TEST_F(Host, WelcomesOnceAndThenRests) {
  player.store("host", "verbolina", "");
  player.restart();
  player.shot("host-welcome");
  player.back();
  EXPECT_FALSE(player.sees("mcUpdate"));
  EXPECT_FALSE(exited());
  // The whole record is compared, so a new or renamed profile field shows up here. update15 is the
  // mark that keeps the welcome away after the next restart.
  EXPECT_EQ(
      player.driver().storage.read("host", "verbolina"),
      R"({"best":0,"consent":0,"mute":0,"nick":"GUEST","rated":0,"score":0,"screensOpened":0,"update15":1})");

  player.restart();
  player.shot("host-menu");
  EXPECT_FALSE(player.sees("mcUpdate"));
  EXPECT_FALSE(player.sees("btnSubmit"));
  EXPECT_FALSE(player.app().needsDrawing());
  EXPECT_EQ(player.app().idleFor(), std::nullopt);
}

TEST_F(Host, ABadValueCostsOnlyItself) {
  // The nick is a list, best is far out of range, mute is a word, and screensOpened lies beyond
  // the carousel's last state, 17. The good score of 120 must survive beside them.
  player.store("host", "verbolina",
               R"({"nick":[1],"score":120,"best":1e99,"screensOpened":40,"mute":"x","update15":1})");
  player.restart();
  EXPECT_EQ(player.text("tf_overall"), "CELKEM BODŮ: 120");
  EXPECT_EQ(player.clip("btnScreens").state, 1);
  player.shot("host-total");
  player.tap("btnSubmit");
  EXPECT_EQ(player.text("tf_name"), "GUEST");
}

TEST_F(Host, LoadsAndQuitsModulesAndSurvivesAMissingOne) {
  player.open(3);
  EXPECT_EQ(player.app().module(), std::nullopt);

  player.tap("mcIcons.g9");
  // Back and btnRes come while g9 still loads, and must leave neither a dialog nor a leaderboard
  // behind.
  player.back();
  player.tap("btnRes");
  player.wait(0);
  EXPECT_EQ(player.app().module(), "g9");
  EXPECT_FALSE(player.sees("mcIcons") || player.sees("leader") || player.sees("mcExit") || exited());

  player.tap("btnLater");
  player.back();
  // The first Back raises the exit dialog and the second leaves it standing, since btn2 is tapped
  // in it below.
  player.back();
  player.wait(200);
  player.shot("host-exit");
  player.tap("mcExit.btn2");
  EXPECT_EQ(player.app().module(), "g9");
  // btnLater has started a timer that repeats every 1000, so a timer left running would open the
  // leaderboard well within the 5000 that follow.
  player.quit();
  player.wait(5000);
  EXPECT_FALSE(player.sees("leader")) << "the module's timer outlived it";
  player.back();
  EXPECT_TRUE(exited());
}

TEST(HostStart, KeysDoNothingDuringTheIntroOrWhileAGameLoads) {
  const TempDir data;
  // A Player has the menu ready once it is built, so the intro is met through the Driver itself.
  Driver driver(data.path(), {.words = czech(), .modules = probeModules()});
  const auto pressEveryKey = [&driver] {
    for (const Key key : {Key::back, Key::menu, Key::search}) driver.app.key(key);
  };
  driver.wait(300);
  pressEveryKey();
  driver.wait(1000);
  EXPECT_EQ(driver.app.screen(), "menu");
  driver.tap("mcUpdate.btn2");
  // Back is left out here, because on the plain menu it would end the app.
  for (const Key key : {Key::menu, Key::search}) driver.app.key(key);
  EXPECT_TRUE(driver.find("mcIcons")) << "Menu and Search are swallowed";

  driver.tap("mcIcons.g9");
  pressEveryKey();
  driver.wait(0);
  EXPECT_EQ(driver.app.module(), "g9");
  EXPECT_FALSE(driver.find("mcExit"));
  for (const Event& event : driver.outside.takeEvents())
    EXPECT_NE(event.kind, Event::Kind::exit) << "only the plain menu lets Back end the app";
}

TEST_F(Host, CarouselWrapsPlaysAndReopens) {
  player.tap("btnScreens");
  EXPECT_FALSE(player.sees("mcHelp"));
  // State 1 of btnScreens is the closed carousel and the pages are states 2 to 17. Opening shows
  // 2, btnPrev wraps to 17, and the five taps on btnNext go 2, 3, 4, 5, 6.
  player.tap("btnPrev");
  EXPECT_EQ(player.clip("btnScreens").state, 17);
  for (int page = 0; page < 5; ++page) player.tap("btnNext");
  const Point next = player.clip("btnNext").box.centre();
  player.tap("btnPlay");
  player.tap("btnPlay");
  player.wait(0);
  EXPECT_EQ(player.app().module(), "g9");
  // This tap lands where btnNext was, now covered by the game. If it reached the carousel, the
  // page would be 7 after quitting.
  player.tap(next);
  player.tap("g9.btnQuit");
  EXPECT_EQ(player.clip("btnScreens").state, 6);

  player.restart();
  // The page outlives the restart because the profile keeps it in screensOpened, which closing the
  // carousel sets back to 0.
  EXPECT_EQ(player.clip("btnScreens").state, 6);
  player.back();
  EXPECT_EQ(player.clip("btnScreens").state, 1);
  EXPECT_EQ(profile().number("screensOpened"), 0);
  EXPECT_FALSE(player.sees("mcHelp") || exited());
}

TEST_F(Host, OptionsRateOnceShareAndQuit) {
  player.tap("btnMenu");
  player.shot("host-options");
  EXPECT_FALSE(player.sees("btnScreens"));
  player.tap("btnRate");
  player.tap("btnRate");
  player.shot("host-rated");
  EXPECT_THAT(player.events(Event::Kind::link), ElementsAre("market://details?id=cz.verbolina"));
  player.tap("mcAbout.btnExit");
  EXPECT_FALSE(player.sees("mcAbout"));
  player.back();

  player.tap("btnSharee");
  // The share comes first in the queue only because events() above has already taken the links
  // out.
  const Event shared = player.driver().outside.takeEvents().at(0);
  EXPECT_EQ(shared.text, "Nahraješ víc bodů ve hře Verbolina?");
  EXPECT_EQ(shared.detail,
            "Mrkni na Verbolinu! Stahuj zdarma: https://play.google.com/store/apps/details?id=cz.verbolina");

  player.tap("btnMenu");
  EXPECT_FALSE(player.sees("btnRate") || player.sees("btnF"));
  player.tap("btnMenu.btnQuit");
  EXPECT_TRUE(exited());
}

TEST_F(Host, SoundSwitchedOnInTheOptionsStaysOn) {
  const auto toggleSound = [this] {
    player.tap("btnMenu");
    player.tap("btnMute");
    player.back();
  };
  toggleSound();
  EXPECT_EQ(volume(), 1);
  // One toggle leaves the volume at 1, and the way through the background brings it to 0. So
  // coming back sets the volume anew instead of restoring what was heard before.
  player.app().setActive(false);
  player.app().setActive(true);
  EXPECT_EQ(volume(), 0);

  toggleSound();
  player.open(9);
  EXPECT_EQ(profile().number("mute"), 0);
  EXPECT_EQ(volume(), 1);
}

// Two windows of the app on one folder: each adds what it earns to the totals as they are stored then, each
// shows the other's, and a setting that one changes stays when the other writes.
TEST(HostTwice, TwoCopiesOnOneFolderKeepAllThatEachEarned) {
  Player first{{.modules = probeModules()}};
  Player second{{.modules = probeModules(), .dataDir = first.dataDir()}};
  const auto earn = [](Player& player) {
    player.open(9);
    player.tap("btnOver");
    player.quit();
  };
  earn(first);
  earn(second);
  // The second window wrote its 50 behind the first one's back. This wait lets the first pick it
  // up and show 50 + 50.
  first.wait(0);
  EXPECT_EQ(first.text("tf_overall"), "CELKEM BODŮ: 100");
  // Read before the tap, since the record gives what is stored at that moment. The field is 0 or
  // 1, so 1 - mute is its value after the flip.
  const int muted = 1 - first.record("host", "verbolina").number("mute");
  first.tap("btnMenu");
  first.tap("btnMute");
  first.back();
  // The second window earns again after the first has changed mute. Writing back a whole profile
  // read earlier would undo that change.
  earn(second);
  earn(first);
  second.wait(0);
  EXPECT_EQ(second.text("tf_overall"), "CELKEM BODŮ: 200");

  SqliteStorage third(first.dataDir());
  EXPECT_EQ(Record(third, "host", "verbolina").number("score"), 200);
  EXPECT_EQ(Record(third, "host", "verbolina").number("mute"), muted);
  EXPECT_EQ(Record(third, "g9", "probe").number("total"), 200);
}

TEST_F(Host, InTheBackgroundSoundAndClockStop) {
  player.open(9);
  player.tap("btnLater");
  player.app().setActive(false);
  player.wait(5000);
  EXPECT_EQ(volume(), 0);
  player.app().setActive(true);
  // The 5000 in the background do not count towards the timer, so 900 is still short of its 1000.
  player.wait(900);
  EXPECT_EQ(volume(), 1);
  EXPECT_FALSE(player.sees("leader"));

  player.back();
  player.wait(5000);
  EXPECT_FALSE(player.sees("leader")) << "the clock waits under the exit dialog";
  player.tap("mcExit.btn2");
  // With the 900 from before the dialog this makes 2000, so the timer fires twice and the second
  // score arrives while the first overlay is open.
  player.wait(1100);
  EXPECT_EQ(player.all("leader").size(), 1u) << "the second overlay replaces the first";
  EXPECT_FALSE(player.sees("mcExit"));
}

TEST_F(Host, AModulesOwnSoundSwitchHoldsThroughTheBackground) {
  player.open(9);
  player.tap("g9.btnMute");
  // If the profile already said muted, silence after the background would prove nothing, so the
  // test stops here.
  ASSERT_EQ(profile().number("mute"), 0) << "this switch tells the profile only on its next screen";
  player.app().setActive(false);
  player.app().setActive(true);
  EXPECT_EQ(volume(), 0);
}

TEST_F(Host, ClosingTheOverlaySendsTwoModulesBack) {
  const std::pair<int, const char*> cases[] = {{9, "over"}, {7, "intro"}, {5, "menu"}};
  for (const auto& [number, screen] : cases) {
    player.open(number);
    player.tap("btnOver");
    player.back();
    EXPECT_EQ(player.screen(), screen);
    player.quit();
  }
  // Three games earned 50 each. For g9, which stays on "over", this also shows that closing the
  // overlay does not enter the screen again, as that would add another 50.
  EXPECT_EQ(player.number("tf_overall"), 150);
}

TEST_F(Host, AModulesTotalIsKeptAsItsBestOnceSent) {
  player.open(9);
  player.tap("btnOver");
  player.back();
  player.tap("g9.btnSubmit");
  EXPECT_EQ(player.sendScore(), 50);
  EXPECT_EQ(player.record("g9", "probe").number("best"), 50);
  // A module's best and the host's are separate: sending one leaves the other unsent.
  EXPECT_EQ(profile().number("best"), 0);
  EXPECT_FALSE(player.sees("g9.btnSubmit"));
}

class HostOnAFaultyDisk : public testing::Test {
 protected:
  // A total as the next start would read it from the disk.
  int stored(const std::string& owner, const std::string& name, const std::string& key) {
    SqliteStorage storage(player.dataDir());
    return Record(storage, owner, name).number(key);
  }
  std::optional<std::string> notice() {
    if (!player.sees("mcStorage")) return std::nullopt;
    return player.text("mcStorage.tf") + " / " + player.text("mcStorage.tf_note");
  }

  // Declared before the player, so the disk is in place before the player's first write and goes
  // away after its last.
  FaultyDisk disk;
  Player player{{.modules = probeModules()}};
};

// The module's total and the host's are written by one event: whichever write fails, the disk holds both or
// neither, and leaving the game stores both.
TEST_F(HostOnAFaultyDisk, AGameAndTheHostKeepTheirTotalsTogether) {
  player.open(9);
  // Each round lets a later write fail. In round 1 the disk keeps 0 while the app shows 50, and
  // quitting stores 50. In round 2 the disk keeps 50 while the app shows 100. The loop ends with
  // the first batch that needs fewer writes than the one due to fail.
  for (int write = 1, total = 50;; ++write, total += 50) {
    disk.failAt(write);
    player.tap("btnOver");
    const bool failed = disk.writes() >= write;
    const int game = stored("g9", "probe", "total"), host = stored("host", "verbolina", "score");
    EXPECT_EQ(game, host) << "at write " << write;
    EXPECT_EQ(game, failed ? total - 50 : total) << "at write " << write;
    EXPECT_EQ(player.lifetimeScore(), total);
    player.quit();
    EXPECT_EQ(stored("host", "verbolina", "score"), total);
    EXPECT_EQ(stored("g9", "probe", "total"), total);
    if (!failed) {
      EXPECT_GE(write, 3) << "a batch takes several writes";
      return;
    }
    player.open(9);
  }
}

TEST_F(HostOnAFaultyDisk, TellsOnceWhenProgressCannotBeKeptAndKeepsItOnceItCan) {
  player.open(9);
  disk.fill();
  player.tap("btnOver");
  player.back();
  EXPECT_EQ(notice(), "POSTUP SE TEĎ NEUKLÁDÁ / HRAJ DÁL, ULOŽÍ SE, JAKMILE TO PŮJDE");
  player.wait(250);
  player.shot("host-storage-game");
  EXPECT_TRUE(player.clip("g9.btnSubmit").touch) << "play goes on beneath";
  player.wait(5000);
  EXPECT_EQ(notice(), std::nullopt);

  player.quit();
  player.open(9);
  // Now 100 points are held in memory and none on the disk.
  player.tap("btnOver");
  player.back();
  EXPECT_EQ(notice(), std::nullopt) << "told once";
  EXPECT_EQ(stored("host", "verbolina", "score"), 0);

  disk.heal();
  player.quit();
  EXPECT_EQ(player.text("tf_overall"), "CELKEM BODŮ: 100");
  // Starting again from the disk shows that both games' points were written, not just the last 50.
  player.restart();
  EXPECT_EQ(player.text("tf_overall"), "CELKEM BODŮ: 100");
  EXPECT_EQ(player.record("g9", "probe").number("total"), 100);
}

// Back on the menu, the options' quit and the window's close button leave at once only when nothing is held
// back. Otherwise the player hears what would be lost, and may stay.
TEST_F(HostOnAFaultyDisk, LeavingWhatTheStoreHoldsBackAsksFirst) {
  const auto exited = [this] { return !player.events(Event::Kind::exit).empty(); };
  player.open(9);
  disk.fill();
  player.tap("btnOver");
  player.quit();
  player.back();
  player.wait(250);
  player.shot("host-leave-menu");
  EXPECT_EQ(player.text("mcLeave.tf_title"), "POSTUP NENÍ ULOŽENÝ");
  EXPECT_EQ(player.text("mcLeave.tf_lost"), "ZÁZNAMY SE TEĎ NEDAJÍ ULOŽIT. KDYŽ ODEJDEŠ, PŘIJDEŠ O 50 BODŮ.");
  player.back();
  EXPECT_FALSE(player.sees("mcLeave") || exited()) << "Back stays";
  player.tap("btnMenu");
  player.tap("btnMenu.btnQuit");
  player.tap("mcLeave.btnStay");
  EXPECT_FALSE(player.sees("mcLeave") || exited());
  player.back();

  player.open(9);
  player.app().close();
  player.wait(250);
  player.shot("host-leave-game");
  player.tap("mcLeave.btnStay");
  EXPECT_TRUE(player.clip("g9.btnOver").touch) << "the game goes on";
  EXPECT_FALSE(exited());
  disk.heal();
  // Closing tries the store once more before it asks, and with the disk healed nothing is left to
  // ask about.
  player.app().close();
  EXPECT_TRUE(exited()) << "the store took it all as the player left";
  EXPECT_FALSE(player.sees("mcLeave"));
  EXPECT_EQ(stored("host", "verbolina", "score"), 50);

  player.restart();
  player.open(9);
  disk.fill();
  player.tap("btnOver");
  player.app().close();
  // The total is 100 by now, but 50 of it is on the disk, so only the other 50 would be lost.
  EXPECT_EQ(player.text("mcLeave.tf_lost"), "ZÁZNAMY SE TEĎ NEDAJÍ ULOŽIT. KDYŽ ODEJDEŠ, PŘIJDEŠ O 50 BODŮ.");
  player.tap("mcLeave.btnLeave");
  EXPECT_TRUE(exited());
  EXPECT_EQ(stored("host", "verbolina", "score"), 50);
}

TEST_F(HostOnAFaultyDisk, TellsOfADamagedRecordsFileOnTheMenu) {
  player.restart([this] {
    std::ofstream(player.dataDir() / "records.db") << "no records at all";
    // SQLite could bring old pages back from a leftover log, so the logs have to go along with the
    // file.
    for (const char* log : {"-wal", "-shm"})
      std::filesystem::remove(player.dataDir() / (std::string("records.db") + log));
  });
  EXPECT_EQ(notice(), "ULOŽENÝ POSTUP SE NEDAL PŘEČÍST / ZAČÍNÁŠ ZNOVU OD NULY");
  player.wait(250);
  player.shot("host-storage-menu");
  EXPECT_TRUE(std::filesystem::exists(player.dataDir() / "records.db.damaged"));
  // The welcome is up again because its mark was lost with the records.
  player.tap("mcUpdate.btn2");
  player.wait(5000);
  player.open(9);
  EXPECT_EQ(notice(), std::nullopt) << "told once";
}

}  // namespace
}  // namespace verbolina
