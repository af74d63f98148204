// The mode of a new output: the process's umask is read without being
// changed (another thread of a host may be creating files meanwhile), from
// the process's status, and only where that has no "Umask:" line by setting
// it and setting it back.
#include "run/out_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "child_process.h"
#include "test_paths.h"

// Every call of umask in this program is counted (and then made as ever):
// a call is a moment in which the mask may not be what the host set.
std::atomic<int> umask_calls{0};
extern "C" mode_t umask(mode_t mask) {
  ++umask_calls;
  return static_cast<mode_t>(syscall(SYS_umask, mask));
}

namespace {

mode_t set_mask(mode_t mask) { return static_cast<mode_t>(syscall(SYS_umask, mask)); }

TEST(OutFileTest, NewOutputGetsThePlainModeWithoutTheUmaskChanged) {
  std::string dir = kt::make_temp_dir("outmode");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    set_mask(027);
    umask_calls = 0;
    std::string error;
    k.expect(out_write_whole((dir + "/new.out").c_str(), "text\n", error), "written: " + error);
    struct stat st {};
    k.equal(stat((dir + "/new.out").c_str(), &st), 0, "stat");
    k.equal(st.st_mode & 07777, 0640u, "mode");
    k.equal(umask_calls.load(), 0, "umask calls");
    k.equal(kt::read_file(dir + "/new.out"), std::string("text\n"), "text");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(OutFileTest, UmaskIsReadFromTheStatusAndSetOnlyWhereItHasNoLine) {
  std::string dir = kt::make_temp_dir("outumask");
  kt::write_file(dir + "/with", "Name:\tkelmora\nUmask:\t0007\nState:\tR (running)\n");
  kt::write_file(dir + "/without", "Name:\tkelmora\nState:\tR (running)\n");
  struct Case {
    std::string status;
    unsigned mask;  // what out_umask gives, with the process's mask 037
    int calls;
  } cases[] = {
      {"/proc/self/status", 037, 0},
      {dir + "/with", 007, 0},  // the line is what counts
      {dir + "/without", 037, 2},
      {dir + "/missing", 037, 2},
  };
  for (const Case& c : cases) {
    std::string report = kt::in_child([&] {
      kt::Checks k;
      set_mask(037);
      umask_calls = 0;
      k.equal(static_cast<unsigned>(out_umask(c.status.c_str())), c.mask, "mask");
      k.equal(umask_calls.load(), c.calls, "umask calls");
      k.equal(static_cast<unsigned>(set_mask(037)), 037u, "the mask afterwards");
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.status;
  }
}

}  // namespace
