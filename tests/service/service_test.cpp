#include "service/service.h"

#include <gmock/gmock.h>

#include <csignal>

#include "service/local_service.h"
#include "support/fetch.h"
#include "support/stub_server.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace testing;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

constexpr std::time_t hour = 3600;

Request submission(const std::string& nick, std::int64_t score, const std::string& board = "gameid=308") {
  return {"submitAir.php", encodeForm({{"nickname", nick}, {"score", std::to_string(score)}}) + "&" + board};
}

struct Leaderboard : Test {
  TempDir dir;
  std::time_t now = 1'700'000'000;
  Service service{dir.path(), [this] { return now; }};

  void submit(const std::string& nick, std::int64_t score, const std::string& board = "gameid=308") {
    EXPECT_EQ(service.answer(submission(nick, score, board)).value().status, 200);
  }

  std::vector<std::string> board(const std::string& query = "gameid=308&mod=0") {
    const Form reply = decodeForm(service.answer({"loadAir.php?" + query}).value().body);
    std::vector<std::string> rows;
    for (int i = 0; i < std::stoi(reply.at("cant")); ++i)
      rows.push_back(reply.at("nick" + std::to_string(i)) + " " + reply.at("score" + std::to_string(i)));
    return rows;
  }
};

TEST_F(Leaderboard, RanksEachPlayersBestWithTheEarlierFirstOnATie) {
  submit("adam", 9);
  submit("Žofie", 50);
  submit("eva", 50);
  submit("Adam", 50);
  submit("ŽOFIE", 50);
  submit("EVA", 10);
  submit("'; --&cant=9", 0);
  submit(" \u00A0.", 0);
  submit("řřřřřřřřřřřřřřřřřřř\xFF", INT64_MAX);
  EXPECT_THAT(board(), ElementsAre("řřřřřřřřřřřřřřřřřřř\uFFFD 9223372036854775807", "Žofie 50", "eva 50",
                                   "Adam 50", "'; --&cant=9 0", " \u00A0. 0"));
}

TEST_F(Leaderboard, KeepsBoardsApartAndShowsTheirTopHundred) {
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
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  now = 1'711'839'600 - 1;  // the last second before Sunday 31 March 2024, a day of 23 hours
  submit("SATURDAY", 90);
  now += 1;
  submit("EVA", 80);
  now += 23 * hour;
  submit("EVA", 30);
  EXPECT_THAT(board(), ElementsAre("SATURDAY 90", "EVA 80"));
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
      {submission("", 1), 400, "nickname"},
      {submission(std::string(21, 'A'), 1), 400, "nickname"},
      {submission(" ", 1), 400, "nickname"},
      {submission("\u00A0 \u3000\u200B\u202E", 1), 400, "nickname"},
      {submission("EVA\n", 1), 400, "nickname"},
      {submission("\tEVA", 1), 400, "nickname"},
      {submission("E\rVA", 1), 400, "nickname"},
      {submission(std::string("EVA\0", 4), 1), 400, "nickname"},
      {submission("EVA\u0085", 1), 400, "nickname"},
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
  EXPECT_EXIT((submit("EVA", 42), raise(SIGKILL)), KilledBySignal(SIGKILL), "");
  EXPECT_THAT(board(), ElementsAre("EVA 42"));
}

TEST_F(Leaderboard, DamageThatShowsInARequestSetsTheStoreAside) {
  Service(dir.path()).answer(submission("OLD", 1));
  std::string bytes = dir.read("scores.db");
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
  EXPECT_FALSE(exists(dir.path() / "data"));

  EXPECT_TRUE(fetch(network, submission("EVA", 42)));
  EXPECT_EQ(fetch(network, {"loadAir.php?gameid=308&mod=0&datum=1"}), "cant=1&nick0=EVA&score0=42");
}

TEST_F(InProcess, ADroppedTransferIsNotHeardButItsScoreCounts) {
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::string> heard;
  for (const std::string nick : {"A", "B"})
    transfers.push_back(network.send(submission(nick, 1), [&, nick](auto) {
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
  EXPECT_THAT(GetCapturedStderr(), MatchesRegex("[^\n]*scores.db[^\n]*\n"));
  remove(dir.path() / "data");
  EXPECT_TRUE(fetch(network, submission("EVA", 42)));
}

}  // namespace
}  // namespace verbolina
