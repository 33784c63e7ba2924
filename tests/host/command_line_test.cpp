/*
 * Feeds argument lists to the command line parser and checks the values it reads and the input it
 * refuses with an exception.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

CommandLine Parse(std::vector<const char*> arguments) {
  // The program's name takes the first place, as in a real argv, so the tests list only the
  // arguments proper.
  arguments.insert(arguments.begin(), "formicary");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(CommandLine, ReadsItsArguments) {
  const CommandLine line = Parse({"--size", "360x840", "--seed=7", "--save-dir", "a b", "--offline"});
  EXPECT_EQ(line.size.width, 360);
  EXPECT_EQ(line.size.height, 840);
  EXPECT_EQ(line.seed, 7U);
  EXPECT_EQ(line.saveDir, "a b");
  EXPECT_TRUE(line.isOffline);
  EXPECT_FALSE(line.isDebug || line.isInConsentRegion);
}

TEST(CommandLine, RefusesBadArguments) {
  // Among these are a number too large for an int, a size with a third part and an option whose
  // value is missing.
  for (const char* argument : {"--size=540", "--size=0x0", "--size=540x960x2", "--size=99999999999x960", "--size",
                               "--seed=-1", "--seed=1.5", "--fast", "stray"}) {
    EXPECT_THROW(Parse({argument}), std::runtime_error) << argument;
  }
}

}  // namespace
}  // namespace host
