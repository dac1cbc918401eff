/*
 * Makes a uniquely named directory under the system's temporary one, reads and writes files in it
 * by relative name, and deletes the tree on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace verbolina {

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "verbolina-XXXXXX";
  // mkdtemp replaces the six X's in place, so `name` then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  root = name;
}

TempDir::~TempDir() {
  // Selects the overload that reports errors instead of throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((root / name).parent_path());
  std::ofstream(root / name, std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(root / name, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace verbolina
