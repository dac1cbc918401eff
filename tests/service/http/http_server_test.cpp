/*
 * Runs the scoreboard's HTTP front end over real loopback connections, from single requests up to
 * the whole server program. Many of the tests start an HttpServer on a temporary folder, where
 * scores and web files lie apart, and talk to it through httplib or, where exact bytes and timing
 * matter, through raw connections. Refused sends are followed by a look at the board, which must
 * be unchanged. The last tests run the program as a child process, read the address it prints and
 * end it with signals.
 */
#include "service/http/http_server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "support/loopback_client.h"
#include "support/temp_dir.h"

namespace verbolina {
namespace {

using namespace testing;
using namespace client;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

const auto oneLine = MatchesRegex("[^\n]+\n");

// Cuts the URL at its last slash, since httplib wants only scheme, host and port. The URL must
// therefore end in a slash after the port; without one the cut would fall inside the scheme's own
// slashes.
httplib::Client clientOf(const std::string& url) {
  httplib::Client client(url.substr(0, url.rfind('/')));
  // Paths go out as the tests write them, so that escapes such as %2e and %00 reach the server
  // unaltered.
  client.set_url_encode(false);
  return client;
}

httplib::Response checked(const httplib::Result& result) {
  if (!result) throw std::runtime_error("no reply: " + to_string(result.error()));
  return *result;
}

httplib::Response submit(const std::string& url, const std::string& form) {
  return checked(clientOf(url).Post("/submitAir.php", form, formType));
}

// The order of the members matters: the server needs the folder and the client needs the server's
// URL, and on the way out the folder goes last.
struct Http : Test {
  TempDir dir;
  HttpServer server{{dir.path() / "data", dir.path() / "web"}};
  httplib::Client client = clientOf(server.url());

