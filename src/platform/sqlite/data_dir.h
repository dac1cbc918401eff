#pragma once

#include <filesystem>

namespace verbolina {

// $XDG_DATA_HOME/verbolina, or else ~/.local/share/verbolina.
std::filesystem::path defaultDataDir();

}  // namespace verbolina
