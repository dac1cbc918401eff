#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace verbolina {

// A file of assets/ beside the running program, whatever the working directory.
std::filesystem::path assetPath(std::string_view name);
// Throws std::runtime_error for a file that cannot be read.
std::string readAsset(std::string_view name);

}  // namespace verbolina
