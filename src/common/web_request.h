#pragma once

#include "platform/network.h"
#include "stage/clip.h"

namespace verbolina {

// One request at a time on behalf of a clip: a new one replaces the one in flight, and a reply that comes
// after the clip was removed does nothing. Kept as a member of that clip.
class WebRequest {
 public:
  WebRequest(Clip& owner, Network& network) : owner(owner), network(network) {}

  void send(const Request& request, Network::ReplyHandler done) {
    transfer = network.send(request, guarded(done));
  }
  void loadImage(const std::string& url, Network::ImageHandler done) {
    transfer = network.loadImage(url, guarded(done));
  }

 private:
  template <class Result>
  std::function<void(Result)> guarded(std::function<void(Result)> done) {
    return [this, done](Result result) {
      if (!owner.removed()) done(std::move(result));
    };
  }

  Clip& owner;
  Network& network;
  std::unique_ptr<Transfer> transfer;
};

}  // namespace verbolina
