/*
 * Checks the score service without HTTP: what it stores, how it ranks and which input it refuses.
 * The Leaderboard tests hand requests straight to a Service on a temporary folder and read the
 * board back through the same interface, moving time by assigning to a variable that the service's
 * clock reads. Some write rows or raw bytes to the database file directly, to stand for older or
 * damaged stores. The InProcess tests put LocalService in front, which answers bare paths itself
 * and passes full addresses on to a real network.
 */
#include "service/service.h"

#include <gmock/gmock.h>

#include <csignal>

#include "service/local_service.h"
#include "service/nickname.h"
#include "service/scores.h"
#include "support/fetch.h"
#include "support/stub_server.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace testing;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

constexpr std::time_t hour = 3600;

// Name and score are encoded, but board is appended as it stands, so a test can pass a malformed
// field such as gameMode=x.
Request submission(const std::string& nick, std::int64_t score, const std::string& board = "gameid=308") {
  return {"submitAir.php", encodeForm({{"nickname", nick}, {"score", std::to_string(score)}}) + "&" + board};
}

// The clock captures this and reads now at each call, so a test changes the time by assigning to
// it. The folder is declared before the service that is built on it.
struct Leaderboard : Test {
  TempDir dir;
  std::time_t now = 1'700'000'000;
  Service service{dir.path(), [this] { return now; }};

  void submit(const std::string& nick, std::int64_t score, const std::string& board = "gameid=308") {
    EXPECT_EQ(service.answer(submission(nick, score, board)).value().status, 200);
  }

  // Turns cant=1&nick0=EVA&score0=42 into the single row "EVA 42". A row that cant promises but
  // the reply lacks makes at() throw.
  std::vector<std::string> board(const std::string& query = "gameid=308&mod=0") {
    const Form reply = decodeForm(service.answer({"loadAir.php?" + query}).value().body);
    std::vector<std::string> rows;
    for (int i = 0; i < std::stoi(reply.at("cant")); ++i)
      rows.push_back(reply.at("nick" + std::to_string(i)) + " " + reply.at("score" + std::to_string(i)));
    return rows;
  }
};

// Upper and lower case make one player, shown as written when the best score came: "Adam" with 50
// replaces "adam" with 9, but "ŽOFIE", only equal, does not replace "Žofie". The time stands still
// here, so the order of equal scores cannot come from the clock.
TEST_F(Leaderboard, RanksEachPlayersBestWithTheEarlierFirstOnATie) {
  submit("adam", 9);
  submit("Žofie", 50);
  submit("eva", 50);
  submit("Adam", 50);
  submit("ŽOFIE", 50);
  submit("EVA", 10);
  submit("'; --&cant=9", 0);
  submit("ŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘ", 0);
  EXPECT_THAT(board(),
              ElementsAre("Žofie 50", "eva 50", "Adam 50", "'; --&cant=9 0", "ŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘŘ 0"));
}

TEST_F(Leaderboard, ANameThatShowsAlikeIsOnePlayer) {
  const std::pair<std::string, std::string> alike[] = {
      {"EVA", "EVA"},
      {"  EVA", "EVA"},
      {"EVA\u00A0", "EVA"},
      {"\u2003EVA\u200B\u3000", "EVA"},
      {"JAN \u00A0\u2009NOVÁK", "JAN NOVÁK"},
      {"JAN NOVA\u0301K", "JAN NOVÁK"},
      {"JAN\u202FNOV\u00C1K\u00AD", "JAN NOVÁK"},
      {"  " + std::string(20, 'A') + " \u00A0", std::string(20, 'A')},
      {"\u3164Ř\u3164", "Ř"},
      {"\u2800OK\u2800", "OK"},
      {"ALEX", "ALEX"},
      {"AL\uFFF9EX", "ALEX"},
      {"AL\uFFFAEX", "ALEX"},
      {"AL\uFFFBEX", "ALEX"},
  };
  // The index is the score, so the last spelling in each group has the best one: EVA's four end at
  // index 3, ALEX's at 13. A spelling taken for another player would add a row to the board.
  for (std::size_t i = 0; i < std::size(alike); ++i) {
    now += 60;
    submit(alike[i].first, static_cast<std::int64_t>(i));
  }
  EXPECT_THAT(board(),
              ElementsAre("ALEX 13", "OK 9", "Ř 8", std::string(20, 'A') + " 7", "JAN NOVÁK 6", "EVA 3"));
}

