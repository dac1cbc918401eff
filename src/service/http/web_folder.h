#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace verbolina {

// The files of the browser app, each read and compressed once for as long as it stays the same.
class WebFolder {
 public:
  struct File {
    std::string type;  // MIME
    std::string tag;   // changes with the content
    std::string bytes;
    std::optional<std::string> gzipped;  // unless that would save next to nothing
  };

  explicit WebFolder(std::filesystem::path root) : root(std::move(root)) {}

  // `name` may be anything that a client sends. Null unless it leads to a file that really lies in the
  // folder.
  std::shared_ptr<const File> find(const std::string& name);

 private:
  struct Cached {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const File> file;
  };

  std::shared_ptr<const File> current(const std::filesystem::path& path);

  std::filesystem::path root;
  std::mutex mutex;
  std::map<std::filesystem::path, Cached> cache;
};

}  // namespace verbolina
