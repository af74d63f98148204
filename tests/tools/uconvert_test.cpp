// The converter uconvert: conversions between iconv's encodings and the
// engine's notations, positional file names, and its failures (an unknown
// encoding, input that is not what it claims, a missing or directory input,
// the input as its own output), which leave the output as it was, and an
// output written through a symbolic link or straight into a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <thread>

#include "child_process.h"
#include "test_paths.h"

namespace {

std::string uconvert() { return kt::binary_dir() + "/uconvert"; }

TEST(UconvertTest, ConvertsBetweenEncodingsAndTheEnginesNotations) {
  // In kelspat the mark follows its letter (N~, O', U!), while in kelspas a digit stands before
  // it: 3 for the acute accent and 5 for the diaeresis, so "Caf3e na5ive". KELSPAT shows that
  // capitals are accepted in an encoding's name, and cp1252 that a single byte, 80, may become
  // three in UTF-8.
  struct Case {
    const char* from;
    const char* to;
    std::string in;
    std::string out;
  } cases[] = {
      {"kelspat", "utf-8", "NIN~O CANCIO'N PINGU!INO\n", "NI\xc3\x91O CANCI\xc3\x93N PING\xc3\x9cINO\n"},
      {"kelspat", "latin1", "A'RBOL\n", "\xc1RBOL\n"},
      {"KELSPAT", "ISO-8859-1", "N~\n", "\xd1\n"},
      {"utf-8", "kelspas", "Caf\xc3\xa9 na\xc3\xafve\n", "Caf3e na5ive\n"},
      {"kelspas", "utf-8", "3Arbol\n", "\xc3\x81rbol\n"},
      {"cp1252", "utf-8", "\x80 5\n", "\xe2\x82\xac 5\n"},
      {"utf-8", "utf-8", "same\n", "same\n"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("uconvert");
    kt::write_file(dir + "/in", c.in);
    // The encoding is joined to its option in one argument, as in -Ikelspat; the two file names
    // follow, input first.
    kt::ProgramResult r =
        kt::run_program({uconvert(), std::string("-I") + c.from, std::string("-O") + c.to, dir + "/in", dir + "/out"});
    EXPECT_EQ(r.status, 0) << c.from << " " << c.to << ": " << r.err;
    EXPECT_EQ(kt::read_file(dir + "/out"), c.out) << c.from << " " << c.to;
  }
}

TEST(UconvertTest, FileNamesAreTakenByPosition) {
  std::string dir = kt::make_temp_dir("uconvert");
  // The names contain -O and -I after the directory part. Neither may be taken for an encoding:
  // the last two arguments are always the input and the output.
  kt::write_file(dir + "/-Ofoo", "N~\n");
  kt::ProgramResult r = kt::run_program({uconvert(), "-Ikelspat", "-Outf-8", dir + "/-Ofoo", dir + "/-Ibar"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kt::read_file(dir + "/-Ibar"), "\xc3\x91\n");
}

TEST(UconvertTest, UnrepresentableCharactersAreReplacedAndCounted) {
  std::string dir = kt::make_temp_dir("uconvert");
  kt::write_file(dir + "/in", "a \xe2\x80\x94 b\n");  // an em dash
  kt::ProgramResult r = kt::run_program({uconvert(), "-Iutf-8", "-Olatin1", dir + "/in", dir + "/out"});
  // A character that latin1 lacks does not make the conversion fail; it is only reported on
  // standard error. The dash is three bytes in UTF-8 but must count as 1 character.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("1 character"), std::string::npos) << r.err;
  std::string out = kt::read_file(dir + "/out");
  // Only the text around the dash is checked, so the test does not depend on what is put in its
  // place.
  EXPECT_EQ(out.substr(0, 2), "a ");
  EXPECT_EQ(out.substr(out.size() - 3), " b\n");
}

TEST(UconvertTest, FailuresLeaveTheOutputAsItWas) {
  // Status 2 is for a command that cannot be carried out as given, such as an unknown encoding,
  // the input as output or a missing option, and 1 for an input that fails when it is read. Byte
  // positions count from 0: after "ok" the first bad byte is byte 2.
  struct Case {
    std::vector<std::string> args;  // after the program; "@" is the directory
    int status;
    const char* message;
  } cases[] = {
      {{"-Ibogus", "-Outf-8", "@/in", "@/out"}, 2, "unknown encoding bogus"},
      {{"-Iutf-8", "-Obogus", "@/in", "@/out"}, 2, "unknown encoding bogus"},
      {{"-Iutf-8", "-Olatin1", "@/bad", "@/out"}, 1, "not valid utf-8 text at byte 2, line 1"},
      {{"-Iutf-8", "-Olatin1", "@/missing", "@/out"}, 1, "@/missing: cannot be read: No such file or directory"},
      {{"-Iutf-8", "-Olatin1", "@", "@/out"}, 1, "@: cannot be read: Is a directory"},
      {{"-Iutf-8", "-Olatin1", "@/in", "@/in"}, 2, "is the input itself"},
      {{"-Iutf-8", "@/in", "@/out"}, 2, "Usage:"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("uconvert");
    kt::write_file(dir + "/in", "text\n");
    kt::write_file(dir + "/bad", "ok\xff\xfe\n");
    kt::write_file(dir + "/out", "stale");
    std::vector<std::string> argv{uconvert()};
    // The directory is only known at run time, so a leading @ is replaced by it. "@" alone becomes
    // the directory itself, which is how the case with a directory as input is made.
    for (std::string a : c.args) argv.push_back(a[0] == '@' ? dir + a.substr(1) : a);
    kt::ProgramResult r = kt::run_program(argv);
    std::string message = c.message;
    if (message[0] == '@') message = dir + message.substr(1);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(kt::read_file(dir + "/out"), "stale") << c.message;
    EXPECT_EQ(kt::read_file(dir + "/in"), "text\n");
    // Only in, bad and out may be there: a failed run must not leave a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3) << c.message;
  }
}

TEST(UconvertTest, OutputThroughALinkKeepsItAndAFifoIsWrittenStraight) {
  std::string dir = kt::make_temp_dir("uconvert");
  kt::write_file(dir + "/in", "N~\n");
  kt::write_file(dir + "/target", "old\n");
  // Mode 0600 is set explicitly so that it can be recognised afterwards; an output created anew
  // would normally get other permissions.
  std::filesystem::permissions(dir + "/target", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("target", dir + "/link");
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  kt::ProgramResult r = kt::run_program({uconvert(), "-Ikelspat", "-Outf-8", dir + "/in", dir + "/link"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Renaming a finished file over the link would replace the link and leave target old. The link
  // has to be followed, so that target gets the text and keeps its mode.
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link"));
  EXPECT_EQ(kt::read_file(dir + "/target"), "\xc3\x91\n");
  EXPECT_EQ(std::filesystem::status(dir + "/target").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::string read;
  // Opening a FIFO for writing waits until someone opens it for reading, so the reader needs a
  // thread of its own; reading after the program had ended would block both sides.
  std::thread reader([&] { read = kt::read_file(dir + "/fifo"); });
  r = kt::run_program({uconvert(), "-Ikelspat", "-Outf-8", dir + "/in", dir + "/fifo"});
  // The join has to come before read is looked at, since the thread writes to that string.
  reader.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read, "\xc3\x91\n");
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "/fifo"));
  // The four are in, target, link and fifo, so neither way of writing has left a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 4);
}

TEST(UconvertTest, HelpNamesTheEnginesEncodings) {
  kt::ProgramResult r = kt::run_program({uconvert(), "--help"});
  EXPECT_EQ(r.status, 0);
  // The list goes to standard output, as help that was asked for, whereas the usage text for a
  // wrong command is looked for on standard error.
  for (const char* name : {"kelspat", "kelspas", "kelmora", "latin1", "kelrus", "shiftjis"})
    EXPECT_NE(r.out.find(name), std::string::npos) << name;
}

}  // namespace
