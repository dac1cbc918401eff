#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct sockaddr;

namespace verbolina {

// The address of a client. IPv4 is kept as IPv6 maps it, so that a server listening on both sees one
// address for one client.
class Address {
 public:
  // A bare address, such as "127.0.0.1" or "::1".
  static std::optional<Address> parse(std::string_view text);
  static std::optional<Address> of(const sockaddr& socket);

  // Whom the limits of a player apply to. A home network has one IPv4 address, or a whole /64 of IPv6, so
  // that a host there may take any number of addresses.
  Address player() const;

  bool operator==(const Address& other) const { return bytes == other.bytes; }
  bool operator<(const Address& other) const { return bytes < other.bytes; }

 private:
  bool isV4() const;

  std::array<std::uint8_t, 16> bytes{};
};

// The player that the header X-Forwarded-For names, as set by a proxy in `trusted`: the address nearest the
// end that is not a trusted proxy. Nothing when the header names no such address, or is not what a proxy
// writes there.
std::optional<Address> forwardedFor(std::string_view header, const std::vector<Address>& trusted);

}  // namespace verbolina
