#pragma once

#include "platform/storage.h"

namespace verbolina::web {

// Records in the browser's localStorage.
class WebStorage : public Storage {
 public:
  // Completes a batch that a page closed halfway through.
  WebStorage();

 private:
  std::optional<std::string> load(const Key& key) override;
  bool store(const Texts& texts) override;
  bool changedElsewhere() override;
};

}  // namespace verbolina::web