  httplib::Response get(const std::string& path, const httplib::Headers& headers = {}) {
    return checked(client.Get(path, headers));
  }
};

TEST_F(Http, KeepsEveryScoreOfManyPlayersAtOnce) {
  std::vector<std::future<std::string>> replies;
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    // launch::async gives each send a thread of its own, so the forty can overlap. All replies are
    // collected before the board is read, as a send without a reply may not be stored yet.
    replies.push_back(std::async(std::launch::async, ask, "127.0.1." + n, server.url(),
                                 postRequest("gameid=308&nickname=%C5%BD" + n + "&score=" + n)));
  }
  for (auto& reply : replies) EXPECT_THAT(reply.get(), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(get(boardPath).body, StartsWith("cant=40&nick0=%C5%BD40&score0=40&nick1="));
  EXPECT_EQ(get(boardPath).get_header_value("Cache-Control"), "no-store");
  EXPECT_EQ(get("/promo/loadScoresIOS.php?c=1.5").body, "cant=0");
}

TEST_F(Http, RefusesBadRequestsWithOneLineAndStoresNothing) {
  const std::string good = "nickname=EVA&gameid=308&score=1", huge = good + "&x=" + std::string(3 << 20, 'x');
  // With no length given, httplib sends the body in chunks. No Content-Length announces the size,
  // so the server can find it too large only by counting what arrives.
  const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
    sink.write(huge.data(), huge.size());
    sink.done();
    return true;
  };
  const std::pair<httplib::Response, int> cases[] = {
      {submit(server.url(), good + "x"), 400},
      {submit(server.url(), ""), 400},
      {submit(server.url(), huge), 413},
      {checked(client.Post("/submitAir.php", inChunks, formType)), 413},
      {checked(client.Post("/submitAir.php", good, "multipart/form-data; boundary=x")), 415},
      {checked(client.Put("/submitAir.php", good, formType)), 404},
      {get("/submitAir.php?" + good), 400},
      {get("/loadAir.php?gameid=x"), 400},
      {get("/"), 404},
  };
  for (const auto& [reply, status] : cases) {
    EXPECT_EQ(reply.status, status) << reply.body;
    EXPECT_THAT(reply.body, oneLine);
  }
  // The declared length is two bytes more than the form, and returning false drops the connection
  // before they are sent. What did arrive reads as a complete, valid form, yet the board must stay
  // empty.
  const auto breakOff = [&](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(good.data(), good.size());
    return false;
  };
  EXPECT_FALSE(client.Post("/submitAir.php", good.size() + 2, breakOff, formType));
  EXPECT_EQ(get(boardPath).body, "cant=0");
}

TEST_F(Http, ServesFilesWithTheirTypesCompressedWhereThatHelps) {
  const std::string text(50'000, 'a');
  std::string noise(50'000, '\0');
  // The generator starts from its default seed, so the noise is the same in every run. Unlike the
  // run of one letter above, it gains nothing from gzip.
  std::ranges::generate(noise, std::minstd_rand());
  // Each row holds name, content, expected type and expected encoding. An empty encoding means
  // that the header is absent, because get_header_value then returns an empty string.
  const std::tuple<std::string, std::string, std::string, std::string> files[] = {
      {"index.html", text, "text/html; charset=utf-8", "gzip"},
      {"app.wasm", text, "application/wasm", "gzip"},
      {"assets/words.dawg", text, "application/octet-stream", "gzip"},
      {"assets/text.woff2", noise, "font/woff2", ""},
      {"app.webmanifest", "", "application/manifest+json", ""},
  };
  for (const auto& [name, bytes, type, encoding] : files) {
    SCOPED_TRACE(name);
    dir.write("web/" + name, bytes);
    const auto reply = get("/" + name + "?v=1", {{"Accept-Encoding", "gzip, br"}});
    EXPECT_TRUE(reply.body == bytes);
    EXPECT_EQ(reply.get_header_value("Content-Type"), type);
    EXPECT_EQ(reply.get_header_value("Content-Encoding"), encoding);
  }
  // The bare folder answers with index.html. The Range has no effect here: all 50,000 bytes must
  // come, not just the last 10,000.
  const auto plain = get("/", {{"Accept-Encoding", "identity"}, {"Range", "bytes=40000-900000"}});
  EXPECT_TRUE(plain.body == text);
  EXPECT_FALSE(plain.has_header("Content-Encoding"));
}

TEST_F(Http, ABrowserKeepsItsCopyOnlyUntilTheAppIsRebuilt) {
  dir.write("web/app.js", "old");
  const auto first = get("/app.js");
  const httplib::Headers cached{{"If-None-Match", first.get_header_value("ETag")}};
  EXPECT_EQ(first.get_header_value("Cache-Control"), "no-cache");
  EXPECT_EQ(get("/app.js", cached).status, 304);

  const auto written = last_write_time(dir.path() / "web/app.js");
  dir.write("web/app.js", "new");
  // The new text is as long as the old and dated only 10 ms later, so a tag made from the size and
  // whole seconds could miss the change.
  last_write_time(dir.path() / "web/app.js", written + std::chrono::milliseconds(10));
  EXPECT_EQ(get("/app.js", cached).body, "new");
}

TEST_F(Http, ServesNothingOutsideItsFolder) {
  for (const char* name : {"secret", "web-private/secret", "web/assets/open"}) dir.write(name, "content");
  create_symlink(dir.path() / "secret", dir.path() / "web/link");
  create_directory_symlink(dir.path(), dir.path() / "web/up");
  // Escaped dots and slashes show only after decoding, so the decoded path is what counts. A %00
  // would end a C string early, web-private shares its first letters with web, and the links lie
  // inside the folder but point out of it.
  const std::string paths[] = {
      "/../secret",
      "/%2e%2e/secret",
      "/..%2fsecret",
      "/assets/../../secret",
      "/../data/scores.db",
      "/../web-private/secret",
      "/link",
      "/up/secret",
      "/assets",
      "/assets/open%00.html",
      "../secret",
      "/" + (dir.path() / "secret").string(),
      "/" + std::string(7000, 'a'),
  };
  for (const std::string& path : paths) EXPECT_EQ(get(path).status, 404) << path;
  EXPECT_EQ(get("/assets/open").body, "content");
}

TEST(HttpLimits, ARequestThatDoesNotArriveWholeInTimeIsCutOff) {
  using namespace std::chrono;
  const TempDir dir;
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {.requestTime = 500ms}}};
  // Three ways to hold a connection: idle sends nothing, slow sends one byte at a time, and kept
  // sends a whole request and then stays.
  Connection idle("127.0.0.3", server.url()), slow("127.0.0.3", server.url()),
      kept("127.0.0.3", server.url());
  kept.send("GET " + boardPath + " HTTP/1.1\r\nHost: x\r\n\r\n");
  const std::string dripped = postRequest("nickname=EVA&score=1&gameid=308");
  // closedWithin doubles as the pause between bytes. The form alone has 31 bytes, over three
  // seconds at this pace against a limit of 500 ms, so bytes that keep coming must not extend the
  // deadline.
  for (const char byte : dripped) {
    slow.send({&byte, 1});
    if (slow.closedWithin(100ms)) break;
  }
  // Answered in time, and then held to the deadline of its next request.
  EXPECT_THAT(kept.reply(), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("cant=0")));
  EXPECT_TRUE(slow.closedWithin(0ms));
  EXPECT_TRUE(idle.closedWithin(0ms));
  EXPECT_THAT(ask("127.0.0.3", server.url(), boardRequest), EndsWith("\r\n\r\ncant=0"));
}

