#include "platform/web/network.h"

#include <emscripten.h>

#include <utility>

#include "platform/web/canvas.h"
#include "platform/web/inbox.h"

namespace verbolina::web {
namespace {

// The scripts know a transfer by its address. It ends with 0 for a failure, else with 1 and the reply in the
// inbox, or with the number of a picture.
struct WebTransfer : Transfer {
  explicit WebTransfer(std::function<void(int result)> finish) : finish(std::move(finish)) {}
  ~WebTransfer() override;

  std::function<void(int result)> finish;
};

}  // namespace

extern "C" {
void js_send(Transfer* transfer, const char* url, const char* form, int timeoutMs, std::size_t maxBytes);
void js_loadImage(Transfer* transfer, const char* url, int timeoutMs, std::size_t maxBytes, int maxSide);
void js_cancel(Transfer* transfer);

EMSCRIPTEN_KEEPALIVE void web_finishTransfer(Transfer* transfer, int result) {
  // Moved out, because the handler may destroy its transfer.
  const auto finish = std::move(static_cast<WebTransfer*>(transfer)->finish);
  finish(result);
}
}

WebTransfer::~WebTransfer() { js_cancel(this); }

std::unique_ptr<Transfer> WebNetwork::send(const Request& request, ReplyHandler done) {
  auto transfer = std::make_unique<WebTransfer>(
      [done = std::move(done)](int replied) { done(replied ? std::optional(takeInbox()) : std::nullopt); });
  js_send(transfer.get(), request.url.c_str(), request.form ? request.form->c_str() : nullptr, timeoutMs,
          maxReplyBytes);
  return transfer;
}

std::unique_ptr<Transfer> WebNetwork::loadImage(const std::string& url, ImageHandler done) {
  auto transfer = std::make_unique<WebTransfer>(
      [done = std::move(done)](int id) { done(id ? std::make_shared<WebImage>(id) : nullptr); });
  js_loadImage(transfer.get(), url.c_str(), timeoutMs, maxImageBytes, maxImageSide);
  return transfer;
}

}  // namespace verbolina::web
