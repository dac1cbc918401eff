#pragma once

#include <optional>
#include <string>

namespace verbolina {

// Texts kept on the device under an owner and a name. Never throws: a store that cannot be written
// remembers what it is given until the app ends.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::optional<std::string> read(const std::string& owner, const std::string& name) = 0;
  // Once this returns, the text survives a kill.
  virtual void write(const std::string& owner, const std::string& name, const std::string& text) = 0;
};

}  // namespace verbolina
