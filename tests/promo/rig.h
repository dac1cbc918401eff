#pragma once

#include <gmock/gmock.h>

#include "player/player.h"
#include "support/stub_server.h"

namespace verbolina::promo {

using Texts = std::vector<std::string>;

// A player with the real games and every address set, and a server that answers as it is told to.
class Rig : public testing::Test {
 protected:
  // `change` alters the settings that name every address.
  explicit Rig(const std::function<void(Settings&)>& change = {});

  // From anywhere to the game's menu.
  Module& open(int number);
  // What the pieces have asked of the module since last asked, offered or not.
  Texts calls();
  Texts links() { return player.events(Event::Kind::link); }
  std::string lastRequest() { return server.requests().back().target; }
  std::string picture(const std::string& name) { return server.url() + name; }
  void shot(const std::string& name);

  StubServer server;
  Player player;
};

}  // namespace verbolina::promo
