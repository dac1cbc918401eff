/*
 * Finds assets through Linux's link to the running executable, not the working directory, and
 * reads them whole into a string.
 */
#include "platform/native/assets.h"

#include <fstream>
#include <stdexcept>

namespace verbolina {

std::filesystem::path programDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path assetPath(std::string_view name) { return programDir() / "assets" / name; }

std::string readAsset(std::string_view name) {
  const auto path = assetPath(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // On an error `file_size` returns the largest possible number, which must not become the
  // string's length.
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

}  // namespace verbolina
