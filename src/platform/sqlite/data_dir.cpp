/*
 * Works out the data directory from the environment, with the user database as fallback, and does
 * not create it.
 */
#include "platform/sqlite/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace verbolina {
namespace {

std::filesystem::path pathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable gives null, which no path can be built from; it counts as empty.
  return value ? value : "";
}

std::filesystem::path homeDir() {
  if (const auto home = pathIn("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

std::filesystem::path defaultDataDir() {
  const auto base = pathIn("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over like an empty one.
  return (base.is_absolute() ? base : homeDir() / ".local/share") / "verbolina";
}

}  // namespace verbolina
