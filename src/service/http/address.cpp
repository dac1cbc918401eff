/*
 * Turns text, sockets and proxy headers into addresses of one 16-byte form. IPv4 is stored in the
 * last four bytes after `v4Prefix`, so both families share one layout, and a v4 address written in
 * its mapped IPv6 form gets the same bytes as the plain one. forwardedFor() reads its entries with
 * parse().
 */
#include "service/http/address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace verbolina {
namespace {

constexpr std::array<std::uint8_t, 12> v4Prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<Address> Address::parse(std::string_view text) {
  if (text.size() > INET6_ADDRSTRLEN) return std::nullopt;
  const std::string bare(text);
  Address address;
  if (inet_pton(AF_INET, bare.c_str(), address.bytes.data() + 12) == 1) {
    std::ranges::copy(v4Prefix, address.bytes.begin());
    return address;
  }
  if (inet_pton(AF_INET6, bare.c_str(), address.bytes.data()) == 1) return address;
  return std::nullopt;
}

std::optional<Address> Address::of(const sockaddr& socket) {
  Address address;
  if (socket.sa_family == AF_INET) {
    std::ranges::copy(v4Prefix, address.bytes.begin());
    // The socket holds the address in network byte order, as inet_pton() writes it, so the bytes
    // are copied unswapped.
    std::memcpy(address.bytes.data() + 12, &reinterpret_cast<const sockaddr_in&>(socket).sin_addr, 4);
  } else if (socket.sa_family == AF_INET6) {
    std::memcpy(address.bytes.data(), &reinterpret_cast<const sockaddr_in6&>(socket).sin6_addr, 16);
  } else {
    return std::nullopt;
  }
  return address;
}

bool Address::isV4() const { return std::equal(v4Prefix.begin(), v4Prefix.end(), bytes.begin()); }

Address Address::player() const {
  Address network = *this;
  // IPv6 keeps just its first 64 bits, since a device can change the rest within its network; IPv4
  // stays whole.
  if (!isV4()) std::fill(network.bytes.begin() + 8, network.bytes.end(), 0);
  return network;
}

std::optional<Address> forwardedFor(std::string_view header, const std::vector<Address>& trusted) {
  // Entries are taken from the right, where proxies append. For entries A, B, C with only C in
  // `trusted`, the result is B and A is not read; if all are in `trusted`, there is no result.
  while (!trimmed(header).empty()) {
    const std::size_t comma = header.rfind(',');
    // A bare IPv6 address has at least two colons, so the test below for exactly one leaves it
    // whole.
    std::string_view entry = trimmed(comma == std::string_view::npos ? header : header.substr(comma + 1));
    header = header.substr(0, comma == std::string_view::npos ? 0 : comma);
    // Some proxies add the port: "[::1]:80" or "1.2.3.4:80".
    if (entry.starts_with('['))
      entry = entry.substr(1, entry.find(']') - 1);
    else if (std::ranges::count(entry, ':') == 1)
      entry = entry.substr(0, entry.find(':'));
    const auto address = Address::parse(entry);
    if (!address) return std::nullopt;
    if (std::ranges::find(trusted, *address) == trusted.end()) return address;
  }
  return std::nullopt;
}

}  // namespace verbolina
