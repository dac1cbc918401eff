#include "platform/curl/curl_network.h"

#include <map>
#include <utility>

#include "platform/curl/libcurl.h"
#include "platform/device.h"

namespace verbolina {
namespace {

constexpr long maxRedirects = 5;
// A list may ask for a hundred icons at once, and a small server drops connections that come in such a burst.
constexpr long maxConnectionsToAHost = 4;

void keepToTheWeb(CURL* easy) {
  curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl().easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
  // A server that has moved must still get the score, and not an empty GET that it may answer with 200.
  curl().easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
}

void neverBlock(CURL* easy) {
  curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{Network::timeoutMs});
  // Otherwise, dropping a transfer waits for its name look-up to end.
  curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // Reading the whole bundle of authorities takes several frames; from their folder only one is read.
  char* authorities = nullptr;
  curl().easy_getinfo(easy, CURLINFO_CAPATH, &authorities);
  if (authorities) curl().easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

}  // namespace

class CurlNetwork::Session {
 public:
  Session() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi = curl().multi_init();
    curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsToAHost);
  }

  ~Session() {
    curl().multi_cleanup(multi);
    curl().global_cleanup();
  }

  void add(CURL* easy, Download& download) {
    running[easy] = &download;
    curl().multi_add_handle(multi, easy);
  }

  void remove(CURL* easy) {
    if (running.erase(easy)) curl().multi_remove_handle(multi, easy);
  }

  bool busy() const { return !running.empty(); }
  void poll(int waitMs);

 private:
  CURLM* multi;
  std::map<CURL*, Download*> running;
};

class CurlNetwork::Download : public Transfer {
 public:
  Download(Session& session, const Request& request, std::size_t maxBytes, ReplyHandler done)
      : session(session), maxBytes(maxBytes), done(std::move(done)) {
    // libcurl would guess a scheme. Without an address it fails, and in a later poll like any other failure.
    if (isWebAddress(request.url)) curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.form) curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    keepToTheWeb(easy);
    neverBlock(easy);
    session.add(easy, *this);
  }

  ~Download() override {
    session.remove(easy);
    curl().easy_cleanup(easy);
  }

  void finish(CURLcode result) {
    long status = 0;
    curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    session.remove(easy);
    std::optional<std::string> reply;
    if (result == CURLE_OK && status / 100 == 2) reply = std::move(body);
    // Taken out first, because the handler may destroy this transfer.
    std::exchange(done, {})(std::move(reply));
  }

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& download = *static_cast<Download*>(self);
    if (download.body.size() + count > download.maxBytes) return CURL_WRITEFUNC_ERROR;
    download.body.append(bytes, count);
    return count;
  }

  Session& session;
  CURL* easy = curl().easy_init();
  std::size_t maxBytes;
  ReplyHandler done;
  std::string body;
};

void CurlNetwork::Session::poll(int waitMs) {
  int count = 0;
  if (waitMs > 0) curl().multi_poll(multi, nullptr, 0, waitMs, nullptr);
  curl().multi_perform(multi, &count);
  // One at a time: a handler that drops another transfer withdraws its message too.
  while (const CURLMsg* message = curl().multi_info_read(multi, &count))
    running.at(message->easy_handle)->finish(message->data.result);
}

CurlNetwork::CurlNetwork(ImageDecoder decode) : decode(std::move(decode)) {}

CurlNetwork::~CurlNetwork() = default;

std::unique_ptr<Transfer> CurlNetwork::send(const Request& request, ReplyHandler done) {
  return start(request, maxReplyBytes, std::move(done));
}

std::unique_ptr<Transfer> CurlNetwork::loadImage(const std::string& url, ImageHandler done) {
  return start({url}, maxImageBytes, [this, done = std::move(done)](std::optional<std::string> bytes) {
    done(bytes ? decode(*bytes) : nullptr);
  });
}

bool CurlNetwork::busy() const { return session && session->busy(); }

void CurlNetwork::poll(int waitMs) {
  if (busy()) session->poll(waitMs);
}

std::unique_ptr<Transfer> CurlNetwork::start(const Request& request, std::size_t maxBytes,
                                             ReplyHandler done) {
  if (!session) session = std::make_unique<Session>();
  return std::make_unique<Download>(*session, request, maxBytes, std::move(done));
}

}  // namespace verbolina
