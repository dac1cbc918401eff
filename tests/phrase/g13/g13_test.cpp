/*
 * Checks the saying game at three levels: the rules alone, the table of sayings with its tile
 * layout, and whole games played through the screen. The fixture does not know which saying was
 * dealt; it reads the tiles, finds the matching entry in the table, and can then press right or
 * wrong keys at will. Each round has to pass through awaitRound, which renews both the saying and
 * the unused keys. Expected scores are summed from 2 points for a hit, 1 off for a miss, the
 * round's bonus and the seconds left.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "phrase/g13/rules.h"
#include "phrase/g13/saying_tiles.h"
#include "phrase/g13/sayings.h"
#include "player/player.h"

namespace verbolina::g13 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Rules, CountAKeyOnceAndPayForTheRoundTheTimeAndTheLives) {
  Rules rules;
  // startRound moves on to the next round, so this plays the eighth and last one.
  rules.current = 7;
  rules.lives = 4;
  rules.startRound("Ó, ananas!");
  rules.limit = 105;
  // Á is another key than A. The miss costs a life and 5 seconds, but the score does not fall
  // below 0.
  EXPECT_EQ(rules.writeChar("Á"), Guess::miss);
  EXPECT_EQ(rules.writeChar("Á"), Guess::ignored);
  EXPECT_EQ(rules.score, 0);
  EXPECT_EQ(rules.writeChar("A"), Guess::hit);
  EXPECT_EQ(rules.writeChar("A"), Guess::ignored);
  rules.writeChar("N");
  EXPECT_EQ(rules.score, 4);
  rules.writeChar("S");
  // Winning adds 50 * 8 = 400 for the round, the 100 seconds left of 105, and 100 for each of the
  // 3 lives left. The Ó has no key and need not be guessed.
  EXPECT_EQ(rules.score, 4 + 2 + 400 + 100 + 300);
  EXPECT_EQ(rules.phase, Phase::gameWon);
  EXPECT_EQ(rules.writeChar("Q"), Guess::ignored);
}

TEST(Rules, EndByTimeWhenAMissTakesTheLastSecondsAndTheLastLife) {
  Rules rules;
  rules.lives = 1;
  rules.startRound("A");
  rules.limit = 3;
  rules.writeChar("B");
  // The miss takes 5 seconds from 3 and the last life together; running out of time takes
  // precedence, and the limit stops at 0.
  EXPECT_EQ(rules.phase, Phase::outOfTime);
  EXPECT_EQ(rules.limit, 0);
}

TEST(TableCheck, ReportsRepeatsKeylessLettersAndOddCharacters) {
  EXPECT_THAT(checkTable(sayings()), IsEmpty());
  // Reports come in table order. The second saying has a letter without a key, the third repeats
  // the first, and the fourth is reported for its percent sign.
  EXPECT_THAT(checkTable({"Pes & kočka.", "Kůň.", "Pes & kočka.", "Vážně – 100 %!"}),
              ElementsAre(HasSubstr("Kůň."), HasSubstr("Pes & kočka."), HasSubstr("%")));
}

TEST(SayingTiles, BreakLinesBetweenWords) {
  const std::pair<const char*, Point> lastTiles[] = {{"Dvanáctiletý", {330, 0}},
                                                     {"Dvanáctiletý.", {360, 38}},
                                                     {"Jedna dvanáct", {340, 0}},
                                                     {"Jedna dvanáct.", {210, 38}}};
  for (const auto& [saying, place] : lastTiles)
    EXPECT_EQ(SayingTiles(saying, palette::mint).children().back()->position(), place) << saying;
}

class Game : public testing::Test {
 protected:
  explicit Game(PlayerSetup setup = {}) : player(std::move(setup)) { player.open(13); }

  void start() {
    player.tap("btnStart");
    awaitRound();
  }

  void awaitRound() {
    player.wait(900);
    // Keys pressed in the round before were erased from the map, so it is filled anew from the
    // screen.
    keys.clear();
    for (const ClipInfo& key : player.all("key")) keys[*key.text] = key.box.centre();
    recognise();
  }

  // Finds the saying by the lengths of its words and by its punctuation.
  void recognise() {
    std::string shape;
    std::optional<Rect> last;
    for (const ClipInfo& tile : player.all("tf_letter")) {
      // A new line or a gap wider than a tile stands for a space, because spaces have no tile of
      // their own.
      if (last && (tile.box.y != last->y || tile.box.x - last->x > 1.1 * last->width)) shape += " ";
      shape += tile.text->empty() ? "_" : *tile.text;
      last = tile.box;
    }
    for (const std::string& each : sayings()) {
      std::vector<std::string> letters = lettersOf(upper(each));
      // Hides what the game hides: characters with a key become blanks, while punctuation and
      // letters without a key stay readable.
      std::replace_if(letters.begin(), letters.end(), hasKey, "_");
      // The first match is taken, so this relies on no two sayings sharing the same shape.
      if (joined(letters) != shape) continue;
      saying = upper(each);
      return;
    }
    FAIL() << "no saying looks like " << shape;
  }

  // Presses unused keys that are in the saying, or that are not; gives how many there were.
  int press(bool hits, int most = 37) {
    int pressed = 0;
    for (auto key = keys.begin(); key != keys.end() && pressed < most;) {
      // Skips the keys of the other sort; they stay in the map for a later call.
      if ((saying.find(key->first) != saying.npos) != hits) {
        ++key;
        continue;
      }
      player.tap(key->second);
      // Pressed keys are removed, so the next call goes on with unused ones, and erase gives the
      // iterator to continue from.
      key = keys.erase(key);
      ++pressed;
    }
    return pressed;
  }

  std::string shownLetters() {
    std::string letters;
    for (const ClipInfo& tile : player.all("tf_letter")) letters += *tile.text;
    return letters;
  }

  void expectLost(const std::string& shot) {
    // Longer than a whole round of 240 seconds, so it serves for a loss by time as well as by
    // lives.
    player.wait(300'000);
    player.shot(shot);
    EXPECT_EQ(player.text("tf_limit"), "KONEC HRY!");
    EXPECT_EQ(player.clip("keyb").state, 4);
    // The tiles show the whole saying, without its spaces, although it was not guessed.
    EXPECT_EQ(shownLetters(), joined(split(saying, ' ')));
    EXPECT_FALSE(player.sees("btnNext"));
  }

  Player player;
  std::string saying;
  std::map<std::string, Point> keys;
};

TEST_F(Game, EightRoundsToTheLeaderboard) {
  player.shot("g13-menu");
  player.tap("btnStart");
  int score = 0;
  std::set<std::string> played;
  for (int round = 1; round <= maxLevels; ++round) {
    EXPECT_EQ(player.text("tf_kolo"), std::to_string(round) + ". KOLO");
    EXPECT_FALSE(player.sees("btnMute"));
    awaitRound();
    // No saying may come twice in one game.
    EXPECT_TRUE(played.insert(saying).second);
    EXPECT_EQ(player.text("tf_round"), numbered("KOLO ", round) + numbered("/8 (+", 50 * round) + " BODŮ)");

    score += 2 * press(true, 12);
    // press returns how many keys it used, here 1, which is also the cost of the miss.
    score -= press(false, 1);
    player.wait(2000);
    // 240 seconds less 5 for the miss and 2 for the wait leave 233, the time bonus added below.
    EXPECT_EQ(player.text("tf_limit"), "03:53");
    if (round == 3) player.shot("g13-play");
    score += 2 * press(true) + 50 * round + 233;
    player.wait(5000);
    EXPECT_EQ(player.text("tf_limit"), "SUPER!");
    if (round == maxLevels) break;

    EXPECT_EQ(player.number("tf_score"), score);
    EXPECT_EQ(player.clip("keyb").state, 2);
    if (round == 3) player.shot("g13-round-won");
    player.tap("keyb.btnNext");
  }
  // One miss in each of the eight rounds leaves 2 of the 10 lives, worth 100 each.
  score += 2 * 100;
  player.shot("g13-game-won");
  EXPECT_EQ(player.clip("keyb").state, 3);
  EXPECT_FALSE(player.sees("btnNext"));
  player.tap("keyb.btnSubmit");
  player.shot("g13-over");
  EXPECT_EQ(player.sendScore(), score);
  EXPECT_EQ(player.lifetimeScore(), score);
  player.tap("btnRes");
  player.wait(0);
  player.shot("g13-results");
  EXPECT_EQ(player.readBoard(), score);
}

TEST_F(Game, LostByLivesThatCarryOver) {
  start();
  press(false, 4);
  EXPECT_EQ(player.clip("life").state, 2);
  player.wait(250);
  EXPECT_EQ(player.clip("life").state, 1);
  // The four misses came at a score of 0 and cost no points, only 20 of the 240 seconds.
  const int score = 2 * press(true) + 50 + 220;
  player.tap("keyb.btnNext");
  player.wait(300);
  player.shot("g13-pause");
  awaitRound();

  press(true, 9);
  press(false, 5);
  player.wait(1000);
  // Lives are not refilled between rounds: 10 - 4 - 5 = 1.
  EXPECT_EQ(player.number("tf_lives"), 1);
  EXPECT_EQ(player.clip("life").state, 2);
  // Empties the list of sounds, so that only those of the last miss are compared below.
  player.sounds();
  press(false, 1);
  expectLost("g13-out-of-lives");
  EXPECT_THAT(player.sounds(), ElementsAre("NoSound", "GameOverSound"));
  player.tap("keyb.btnSubmit");
  // The second round gave 9 * 2 points and took 6 for its misses; a lost round pays no bonus.
  EXPECT_EQ(player.sendScore(), score + 18 - 6);
}

TEST_F(Game, LostByTime) {
  start();
  press(true, 5);
  player.wait(239'000);
  EXPECT_EQ(player.text("tf_limit"), "00:01");
  player.sounds();
  expectLost("g13-out-of-time");
  EXPECT_THAT(player.sounds(), ElementsAre("GameOverSound"));
  player.tap("keyb.btnSubmit");
  EXPECT_EQ(player.sendScore(), 10);
}

TEST_F(Game, TheLastLetterDoubleTappedShowsTheRoundsResult) {
  start();
  // The saying's letter lowest on the keyboard, where DALŠÍ KOLO comes.
  auto last = keys.end();
  for (auto key = keys.begin(); key != keys.end(); ++key)
    if (saying.find(key->first) != saying.npos && (last == keys.end() || key->second.y > last->second.y))
      last = key;
  const Point spot = last->second;
  // Set aside, so that press leaves this letter for last.
  keys.erase(last);
  press(true);
  player.tap(spot);
  // The second tap falls where the button for the next round appears, and so soon after the first
  // it must not set that button off.
  player.wait(150);
  player.driver().down(spot);
  player.driver().up();
  player.wait(1000);
  EXPECT_EQ(player.text("tf_limit"), "SUPER!");
  EXPECT_TRUE(player.sees("keyb.btnNext"));
}

TEST_F(Game, EndKeepsAWonRoundAndTheNextGameIsANewOne) {
  start();
  const std::string first = saying;
  const int score = 2 * press(true) + 50 + 240;
  player.tap("btnEnd");
  EXPECT_EQ(player.sendScore(), score);

  start();
  EXPECT_NE(saying, first);
  EXPECT_EQ(player.number("tf_score"), 0);
  player.tap("btnMute");
  player.sounds();
  press(true, 1);
  EXPECT_THAT(player.sounds(), IsEmpty());
  // The silence is stored with the host and not with the game, so the next game finds it.
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);

  player.tap("btnEnd");
  player.sendScore();
  start();
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5) << "the next game remembers the silence";
  player.tap("btnMute");
  EXPECT_EQ(player.clip("btnMute").alpha, 1);
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
}

TEST_F(Game, PagesLeadBackToTheMenu) {
  EXPECT_EQ(player.record("g13", "quibbet")["nick"].text(), "GUEST");
  EXPECT_EQ(player.record("g13", "quibbet")["mute"].number(), 0);
  player.tap("btnHow");
  player.shot("g13-help");
  player.tap("btnClose");
  player.tap("g13.holder");
  player.shot("g13-browse");
  EXPECT_EQ(player.screen(), "browse");
  player.tap("btnExit");
  EXPECT_EQ(player.screen(), "menu");
}

// The shortest or the longest saying of the table.
struct Extreme {
  const char* name;
  bool longest;

  const std::string& saying() const {
    const auto shorter = [](const std::string& a, const std::string& b) {
      return letterCount(a) < letterCount(b);
    };
    const auto& table = sayings();
    return *(longest ? std::max_element(table.begin(), table.end(), shorter)
                     : std::min_element(table.begin(), table.end(), shorter));
  }
};

class Extremes : public Game, public testing::WithParamInterface<Extreme> {
 protected:
  // The seed is needed before the fixture exists, since the Player is made with it; seedThatDeals
  // is therefore static.
  Extremes() : Game({.seed = seedThatDeals(GetParam().saying())}) {}

  static std::uint64_t seedThatDeals(std::string_view saying) {
    for (std::uint64_t seed = 1; seed < 10'000; ++seed) {
      std::vector<std::string_view> order(sayings().begin(), sayings().end());
      // Repeats the shuffle that a game with this seed makes, so the saying in front is the one
      // dealt in the first round.
      Random(seed).randomSort(order);
      if (order.front() == saying) return seed;
    }
    throw std::runtime_error("no seed deals that saying first");
  }
};

// Deals each saying first in turn, and measures its tiles.
TEST(EverySaying, KeepsTheMargins) {
  std::map<std::string_view, std::uint64_t> seeds;
  // Runs until every saying has come first once, which needs a table without repeats: the map
  // could otherwise never reach the table's size.
  for (std::uint64_t seed = 1; seeds.size() < sayings().size(); ++seed) {
    std::vector<std::string_view> order(sayings().begin(), sayings().end());
    Random(seed).randomSort(order);
    // emplace keeps the first seed found for a saying.
    seeds.emplace(order.front(), seed);
  }
  for (const auto& [saying, seed] : seeds) {
    Player player({.seed = seed});
    player.open(13);
    player.tap("btnStart");
    player.wait(900);
    int tiles = 0;
    double nearest = stageArea.width;
    for (const ClipInfo& clip : player.app().clips()) {
      // Takes only the tiles' own backgrounds, which lie inside the holder.
      if (!clip.matches("bc") || clip.path.find(".holder.") == std::string::npos) continue;
      ++tiles;
      // The smaller of the margins at the left and the right edge, over all the tiles so far.
      nearest = std::min({nearest, clip.box.x, stageArea.width - clip.box.right()});
    }
    // Punctuation has tiles too; only spaces are left out.
    EXPECT_EQ(tiles, letterCount(saying) - std::ranges::count(saying, ' ')) << saying;
    EXPECT_GE(nearest, 16) << saying;
  }
}

TEST_P(Extremes, StayOnTheBoard) {
  start();
  ASSERT_EQ(saying, upper(GetParam().saying()));
  const Rect board = player.clip("game.bc").box;
  // The union equals the board only if the holder does not reach beyond it on any side.
  EXPECT_EQ(unite(board, player.clip("game.holder").box), board);
  press(true);
  player.wait(250);
  player.shot(std::string("g13-") + GetParam().name);
}

// The names serve both the test's own name and its picture.
INSTANTIATE_TEST_SUITE_P(Sayings, Extremes,
                         testing::Values(Extreme{"shortest", false}, Extreme{"longest", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace verbolina::g13
