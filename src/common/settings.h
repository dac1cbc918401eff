#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device.h"

namespace verbolina {

inline constexpr const char* appTitle = "Verbolina";

// Another app of the maker.
struct AppLink {
  std::string title, address;
};

// Every address that the app knows. A piece whose address is empty is not placed.
struct Settings {
  // The server's base address; empty for the app's own service.
  std::string server;

  // The app's own listing in the store. There is none: with no id there is nothing to rate.
  std::string storeId;
  std::string storeWebPage = storeId.empty() ? "" : webAddress(storeLink(storeId));
  // The maker's pages on two social networks, and on the web.
  std::string socialPage, secondSocialPage, makerWebPage;
  // The store's page that lists the maker's apps.
  std::string makerStorePage;

  // By the number of the module that shows them.
  std::map<int, std::vector<AppLink>> linkTiles;
  std::map<int, std::string> appSocialPages;
  std::map<int, std::string> rateStoreIds;  // what the bottom bar offers to rate

  std::string serverUrl(const std::string& path) const {
    return server.empty() || server.ends_with('/') ? server + path : server + "/" + path;
  }
};

}  // namespace verbolina
