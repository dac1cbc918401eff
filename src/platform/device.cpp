/*
 * Decides which addresses may leave the app and rewrites those of the store; `openLink` hands the
 * back end's `open` only what passes `openable`.
 */
#include "platform/device.h"

#include <algorithm>

namespace verbolina {
namespace {

constexpr std::string_view marketScheme = "market://";

bool hasScheme(std::string_view url, std::string_view scheme) {
  // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
  // character.
  const auto printable = [](unsigned char c) { return c >= ' ' && c != 0x7F; };
  return url.starts_with(scheme) && url.size() > scheme.size() &&
         std::all_of(url.begin(), url.end(), printable);
}

}  // namespace

void Device::openLink(const std::string& url, const std::string& target) {
  if (openable(url)) open(url, target);
}

bool isWebAddress(std::string_view url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

bool openable(std::string_view url) { return isWebAddress(url) || hasScheme(url, marketScheme); }

std::string storeLink(std::string_view storeId) { return "market://details?id=" + std::string(storeId); }

std::string webAddress(const std::string& url) {
  if (!url.starts_with(marketScheme)) return url;
  // Only the scheme is replaced: what follows it, such as `details?id=x`, is kept as path and
  // query.
  return "https://play.google.com/store/apps/" + url.substr(marketScheme.size());
}

}  // namespace verbolina
