// The command-line host: help and version, usage errors, messages on
// standard error with LF line ends, options passed on, and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "test_paths.h"

namespace {

std::string host() { return kt::binary_dir() + "/kelmora"; }

TEST(HostProgramTest, HelpAndVersion) {
  kt::ProgramResult help = kt::run_program({host(), "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kelmora [options] file...\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  kt::ProgramResult version = kt::run_program({host(), "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("Pel-Nor Version 97-1.6 (July 97 Rel)\n", 0), 0u) << version.out;
}

TEST(HostProgramTest, UsageErrorsExitWithTwo) {
  for (const auto& args : {std::vector<std::string>{host()}, {host(), "-s"}, {host(), "--bogus", "f.txt"}}) {
    kt::ProgramResult r = kt::run_program(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
  }
}

TEST(HostProgramTest, MessagesReachStandardErrorWithLineFeeds) {
  std::string dir = kt::make_temp_dir("host");
  kt::ProgramResult r = kt::run_program({host(), "-zz", "-s", dir + "/missing.txt"});
  EXPECT_EQ(r.status, 1);  // the file was not translated
  EXPECT_NE(r.err.find("Ignoring invalid option -zz\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Unable to open " + dir + "/missing.txt for input\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
}

}  // namespace