// Kept as it shows, or refused for the reason given.
TEST(Nickname, IsKeptAsTheAppShowsItOrRefused) {
  const std::string acutes = "\u0301\u0301\u0301";
  const std::pair<std::string, std::string> kept[] = {
      {"Žofie Dvořáková", "Žofie Dvořáková"},
      {"Łukasz Ørsted", "Łukasz Ørsted"},
      {"JAN NOVA\u0301K", "JAN NOVÁK"},
      {"ÿ \u2190 5\u20AC", "ÿ ← 5€"},
      // Every format character draws nothing, whether or not Unicode marks it as ignorable.
      {"Al\uFFF9ex", "Alex"},
      {"Al\uFFFAex\uFFFB", "Alex"},
      {"\u0600EVA\u200D", "EVA"},
  };
  for (const auto& [sent, name] : kept) EXPECT_EQ(keptNickname(sent, 20), name) << sent;

  const std::pair<std::string, std::string> refused[] = {
      // Names that grow when they are composed, alone and among letters.
      {"\u0958\u0958", "show"},
      {"\U0001D160", "show"},
      {"\uFB2C", "show"},
      {"\u0F73", "show"},
      {"\u2ADC", "show"},
      {"\u0344", "show"},
      {"\u0390", "show"},
      {"EVA\u0958\u0958", "show"},
      {"A\u0344B\U0001D160C", "show"},
      // What the app's fonts lack, the letters of other scripts and U+0149 of Inter's own Latin among them.
      {"王小明", "show"},
      {"דנה", "show"},
      {"EVA😀", "show"},
      {"Иван", "show"},
      {"\u0149", "show"},
      // A letter may carry two marks, counted apart also where they compose.
      {"A\u0301\u0301", "show"},
      {"A" + acutes, "marks"},
      {"\u00C1\u0301\u0301", "marks"},
      {"E" + acutes + acutes + acutes + acutes + acutes + acutes + "\u0301", "marks"},
      {"EVA \u0301\u0301\u0301", "marks"},
  };
  for (const auto& [sent, reason] : refused)
    EXPECT_THAT([&] { keptNickname(sent, 20); }, ThrowsMessage<std::invalid_argument>(HasSubstr(reason)))
        << sent;
}