// The server's sockets whose client has closed its end, as the system lists them.
int closeWaiting(const std::string& url) {
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  std::ifstream table("/proc/net/tcp");
  int count = 0;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    // The table's heading has no colon in this column and must be skipped before stoi, which would
    // throw on its words. Ports are listed in hexadecimal: 8080 appears as 1F90.
    const std::size_t colon = local.find(':');
    count += colon != std::string::npos && state == "08" &&
             std::stoi(local.substr(colon + 1), nullptr, 16) == port;
  }
  return count;
}

TEST(HttpLimits, AClientThatHangsUpHalfwayIsLetGoAtOnce) {
  using namespace std::chrono;
  const TempDir dir;
  // Only the clients' going can close these while the test waits.
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {.requestTime = 10min}}};
  const std::string whole = postRequest("nickname=EVA&score=1&gameid=308");
  // Client i sends 1 + i * (size - 2) / 49 bytes: one byte for i = 0, all but the last for i = 49,
  // so the hang-ups are spread over the whole request. Each Connection is a temporary that ends
  // with its statement.
  for (std::size_t i = 0; i < 50; ++i)
    Connection("127.0.5." + std::to_string(1 + i), server.url())
        .send(whole.substr(0, 1 + i * (whole.size() - 2) / 49));
  // A request sent whole is answered, though its client sends nothing after.
  Connection finished("127.0.5.99", server.url());
  finished.send(whole);
  finished.finish();
  EXPECT_THAT(finished.reply(), StartsWith("HTTP/1.1 200"));
  // Polls every 20 ms for at most a minute, far less than the ten minutes after which the deadline
  // itself could close these connections.
  for (const auto start = steady_clock::now();
       closeWaiting(server.url()) > 0 && steady_clock::now() - start < 60s;)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(closeWaiting(server.url()), 0);
}

TEST(HttpFaults, ARequestThatCannotBeHandledFailsAloneAndTheServerServesOn) {
  const TempDir dir;
  std::atomic<bool> failing = true;
  const auto clock = [&failing] {
    if (failing) throw std::runtime_error("the clock\nhas stopped");
    return std::time(nullptr);
  };
  const HttpServer server{{dir.path(), dir.path() / "web", {}, {}, {}, clock}};
  const std::string send = postRequest("nickname=EVA&score=1&gameid=308");
  CaptureStderr();
  EXPECT_THAT(
      ask("127.0.0.2", server.url(), send),
      AllOf(StartsWith("HTTP/1.1 500"), EndsWith("\r\n\r\nthe server could not answer this request\n")));
  // The line break in the exception's text comes out as a space, so one failure stays one line in
  // the log. The client gets a fixed sentence without the cause.
  EXPECT_EQ(GetCapturedStderr(), "Cannot answer a request: the clock has stopped\n");
  failing = false;
  EXPECT_THAT(ask("127.0.0.2", server.url(), send), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("ok=1")));
}

