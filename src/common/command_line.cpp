/*
 * Reads a program's arguments as strict pairs of name and value, and builds its usage text from
 * the same list of options. The constructor either accepts the whole command line or ends the
 * process, so later lookups need not ask about malformed input.
 */
#include "common/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace verbolina {
namespace {

std::string usageOf(const std::string& path, const std::string& about,
                    const std::vector<CommandLine::Option>& options) {
  constexpr std::size_t helpColumn = 22;
  std::string synopsis = "Usage: " + path.substr(path.rfind('/') + 1), details;
  for (const auto& option : options) {
    std::string form = option.name + " " + option.placeholder;
    synopsis += " [" + form + "]";
    // Pads to the help column, with at least one space: "--data DIR" grows from 10 characters to
    // 22, and a form of 30 would become 31.
    form.resize(std::max(form.size() + 1, helpColumn), ' ');
    details += "  " + form + option.help + "\n";
  }
  return synopsis + "\n\n" + about + "\n\n" + details;
}

}  // namespace

CommandLine::CommandLine(int argc, const char* const* argv, const std::string& about,
                         const std::vector<Option>& options)
    : usage(usageOf(argv[0], about, options)) {
  for (int i = 1; i < argc; i += 2) {
    // A name at the very end gets an empty value, which the check below refuses.
    const std::string name = argv[i], given = i + 1 < argc ? argv[i + 1] : "";
    if (name == "--help") {
      std::fputs(usage.c_str(), stdout);
      std::exit(0);
    }
    if (std::none_of(options.begin(), options.end(),
                     [&](const Option& option) { return option.name == name; }))
      reject("Unknown option: " + name);
    // A value that looks like an option is refused too, so "--data --help" reports the missing
    // value instead of using "--help" as a directory.
    if (given.empty() || given.starts_with("--")) reject(name + " needs a value");
    // When an option is repeated, the last value wins.
    values[name] = given;
  }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void CommandLine::reject(const std::string& problem) const {
  std::fprintf(stderr, "%s\n%s", problem.c_str(), usage.c_str());
  std::exit(2);
}

}  // namespace verbolina
