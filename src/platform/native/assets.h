#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace verbolina {

// Where the running program lies, whatever the working directory.
std::filesystem::path programDir();
// A file of assets/ beside it.
std::filesystem::path assetPath(std::string_view name);
// Throws std::runtime_error for a file that cannot be read.
std::string readAsset(std::string_view name);

}  // namespace verbolina
