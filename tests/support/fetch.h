#pragma once

#include <gtest/gtest.h>

#include "platform/network.h"

namespace verbolina {

// Polls a native network until nothing is in flight.
void finishTransfers(auto& network) {
  while (network.busy()) network.poll(100);
}

// One whole request, whose handler must run exactly once and not before a poll.
std::optional<std::string> fetch(auto& network, const Request& request) {
  std::optional<std::string> reply;
  int calls = 0;
  const auto transfer = network.send(request, [&](std::optional<std::string> body) {
    reply = std::move(body);
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  finishTransfers(network);
  EXPECT_EQ(calls, 1);
  return reply;
}

}  // namespace verbolina
