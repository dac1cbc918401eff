#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/curl/curl_network.h"
#include "service/service.h"

namespace verbolina {

// The network of a native app: bare paths go to the service in this process, all else to the outside.
class LocalService : public Network {
 public:
  LocalService(const std::filesystem::path& dataDir, CurlNetwork& outside,
               Service::Clock clock = Service::systemClock);

  std::unique_ptr<Transfer> send(const Request& request, ReplyHandler done) override;
  std::unique_ptr<Transfer> loadImage(const std::string& url, ImageHandler done) override;

  // Both as in CurlNetwork, which they cover too.
  bool busy() const;
  void poll(int waitMs = 0);

 private:
  Service service;
  CurlNetwork& outside;
  // Each is owned by its transfer.
  std::vector<std::weak_ptr<std::function<void()>>> deliveries;
};

}  // namespace verbolina