// A value of a field as a hand-made client may send it, percent-encoded whole.
std::string randomValue(std::mt19937& random) {
  // Characters that grow when they are composed.
  const char32_t growing[] = {0x0958, 0x1D160, 0xFB2C, 0x0F73, 0x2ADC, 0x0344, 0x0390, 0xFFF9, 0x0301};
  const auto utf8 = [](char32_t c) {
    std::string bytes;
    if (c < 0x80) return bytes += static_cast<char>(c);
    const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    bytes += static_cast<char>((0xF00 >> tail) | (c >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    return bytes;
  };
  std::string value;
  const std::size_t length = random() % 30;
  switch (random() % 5) {
    case 0:
      while (value.size() < length) value += static_cast<char>(random());
      break;
    case 1:
      while (value.size() < length) value += utf8(random() % 0x110000);
      break;
    case 2:
      while (value.size() < length)
        value += random() % 2 ? utf8(growing[random() % std::size(growing)]) : "E";
      break;
    case 3:
      value = std::to_string(static_cast<std::int64_t>((std::uint64_t{random()} << 32) | random()));
      break;
    default: value = std::to_string(random() % 400); break;
  }
  // Escaping each byte keeps a random & or = from splitting the form. The bytes are read as
  // unsigned because a negative char would print more than two digits, and escaped holds just
  // three characters and the terminator.
  std::string encoded;
  for (const unsigned char byte : value) {
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    encoded += escaped;
  }
  return encoded;
}

TEST(HttpFaults, RandomBytesAndCharactersInEveryFieldAreAnsweredAndAPlainSendIsTakenAfter) {
  const TempDir dir;
  const HttpServer server{{dir.path(), dir.path() / "web"}};
  std::mt19937 random(27);
  const auto form = [&](std::initializer_list<const char*> names) {
    std::string fields;
    for (const char* name : names)
      if (random() % 8) fields += std::string(fields.empty() ? "" : "&") + name + "=" + randomValue(random);
    return fields;
  };
  std::map<std::string, int> statuses;
  for (int i = 0; i < 300; ++i) {
    const std::string request = i % 2 ? postRequest(form({"nickname", "score", "gameid", "gameMode"}))
                                      : "GET /loadAir.php?" + form({"gameid", "mod", "datum"}) +
                                            " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    const std::string reply = ask("127.0.0.2", server.url(), request);
    // A connection closed without a reply would be counted under an empty key and so fail the
    // check below.
    ++statuses[reply.substr(0, reply.find("\r\n"))];
  }
  // A map is ordered by its keys, so 200 comes before 400, and ElementsAre leaves no room for a
  // third kind such as a 500.
  EXPECT_THAT(statuses, ElementsAre(Pair("HTTP/1.1 200 OK", Gt(0)), Pair("HTTP/1.1 400 Bad Request", Gt(0))));
  EXPECT_THAT(ask("127.0.0.2", server.url(), postRequest("nickname=EVA&score=9999&gameid=308")),
              EndsWith("ok=1"));
  EXPECT_THAT(ask("127.0.0.2", server.url(), boardRequest), HasSubstr("nick0=EVA&score0=9999"));
}

TEST(ListenAddress, IsAHostAndAPort) {
  for (const char* text : {"0.0.0.0:8080", "localhost:0", "[::1]:65535"})
    EXPECT_EQ(ListenAddress::parse(text).value().text(), text);
  EXPECT_EQ(ListenAddress::parse("[::1]:80").value().host, "::1");
  for (const char* text : {"8080", ":8080", "host:", "host:-1", "host:65536", "host:80x"})
    EXPECT_FALSE(ListenAddress::parse(text)) << text;
}

// The real program, with stdout and stderr in one pipe.
class Program {
 public:
  Program(const std::string& address, const std::filesystem::path& data, const std::string& more = "") {
    // The shell prints its process id, and exec then puts the server into that same process, so a
    // signal to pid reaches the server. Address and folder are quoted for the shell; more is not,
    // so it can hold several arguments.
    const std::string command = "echo $$; exec '" SERVER_PROGRAM "' --listen '" + address + "' --data '" +
                                data.string() + "' " + more + " 2>&1";
    output = popen(command.c_str(), "r");
    pid = std::stoi(line());
  }

  ~Program() {
    if (output) end(SIGKILL);
  }

  std::string line() {
    char text[512] = "";
    return fgets(text, sizeof text, output) ? text : "";
  }

  std::string url() {
    // The line end stays in the result; clientOf and the restart below cut at the last slash and
    // so drop it. If the line has no address, substr throws and the test fails.
    const std::string said = line();
    return said.substr(said.find("http://"));
  }

  // Waits for the end; 0 for a clean one.
  int status() { return pclose(std::exchange(output, nullptr)); }

  int end(int signal) {
    kill(pid, signal);
    return status();
  }

 private:
  FILE* output;
  pid_t pid;
};

TEST(ServerProgram, KeepsAnAcknowledgedScoreThroughAKillAndRestartsOnItsPort) {
  const TempDir dir;
  Program first("127.0.0.1:0", dir.path());
  const std::string url = first.url();
  EXPECT_EQ(submit(url, "nickname=EVA&score=42&gameid=308").status, 200);
  first.end(SIGKILL);

  Program second(url.substr(7, url.rfind('/') - 7), dir.path());
  EXPECT_EQ(second.url(), url);
  EXPECT_EQ(checked(clientOf(url).Get(boardPath)).body, "cant=1&nick0=EVA&score0=42");
  EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST_F(Http, TheProgramSaysWhyItCannotStart) {
  dir.write("file", "");
  const std::string taken = server.url().substr(7, server.url().size() - 8);
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {taken, "other", "", "Cannot listen on " + taken + ": Address already in use"},
      {"127.0.0.1:0", "file/data", "", "Cannot keep scores in"},
      {"8080", "other", "", "--listen needs HOST:PORT"},
      {"127.0.0.1:0", "other", "--proxy 127.0.0.1,localhost", "--proxy needs addresses"},
  };
  for (const auto& [address, data, more, message] : cases) {
    Program program(address, dir.path() / data, more);
    // ASSERT and not EXPECT: for a program that did start, status() would wait without end.
    // Leaving the test runs the destructor instead, which kills it.
    ASSERT_THAT(program.line(), StartsWith(message));
    EXPECT_NE(program.status(), 0);
  }
}

}  // namespace
}  // namespace verbolina
