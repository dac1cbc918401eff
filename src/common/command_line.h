#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace verbolina {

// A program's options, each written "--name VALUE".
class CommandLine {
 public:
  struct Option {
    std::string name;         // "--data"
    std::string placeholder;  // "DIR"
    std::string help;
  };

  // Ends the program on --help, and on anything that is not one of `options` with its value.
  CommandLine(int argc, const char* const* argv, const std::string& about,
              const std::vector<Option>& options);

  std::optional<std::string> value(const std::string& name) const;
  // Says what is wrong and how the program is used, and ends it with status 2.
  [[noreturn]] void reject(const std::string& problem) const;

 private:
  std::string usage;
  std::map<std::string, std::string> values;
};

}  // namespace verbolina
