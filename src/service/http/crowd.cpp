/*
 * Keeps each connection in `held` and, while it waits for a request, also in `waiting`, ordered by
 * start time, and in its player's queue in `waitingOf` if it has a player. `wait` and
 * `stopWaiting` change both indexes together, and the event methods move a connection between
 * waiting and being answered. Dropping takes it out of all three and puts its id in `dropped`,
 * which `due` hands over and empties.
 */
#include "service/http/crowd.h"

#include <algorithm>
#include <utility>

namespace verbolina {

bool Crowd::opened(Id connection, std::optional<Address> player, Clock::time_point now) {
  Held& added = held[connection] = {std::move(player)};
  wait(connection, added, now);
  if (held.size() <= limits.connections) return true;
  // The new connection was just added, so `waiting` is not empty here. If it comes first itself,
  // it is refused but stays held, and still counts until it is closed or dropped.
  const Id longest = waiting.begin()->second;
  if (longest == connection) return false;
  drop(longest);
  return true;
}

void Crowd::closed(Id connection) {
  // A connection dropped but not yet told of must not take another one that opens under its id.
  std::erase(dropped, connection);
  const auto found = held.find(connection);
  if (found == held.end()) return;
  stopWaiting(connection, found->second);
  held.erase(found);
}

void Crowd::begun(Id connection) {
  const auto found = held.find(connection);
  if (found == held.end() || !found->second.waitingSince || found->second.sending) return;
  // `sending` is part of the key in the player's queue, so the entry comes out before the flag
  // changes. It goes back with its old start time: beginning a request does not extend
  // `requestTime`.
  const auto since = *found->second.waitingSince;
  stopWaiting(connection, found->second);
  found->second.sending = true;
  wait(connection, found->second, since);
}

void Crowd::sentBy(Id connection, Address player) {
  const auto found = held.find(connection);
  if (found == held.end() || found->second.player == player) return;
  const auto since = found->second.waitingSince;
  stopWaiting(connection, found->second);
  found->second.player = player;
  if (since) wait(connection, found->second, *since);
}

void Crowd::answering(Id connection) {
  const auto found = held.find(connection);
  if (found != held.end()) stopWaiting(connection, found->second);
}

void Crowd::answered(Id connection, std::optional<Address> player, Clock::time_point now) {
  const auto found = held.find(connection);
  if (found == held.end()) return;
  // It was not waiting when its client hung up, so `hungUp` only set the flag and left the drop to
  // this call.
  if (found->second.hungUp) return drop(connection);
  stopWaiting(connection, found->second);
  found->second.player = std::move(player);
  found->second.sending = false;
  wait(connection, found->second, now);
}

void Crowd::hungUp(Id connection) {
  const auto found = held.find(connection);
  if (found == held.end()) return;
  found->second.hungUp = true;
  if (found->second.waitingSince) drop(connection);
}

std::vector<Crowd::Id> Crowd::due(Clock::time_point now) {
  while (!waiting.empty() && waiting.begin()->first + limits.requestTime <= now)
    drop(waiting.begin()->second);
  // Collected first, since `drop` may erase from the very queue and map being walked.
  std::vector<Id> crowding;
  for (const auto& [player, queue] : waitingOf) {
    // In turn: an idle one that has not had its moment yet keeps those after it too.
    auto turn = queue.begin();
    // With 35 waiting and a limit of 32, `over` is 3; with 20 it is 20 - 20 = 0, so the unsigned
    // subtraction cannot wrap.
    for (std::size_t over = queue.size() - std::min(queue.size(), limits.waitingPerPlayer);
         over > 0 && std::get<1>(*turn) + limits.grace <= now; --over)
      crowding.push_back(std::get<2>(*turn++));
  }
  for (const Id connection : crowding) drop(connection);
  return std::exchange(dropped, {});
}

std::optional<Crowd::Clock::time_point> Crowd::next() const {
  std::optional<Clock::time_point> at;
  const auto sooner = [&at](Clock::time_point time) { at = at ? std::min(*at, time) : time; };
  if (!waiting.empty()) sooner(waiting.begin()->first + limits.requestTime);
  // Only the head of a queue matters, as `due` stops at the first one still within its grace.
  for (const auto& [player, queue] : waitingOf)
    if (queue.size() > limits.waitingPerPlayer) sooner(std::get<1>(*queue.begin()) + limits.grace);
  return at;
}

void Crowd::wait(Id connection, Held& held, Clock::time_point since) {
  held.waitingSince = since;
  waiting.emplace(since, connection);
  if (held.player) waitingOf[*held.player].insert(held.turn(connection));
}

void Crowd::stopWaiting(Id connection, Held& held) {
  if (!held.waitingSince) return;
  waiting.erase({*held.waitingSince, connection});
  if (held.player) {
    const auto queue = waitingOf.find(*held.player);
    // Finds the entry by the current `sending` and `waitingSince`, so neither these nor `player`
    // may change before this call.
    queue->second.erase(held.turn(connection));
    if (queue->second.empty()) waitingOf.erase(queue);
  }
  held.waitingSince.reset();
}

void Crowd::drop(Id connection) {
  const auto found = held.find(connection);
  stopWaiting(connection, found->second);
  held.erase(found);
  dropped.push_back(connection);
}

}  // namespace verbolina
