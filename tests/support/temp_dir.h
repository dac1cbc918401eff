#pragma once

#include <filesystem>
#include <string>

namespace verbolina {

// An empty directory that is removed, with all in it, at the end of its scope.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return root; }
  // Makes the folders on the way to `name` too.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path root;
};

}  // namespace verbolina
