/*
 * Checks how options are read and how the program ends on help or bad ones. Parsing itself ends
 * the process, so those cases run as death tests, which match the exit code and the error output.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

namespace verbolina {
namespace {

using testing::ExitedWithCode;

CommandLine parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "build/program");
  return {static_cast<int>(arguments.size()),
          arguments.data(),
          "Does things.",
          {{"--data", "DIR", "where"}, {"--seed", "N", "which"}}};
}

TEST(CommandLine, GivesTheValuesThatWereSet) {
  const CommandLine line = parsed({"--seed", "-7"});
  EXPECT_EQ(line.value("--seed"), "-7");
  EXPECT_EQ(line.value("--data"), std::nullopt);
}

TEST(CommandLine, EndsTheProgramOnHelpAndOnBadOptions) {
  EXPECT_EXIT(parsed({"--seed", "1", "--help"}), ExitedWithCode(0), "");
  // The dots in the pattern stand for the brackets around each option.
  EXPECT_EXIT(parsed({"--sed", "1"}), ExitedWithCode(2), "--sed\nUsage: program .--data DIR. .--seed N.");
  EXPECT_EXIT(parsed({"--data"}), ExitedWithCode(2), "--data needs a value");
  EXPECT_EXIT(parsed({"--data", "--seed"}), ExitedWithCode(2), "--data needs a value");
}

}  // namespace
}  // namespace verbolina
