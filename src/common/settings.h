#pragma once

#include <string>

#include "platform/device.h"

namespace verbolina {

inline constexpr const char* appTitle = "Verbolina";

// Every address that the app knows. A piece whose address is empty is not placed.
struct Settings {
  // The server's base address; empty for the app's own service.
  std::string server;

  std::string storeId = "cz.verbolina";
  std::string storeWebPage = webAddress(storeLink(storeId));
  std::string socialPage;
  // The store's page that lists the maker's apps.
  std::string makerStorePage;

  std::string serverUrl(const std::string& path) const {
    return server.empty() || server.ends_with('/') ? server + path : server + "/" + path;
  }
};

}  // namespace verbolina