TEST_F(Leaderboard, TakesAndShowsScoresUpToABoundThatNoGameReaches) {
  Database store(dir.path() / "scores.db");
  scores::createTables(store);
  // Written straight to the store, past the checks that answer() makes. The row lies above the
  // bound of 9,999,999,999, so the board below leaves it out.
  scores::add(store, {308, 0}, scores::allTime, {"OLD", 123'456'789'012});
  submit("EVA", 9'999'999'999);
  EXPECT_EQ(service.answer(submission("JAN", 10'000'000'000)).value().status, 400);
  EXPECT_THAT(board(), ElementsAre("EVA 9999999999"));
}

// What an older server stored is shown as it was.
TEST_F(Leaderboard, RowsStoredBeforeStayReadable) {
  Database store(dir.path() / "scores.db");
  scores::createTables(store);
  // Names that a submission would now change or refuse. The stored "  EVA" is not merged with the
  // new "EVA"; both have a row.
  for (const std::string nick : {"  EVA", "\u2800\u2800", "\uE000", "王小明"})
    scores::add(store, {308, 0}, scores::allTime, {nick, 5});
  submit("EVA", 1);
  EXPECT_THAT(board(), ElementsAre("  EVA 5", "\u2800\u2800 5", "\uE000 5", "王小明 5", "EVA 1"));
}

TEST_F(Leaderboard, KeepsBoardsApartAndShowsTheirTopHundred) {
  // gameMode in a submission is what mod selects when loading. Of the scores 1 to 120 the top
  // hundred are 120 down to 21.
  for (int i = 1; i <= 120; ++i) submit("P" + std::to_string(i), i, "gameid=294&gameMode=100000");
  submit("P1", 7, "gameid=294");
  const auto rows = board("gameid=294&mod=100000");
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front(), "P120 120");
  EXPECT_EQ(rows.back(), "P21 21");
  EXPECT_THAT(board("gameid=294&mod=0"), ElementsAre("P1 7"));
  EXPECT_THAT(board("gameid=308&mod=100000"), IsEmpty());
}

TEST_F(Leaderboard, DaysTurnAtLocalMidnightAlsoWhenTheClocksChange) {
  // The zone is one hour ahead of UTC and moves its clocks on the last Sundays of March and
  // October. tzset makes the C library take up the new value.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  now = 1'711'839'600 - 1;  // the last second before Sunday 31 March 2024, a day of 23 hours
  submit("SATURDAY", 90);
  now += 1;
  submit("EVA", 80);
  // 23 hours after Sunday's midnight is Monday's midnight, as the clocks skipped an hour. Going
  // back a fixed 24 hours would reach into Saturday.
  now += 23 * hour;
  submit("EVA", 30);
  EXPECT_THAT(board(), ElementsAre("SATURDAY 90", "EVA 80"));
  // datum=1 is today and datum=2 yesterday, each with its own best scores: EVA's 30 counts for
  // today although her 80 stands on the board of all time.
  EXPECT_THAT(board("gameid=308&mod=0&datum=1"), ElementsAre("EVA 30"));
  EXPECT_THAT(board("gameid=308&mod=0&datum=2"), ElementsAre("EVA 80"));
}

TEST_F(Leaderboard, RefusesBadInputWithOneLineAndStoresNothing) {
  const auto post = [](const std::string& form) { return Request{"submitAir.php", form}; };
  const std::tuple<Request, int, std::string> cases[] = {
      {post("score=1&gameid=308"), 400, "nickname"},
      {post("nickname=A&gameid=308"), 400, "score"},
      {post("nickname=A&score=1"), 400, "gameid"},
      {post("nickname=A&score=&gameid=308"), 400, "score"},
      {post("nickname=A&score=1.5&gameid=308"), 400, "score"},
      {post("nickname=A&score=9223372036854775808&gameid=308"), 400, "score"},
      {submission("A", -1), 400, "score"},
      {submission("A", 10'000'000'000), 400, "score"},
      {submission("", 1), 400, "nickname"},
      {submission(std::string(21, 'A'), 1), 400, "nickname"},
      {submission(" ", 1), 400, "nickname"},
      {submission("\u00A0 \u3000\u200B\u202E", 1), 400, "nickname"},
      {submission("EVA\n", 1), 400, "nickname"},
      {submission("\tEVA", 1), 400, "nickname"},
      {submission("E\rVA", 1), 400, "nickname"},
      {submission(std::string("EVA\0", 4), 1), 400, "nickname"},
      {submission("EVA\u0085", 1), 400, "nickname"},
      {submission("\u2800\u2800", 1), 400, "nickname"},
      {submission("\u0301", 1), 400, "nickname"},
      {submission(" \u0301\u0308 ", 1), 400, "nickname"},
      {submission("\uE000", 1), 400, "nickname"},
      {submission("EVA\uE000", 1), 400, "nickname"},
      {submission("\xFF\xFE", 1), 400, "nickname"},
      {submission("EVA\xC3", 1), 400, "nickname"},
      {submission("\xED\xA0\x80", 1), 400, "nickname"},
      {submission("EVA\u2028", 1), 400, "nickname"},
      {submission("EVA\U000E0080", 1), 400, "nickname"},
      {submission("\u3164\u115F", 1), 400, "nickname"},
      {submission(std::string(20, 'A') + "\u0335", 1), 400, "nickname"},
      {submission("A", 1, "gameid=308&gameMode=x"), 400, "gameMode"},
      {submission("A", 1, "gameid=308&x=" + std::string(Service::maxFormBytes, 'x')), 413, "large"},
      {{"submitAir.php?nickname=A&score=1&gameid=308"}, 400, "POST"},
      {{"loadAir.php"}, 400, "gameid"},
      {{"loadAir.php?gameid=308&mod=0+OR+1"}, 400, "mod"},
      {{"loadAir.php?gameid=308&mod=0&datum=3"}, 400, "datum"},
  };
  for (const auto& [request, status, word] : cases) {
    const Service::Reply reply = service.answer(request).value();
    EXPECT_EQ(reply.status, status) << reply.body;
    EXPECT_THAT(reply.body, MatchesRegex("[^\n]*" + word + "[^\n]*\n"));
  }
  EXPECT_THAT(board(), IsEmpty());
}

TEST_F(Leaderboard, AnAcknowledgedScoreSurvivesAKill) {
  // EXPECT_EXIT runs the statement in a child process, which submits and then kills itself, so no
  // destructor gets to save anything. The parent then reads the score from the shared folder.
  EXPECT_EXIT((submit("EVA", 42), raise(SIGKILL)), KilledBySignal(SIGKILL), "");
  EXPECT_THAT(board(), ElementsAre("EVA 42"));
}

TEST_F(Leaderboard, DamageThatShowsInARequestSetsTheStoreAside) {
  Service(dir.path()).answer(submission("OLD", 1));
  std::string bytes = dir.read("scores.db");
  // The first 4096 bytes stay as they were, so the damage begins only further into the file. The
  // submission that meets it must still succeed, on a fresh store without OLD.
  std::fill(bytes.begin() + 4096, bytes.end(), '\xFF');
  dir.write("scores.db", bytes);
  CaptureStderr();
  submit("EVA", 42);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("set aside"));
  EXPECT_THAT(board(), ElementsAre("EVA 42"));
  EXPECT_EQ(dir.read("scores.db.damaged"), bytes);
}

struct InProcess : Test {
  TempDir dir;
  CurlNetwork outside{nullptr};
  LocalService network{dir.path() / "data", outside};
};

TEST_F(InProcess, AnswersBarePathsAndPassesAddressesOn) {
  StubServer server;
  server.answer("/loadAir.php", {.body = "outside"});
  EXPECT_EQ(fetch(network, {server.url() + "loadAir.php?gameid=308"}), "outside");
  EXPECT_EQ(fetch(network, {"promo/loadAndroidIcon.php?num0.5"}), "image=&link=");
  EXPECT_EQ(fetch(network, {"promo/loadAndroidMore.php?c=1.5&typ=android"}), "cant=0");
  EXPECT_EQ(fetch(network, {"promo/loadScoresIOS.php?c=1.5"}), "cant=0");
  EXPECT_FALSE(fetch(network, {"other.php"}));
  EXPECT_FALSE(fetch(network, submission("", 1)));
  // The promo answers, the unknown path and the refused submission must not have created the data
  // directory.
  EXPECT_FALSE(exists(dir.path() / "data"));

  EXPECT_TRUE(fetch(network, submission("EVA", 42)));
  EXPECT_EQ(fetch(network, {"loadAir.php?gameid=308&mod=0&datum=1"}), "cant=1&nick0=EVA&score0=42");
}

TEST_F(InProcess, ADroppedTransferIsNotHeardButItsScoreCounts) {
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::string> heard;
  for (const std::string nick : {"A", "B"})
    transfers.push_back(network.send(submission(nick, 1), [&, nick](auto) {
      // Drops both transfers, among them the one whose callback is running, which must still
      // finish its work. B is never heard, yet cant=2 below shows that its score was stored.
      transfers.clear();
      heard.push_back(nick);
      transfers.push_back(
          network.send({"loadAir.php?gameid=308"}, [&](auto body) { heard.push_back(*body); }));
    }));
  network.poll();
  EXPECT_THAT(heard, ElementsAre("A"));
  finishTransfers(network);
  EXPECT_THAT(heard, ElementsAre("A", StartsWith("cant=2")));
}

TEST_F(InProcess, AScoreThatCannotBeStoredFailsUntilItCan) {
  dir.write("data", "a file in the directory's place");
  CaptureStderr();
  EXPECT_FALSE(fetch(network, submission("EVA", 42)));
  EXPECT_FALSE(fetch(network, {"loadAir.php?gameid=308"}));
  // Two requests failed, but the pattern covers the whole output and allows one line only, so the
  // failure is reported once. Once the file is gone, the same network object works again.
  EXPECT_THAT(GetCapturedStderr(), MatchesRegex("[^\n]*scores.db[^\n]*\n"));
  remove(dir.path() / "data");
  EXPECT_TRUE(fetch(network, submission("EVA", 42)));
}

}  // namespace
}  // namespace verbolina
