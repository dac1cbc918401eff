#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"

namespace verbolina {

struct Request {
  // An http or https address, or a bare path such as "loadAir.php?gameid=1" for the app's own service.
  std::string url;
  // The URL-encoded body of a POST; without it the request is a GET.
  std::optional<std::string> form;
};

// Work in flight. Its handler runs once, in a later event, unless the transfer is destroyed first.
// A handler may destroy its own transfer and start others.
class Transfer {
 public:
  virtual ~Transfer() = default;
};

class Network {
 public:
  static constexpr int timeoutMs = 10'000;
  static constexpr std::size_t maxReplyBytes = 1 << 20;
  static constexpr std::size_t maxImageBytes = 2 << 20;
  static constexpr int maxImageSide = 2048;

  // Nothing stands for a failure: no connection, a status other than 2xx, a reply cut off or too long.
  using ReplyHandler = std::function<void(std::optional<std::string> body)>;
  using ImageHandler = std::function<void(std::shared_ptr<const Image> image)>;

  virtual ~Network() = default;

  [[nodiscard]] virtual std::unique_ptr<Transfer> send(const Request& request, ReplyHandler done) = 0;
  // A PNG or JPEG picture, by http or https only.
  [[nodiscard]] virtual std::unique_ptr<Transfer> loadImage(const std::string& url, ImageHandler done) = 0;
};

}  // namespace verbolina
