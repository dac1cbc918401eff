#pragma once

#include <map>

#include "platform/storage.h"

namespace verbolina::web {

// Records in the browser's localStorage.
class WebStorage : public Storage {
 public:
  std::optional<std::string> read(const std::string& owner, const std::string& name) override;
  void write(const std::string& owner, const std::string& name, const std::string& text) override;

 private:
  std::map<std::string, std::string> refused;  // what a full or forbidden store did not take
};

}  // namespace verbolina::web
