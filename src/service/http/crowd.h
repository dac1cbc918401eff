#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "service/http/address.h"

namespace verbolina {

// Who holds the server's connections, and which of them to drop so that no one holds up the others.
//
// A connection waits from when it opens, or its last reply has gone, until its next request has arrived
// whole: idle or half-sent, it costs the server a socket and gives nothing. Waiting is what the limits count,
// so a client that has many requests answered at once is never held back. A connection that waits too long,
// or of a crowd that nears what the process can open, is dropped, the one that has waited longest first. Of a
// player that holds too many waiting, an idle one goes before one whose request is on its way, since a
// browser simply opens another, and a home network's players share one address.
class Crowd {
 public:
  using Clock = std::chrono::steady_clock;
  using Id = const void*;

  struct Limits {
    // Waiting connections that a player keeps for longer than `grace`.
    std::size_t waitingPerPlayer;
    // Enough for a request that is on its way to arrive.
    Clock::duration grace;
    Clock::duration requestTime;
    // Connections in all.
    std::size_t connections;
  };

  explicit Crowd(const Limits& limits) : limits(limits) {}

  // Each connection counts against its player while it waits: none for one that only a request will name,
  // such as one from a proxy. False when every other connection is being answered, so that this one has
  // to be turned away.
  bool opened(Id connection, std::optional<Address> player, Clock::time_point now);
  void closed(Id connection);
  // Its next request has begun to arrive.
  void begun(Id connection);
  // Its request names who sent it.
  void sentBy(Id connection, Address player);
  // Its request has arrived whole.
  void answering(Id connection);
  void answered(Id connection, std::optional<Address> player, Clock::time_point now);
  // Its client has sent all that it ever will, and the server has read it: a connection that waits is
  // dropped at once, and one being answered once it has been.
  void hungUp(Id connection);

  // The connections to drop now. Each is dropped once, and counts no more.
  std::vector<Id> due(Clock::time_point now);
  // When `due` may have more.
  std::optional<Clock::time_point> next() const;

 private:
  struct Held {
    std::optional<Address> player;
    std::optional<Clock::time_point> waitingSince;
    bool sending = false;
    bool hungUp = false;

    // In the order in which a player's connections are dropped.
    auto turn(Id connection) const { return std::tuple(sending, *waitingSince, connection); }
  };

  void wait(Id connection, Held& held, Clock::time_point since);
  void stopWaiting(Id connection, Held& held);
  void drop(Id connection);

  Limits limits;
  std::map<Id, Held> held;  // but those dropped
  std::set<std::pair<Clock::time_point, Id>> waiting;
  std::map<Address, std::set<std::tuple<bool, Clock::time_point, Id>>> waitingOf;
  std::vector<Id> dropped;
};

}  // namespace verbolina
