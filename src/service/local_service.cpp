/*
 * Answers bare paths from the service in this process and passes web addresses and images to the
 * outside network. send does the work at once but only queues the reply, and poll hands it over
 * later, so a handler never runs inside send for a bare path.
 */
#include "service/local_service.h"

#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace verbolina {
namespace {

struct LocalTransfer : Transfer {
  std::shared_ptr<std::function<void()>> delivery;
};

}  // namespace

LocalService::LocalService(const std::filesystem::path& dataDir, CurlNetwork& outside, Service::Clock clock)
    : service(dataDir, std::move(clock)), outside(outside) {}

std::unique_ptr<Transfer> LocalService::send(const Request& request, ReplyHandler done) {
  if (isWebAddress(request.url)) return outside.send(request, std::move(done));

  // The work is done now, so a score is kept even if the player leaves before the reply is handed over.
  std::optional<std::string> body;
  // A path unknown to the service and a status other than 200 both reach the handler as an empty
  // body.
  if (auto reply = service.answer(request); reply && reply->status == 200) body = std::move(reply->body);

  auto transfer = std::make_unique<LocalTransfer>();
  // The transfer holds the only lasting owner, so destroying it cancels the reply.
  transfer->delivery =
      std::make_shared<std::function<void()>>([done = std::move(done), body] { done(body); });
  deliveries.push_back(transfer->delivery);
  return transfer;
}

std::unique_ptr<Transfer> LocalService::loadImage(const std::string& url, ImageHandler done) {
  return outside.loadImage(url, std::move(done));
}

bool LocalService::busy() const {
  return outside.busy() || std::ranges::any_of(deliveries, [](const auto& due) { return !due.expired(); });
}

void LocalService::poll(int waitMs) {
  if (!deliveries.empty()) waitMs = 0;
  // The list is emptied first, so a request sent by a handler waits for the next poll instead of
  // changing the list under this loop.
  for (const auto& due : std::exchange(deliveries, {}))
    if (const auto delivery = due.lock()) std::exchange(*delivery, {})();
  outside.poll(waitMs);
}

}  // namespace verbolina
