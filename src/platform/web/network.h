#pragma once

#include "platform/network.h"

namespace verbolina::web {

// Bare paths go to the server that the page came from. Any other server must allow the page by CORS.
class WebNetwork : public Network {
 public:
  std::unique_ptr<Transfer> send(const Request& request, ReplyHandler done) override;
  std::unique_ptr<Transfer> loadImage(const std::string& url, ImageHandler done) override;
};

}  // namespace verbolina::web
