/*
 * Sends requests through CurlNetwork to a stub HTTP server and checks both what the server saw and
 * what the handlers were given. The fixture holds one server and one network, whose image decoder
 * is swapped for one that keeps just the byte count, so picture tests need no real picture. A test
 * starts its transfers, holds on to the returned handles, and calls finishTransfers before it
 * looks at what the handlers stored.
 */
#include "platform/curl/curl_network.h"

#include <gmock/gmock.h>

#include "support/fetch.h"
#include "support/stub_server.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using testing::ElementsAre;
using Seen = StubServer::Seen;

struct Bytes : Image {
  explicit Bytes(std::size_t count) : count(count) {}
  std::size_t count;
};

struct Requests : testing::Test {
  StubServer server;
  CurlNetwork network{[](std::string_view bytes) { return std::make_shared<Bytes>(bytes.size()); }};

  // Gives the size of the body that was decoded, or nothing when the handler gets a null image.
  std::optional<std::size_t> pictureSize(const std::string& url) {
    std::optional<std::size_t> size;
    // The handle needs a name: an unnamed one would be dropped at once, and a dropped transfer is
    // no longer heard.
    const auto transfer = network.loadImage(url, [&](std::shared_ptr<const Image> image) {
      // The cast holds because the fixture's decoder makes nothing but Bytes.
      if (image) size = static_cast<const Bytes&>(*image).count;
    });
    finishTransfers(network);
    return size;
  }
};

// A redirect that turned the send into an empty GET would have the score counted as sent without it.
TEST_F(Requests, GetAndPostReachTheServerAlsoAfterItHasMoved) {
  server.answer("/load", {.body = "cant=0"});
  EXPECT_EQ(fetch(network, {server.url() + "load?gameid=1"}), "cant=0");
  EXPECT_THAT(server.requests(), ElementsAre(Seen{"GET", "/load?gameid=1"}));
  // A server per status keeps the request lists apart, so the two POSTs expected below belong to
  // this status alone.
  for (const int status : {301, 302, 303, 307, 308}) {
    StubServer moved;
    moved.answer("/old", {.status = status, .location = "/submit"});
    // 204 carries no body, so success reads as an empty string, while a failure would be no string
    // at all.
    moved.answer("/submit", {.status = 204});
    EXPECT_EQ(fetch(network, {moved.url() + "old", "score=7"}), "") << status;
    EXPECT_THAT(moved.requests(),
                ElementsAre(Seen{"POST", "/old", "score=7"}, Seen{"POST", "/submit", "score=7"}))
        << status;
  }
}

TEST_F(Requests, EveryBadReplyFailsAndTheNextRequestWorks) {
  const TempDir dir;
  dir.write("secret", "secret");
  const std::string file = "file://" + (dir.path() / "secret").string();
  const std::string longest(Network::maxReplyBytes, 'x');
  const std::pair<std::string, StubServer::Reply> replies[] = {
      {"error", {.status = 500, .body = "cant=0"}},
      {"missing", {.status = 404}},
      {"nowhere", {.status = 302}},
      {"cut", {.body = "cant=2&nick0=A", .cutOff = true}},
      {"long", {.body = longest + "x"}},
      {"loop", {.status = 302, .location = "/loop"}},
      {"file", {.status = 302, .location = file}},
  };
  std::vector<std::string> urls{StubServer::refusingUrl(),
                                file,
                                "",
                                "good",
                                server.url().substr(7) + "good",
                                "https" + server.url().substr(4) + "good"};
  for (const auto& [path, reply] : replies) {
    server.answer("/" + path, reply);
    urls.push_back(server.url() + path);
  }
  // Exactly at the limit and accepted; "long" above is one byte more and must fail.
  server.answer("/good", {.body = longest});
  for (const std::string& url : urls) {
    EXPECT_FALSE(fetch(network, {url})) << url;
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two bodies of the greatest
    // length.
    EXPECT_TRUE(fetch(network, {server.url() + "good"}) == longest) << url;
  }
}

TEST_F(Requests, ASilentServerHoldsUpNoOtherRequestAndIsGivenUp) {
  server.answer("/silent", {.silent = true});
  server.answer("/good", {.body = "good"});
  std::vector<std::optional<std::string>> replies;
  const auto note = [&](std::optional<std::string> body) { replies.push_back(body); };
  const auto first = network.send({server.url() + "silent"}, note);
  // Gets the silent request under way before the second is sent; the replies must still arrive
  // with "good" first.
  network.poll();
  const auto second = network.send({server.url() + "good"}, note);
  finishTransfers(network);
  EXPECT_THAT(replies, ElementsAre("good", std::nullopt));
}

TEST_F(Requests, AHandlerMayDropAnyTransferAndStartAnother) {
  server.answer("/next", {.body = "next"});
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::string> heard;
  // Both fail at once, so they finish in the same poll.
  for (int i = 0; i < 2; ++i)
    transfers.push_back(network.send({"bad"}, [&, word = std::string(40, 'x')](auto) {
      // Destroys the very transfer whose handler is running, and the other one too, so a single
      // word is heard. The 40 characters are too long for the usual in-place string storage: had
      // the captures died with the transfer, the next line would read freed memory.
      transfers.clear();
      heard.push_back(word);
      transfers.push_back(network.send({server.url() + "next"}, [&](auto body) { heard.push_back(*body); }));
    }));
  finishTransfers(network);
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'x'), "next"));
}

TEST_F(Requests, PicturesHaveTheirOwnLimit) {
  server.answer("/largest", {.body = std::string(Network::maxImageBytes, 'x')});
  server.answer("/over", {.body = std::string(Network::maxImageBytes + 1, 'x')});
  EXPECT_EQ(pictureSize(server.url() + "largest"), Network::maxImageBytes);
  EXPECT_EQ(pictureSize(server.url() + "over"), std::nullopt);
}

}  // namespace
}  // namespace verbolina
