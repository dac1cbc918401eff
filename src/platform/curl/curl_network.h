#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/network.h"

namespace verbolina {

// Requests by http and https, moved on by `poll`. It must outlive its transfers.
class CurlNetwork : public Network {
 public:
  // Gives null for bytes that are no picture, or one with a side over `maxImageSide`.
  using ImageDecoder = std::function<std::shared_ptr<const Image>(std::string_view bytes)>;

  explicit CurlNetwork(ImageDecoder decode);
  ~CurlNetwork() override;

  std::unique_ptr<Transfer> send(const Request& request, ReplyHandler done) override;
  std::unique_ptr<Transfer> loadImage(const std::string& url, ImageHandler done) override;

  // While a transfer is in flight, `poll` should be called every few milliseconds.
  bool busy() const;
  // Runs the handlers of finished transfers. If busy, first waits at most `waitMs` for something to happen.
  void poll(int waitMs = 0);

 private:
  class Session;
  class Download;

  std::unique_ptr<Transfer> start(const Request& request, std::size_t maxBytes, ReplyHandler done);

  ImageDecoder decode;
  // Made by the first request: an app that sends none does not pay for starting libcurl and TLS.
  std::unique_ptr<Session> session;
};

}  // namespace verbolina
