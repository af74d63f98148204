// The snapshots of a run through the library's exports, in a child process:
// the files of the passes named in hex_pass, the run's single ".hex" file
// with the sentence texts around its snapshots, the abort snapshot of a
// fault in the passes, and the diagnostic files that would replace the
// input or cannot be created, which the run skips.
#include "run/snapshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "interface/es_ling.h"
#include "kelmora.h"
#include "run/safeling.h"
#include "loaded_engine.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Runs small sentences and compares the snapshot files left in a fresh temporary directory with
// the expected names and text. One test drives the snapshot calls directly in this process; the
// others work inside kt::in_child, most of them by setting options through the library's exports
// and translating a document there. A child gathers its failed checks in a string, which the
// parent expects to be empty. Options must be set before the translation starts, and directories
// are listed after it, so an unexpected extra file fails a listing as well as a lacking one.
std::string& child_messages = kt::engine_messages();

// The library loaded in the child with the build's sample dictionaries.
using Engine = kt::LoadedEngine;

// The directory iterator promises no order, so the names are sorted before they are joined. A
// blank follows every name, the last one too: expected lists end in a blank, and an empty
// directory gives "".
std::string files_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

// The search goes on one character after the last hit, not after its end, so overlapping hits
// count: "aa" is found twice in "aaa".
size_t count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// The size is tested first because the subtraction would wrap round for a text shorter than its
// ending, and compare would then throw.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Which snapshots the debug bits and hex_pass ask for around the passes.
TEST(SnapshotChoiceTest, DebugBitsAndHexPassChooseTheSnapshots) {
  struct Case {
    uint32_t debug;
    const char* hex_pass;
    const char* files;
    const char* in_hex;  // the snapshots in the run's .hex file
  } cases[] = {
      {0, "", "", ""},
      {0x02, "", "a.aer a.bei a.bes ", ""},
      {0x20, "", "a.aer a.beh a.bei a.ber a.bes ", ""},
      {0x08, "", "a.hex ", "aer "},
      {0x08, "s", "a.hex ", "bes aes "},
      {0x08 | 0x20, "", "a.hex ", "bei beh bes ber aer "},
      {0x04 | 0x01 | 0x10 | 0x40 | 0x80, "", "", ""},
      {0, "hr", "a.aeh a.aer a.beh a.ber ", ""},
  };
  // A snapshot is named by b or a for before or after the pass, then e, then the pass letter. Bit
  // 0x02 alone gives aer, bei and bes as separate files; bit 0x08 gathers the snapshots in a.hex
  // instead, and a hex_pass of "s" then replaces the usual aer by bes and aes.
  for (const Case& c : cases) {
    kelmora_attach();
    kt::AaBuilder b;
    b.word("CAT", 0x10);
    b.finish();
    std::string dir = kt::make_temp_dir("choice");
    std::string base = dir + "/a";
    // The snapshot calls take no option arguments, so the choice has to stand in these two globals
    // before snapshot_open.
    debug_options = c.debug;
    std::snprintf(hex_pass, HEX_PASS_SIZE, "%s", c.hex_pass);
    snapshot_open(base.c_str());
    std::string verbose;
    // verbose_trace is sampled twice per pass, once after each call. It must be on between the two
    // calls of a pass in hex_pass and off again after the second: "s" gives "....s...".
    for (char letter : std::string("ihsr")) {
      snapshot_before_pass(base.c_str(), letter, "pass");
      verbose += verbose_trace ? letter : '.';
      snapshot_after_pass(base.c_str());
      verbose += verbose_trace ? letter : '.';
    }
    snapshot_close();
    EXPECT_EQ(files_in(dir), c.files) << std::hex << c.debug << " " << c.hex_pass;
    std::string hex = kt::read_file(dir + "/a.hex"), headers;
    // "\nSnapshot " is ten characters long, so at + 10 is the start of the three-letter name. A
    // case without a.hex must come out as "" here. The names are gathered in the order written,
    // which is why in_hex, unlike files, is not sorted.
    for (size_t at = hex.find("\nSnapshot "); at != std::string::npos; at = hex.find("\nSnapshot ", at + 1))
      headers += hex.substr(at + 10, 3) + " ";
    EXPECT_EQ(headers, c.in_hex) << std::hex << c.debug << " " << c.hex_pass;
    std::string expected_verbose;
    for (char letter : std::string("ihsr"))
      expected_verbose += std::string(std::strchr(c.hex_pass, letter) ? 1 : 0, letter) +
                          (std::strchr(c.hex_pass, letter) ? "." : "..");
    EXPECT_EQ(verbose, expected_verbose) << c.hex_pass;
  }
  // The last case leaves "hr" in hex_pass, so the attach that begins every case is made once more
  // before other tests use this process.
  kelmora_attach();
}

TEST(SnapshotTest, HexPassLettersGiveAFileBeforeAndAfterEachOfThosePasses) {
  std::string dir = kt::make_temp_dir("hexpass");
  kt::write_file(dir + "/doc.txt", "The man sees the big house.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetHexPass)("h4");
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    k.equal(files_in(dir), std::string("doc.ae4 doc.aeh doc.be4 doc.beh doc.out doc.txt "), "files: " + files_in(dir));
    for (const char* ext : {"beh", "aeh", "be4", "ae4"}) {
      std::string s = kt::read_file(dir + "/doc." + ext);
      // rfind with position 0 can match at the very start and nowhere else, which makes this a
      // test of the beginning.
      k.expect(s.rfind("00 ", 0) == 0, std::string(ext) + " does not begin with word zero: " + s.substr(0, 40));
      k.expect(ends_with(s, "HM AREA\n"), std::string(ext) + " does not end with the homograph area");
      // A record shows one of two marks, so the two counts are added: word zero, the six words of
      // the sentence and its end make 8.
      k.equal(count(s, "   MD-\n") + count(s, "   DM-"), size_t{8}, std::string(ext) + ": records 0 to EOS");
      k.expect(s.find(" HOUSE\n") != std::string::npos, std::string(ext) + " lacks HOUSE");
    }
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// The text without the lines that begin " WD=".
std::string without_slot_lines(const std::string& s) {
  std::string out;
  for (size_t at = 0; at < s.size();) {
    size_t end = s.find('\n', at);
    // The newline belongs to its line, so a dropped line leaves no blank line behind: "a\n
    // WD=06\nb" becomes "a\nb". A last line without a newline runs to the end of the text.
    end = end == std::string::npos ? s.size() : end + 1;
    if (s.compare(at, 4, " WD=") != 0) out.append(s, at, end - at);
    at = end;
  }
  return out;
}

TEST(SnapshotTest, HexFileOfTheRunHoldsEachSentenceWithItsSnapshotAfterTheLastPass) {
  std::string dir = kt::make_temp_dir("hexfile");
  kt::write_file(dir + "/doc.txt", "The man sees the house. The house is big.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x08);
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    k.equal(files_in(dir), std::string("doc.hex doc.out doc.txt "), "files: " + files_in(dir));
    std::string s = kt::read_file(dir + "/doc.hex");
    // Pass 1 writes its slot line (" WD=..") for every word it visits into
    // the open file; the rest is the run's own.
    k.expect(s.find("\n WD=06\n") != std::string::npos, "pass 1 slot lines");
    // Pass 1 runs after the input text is written and before the last snapshot, so its lines would
    // split the pieces that are compared below as one string.
    s = without_slot_lines(s);
    k.equal(count(s, "\nSnapshot "), size_t{2}, "snapshots");
    k.equal(count(s, "\nSnapshot aer - esrearr\n\n00 "), size_t{2}, "snapshot headers");
    size_t first = s.find("\nInput:\nTHE MAN SEES THE HOUSE . \n\nSnapshot aer - esrearr\n\n");
    // Position 0 means that nothing, not even a title, stands before the first sentence.
    k.expect(first == 0, "first sentence: " + s.substr(0, 120));
    size_t out1 = s.find("HM AREA\n\nOutput:\n");
    size_t in2 = s.find("\nInput:\nTHE HOUSE IS BIG . \n\nSnapshot aer");
    // The first sentence's output must come before the second one's input: a sentence is finished
    // in the file before the next begins.
    k.expect(out1 != std::string::npos && in2 != std::string::npos && out1 < in2, "sentence order");
    k.equal(count(s, "\nOutput:\n"), size_t{2}, "outputs");
    k.expect(ends_with(s, "\n"), "end");
    // A second run opens its own file.
    kt::write_file(dir + "/two.txt", "The dog sleeps.\n");
    // The debug bits are not set again; those given before the first run still hold for this one.
    k.equal(e.translate(dir + "/two.txt"), 1, "second result");
    k.equal(count(kt::read_file(dir + "/two.hex"), "\nSnapshot "), size_t{1}, "second file");
    k.equal(without_slot_lines(kt::read_file(dir + "/doc.hex")), s, "first file kept");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(SnapshotTest, DiagnosticFileThatWouldReplaceTheInputOrCannotBeMadeIsSkipped) {
  struct Case {
    const char* input;
    std::vector<std::string> options;
    uint32_t debug;
    const char* hex_pass;
    const char* refused;
  } cases[] = {
      {"doc.hex", {}, 0x08, "", "doc.hex"},
      {"doc.beh", {}, 0, "h", "doc.beh"},
      {"doc.mes", {}, 0x40, "", "doc.mes"},
      {"doc.mce", {"-Pm"}, 0, "", "doc.mce"},
  };
  // Each input bears the very name that its option would give the diagnostic file, since that name
  // is the input's with another extension. The run must still succeed, leave the input as it was,
  // report the refused name and write its translation.
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("diagsafe");
    const std::string text = "The man sees the house.\n";
    kt::write_file(dir + "/" + c.input, text);
    std::string report = kt::in_child([&] {
      kt::Checks k;
      Engine e;
      e.options(c.options);
      KT_EXPORT(e.lib, SetDebugOptions)(c.debug);
      KT_EXPORT(e.lib, SetHexPass)(c.hex_pass);
      k.equal(e.translate(dir + "/" + c.input), 1, "result");
      k.equal(kt::read_file(dir + "/" + c.input), text, "input changed");
      k.expect(child_messages.find("Unable to open " + dir + "/" + c.refused + " for output\n") != std::string::npos,
               "messages: " + child_messages);
      k.expect(!kt::read_file(dir + "/doc.out").empty(), "no output");
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.input;
  }
  // A ".hex" name that is a directory: the run goes on without the file.
  std::string dir = kt::make_temp_dir("diagdir");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  // A directory cannot be opened for writing by any user, so the failure does not depend on the
  // rights the test runs with.
  fs::create_directory(dir + "/doc.hex");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x08);
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    k.expect(child_messages.find("Unable to open " + dir + "/doc.hex for output\n") != std::string::npos,
             "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// The iterator holds a descriptor of its own while it counts, so the number is one too high. That
// cancels out when two calls are compared.
int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(SnapshotTest, HexFileOfARunThatEndsEarlyIsClosed) {
  std::string dir = kt::make_temp_dir("hexearly");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  fs::create_directory(dir + "/doc.nfw");  // the not-found list cannot be opened
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x08 | 0x10);
    // Counted after the library is loaded, so descriptors it keeps open from loading are not taken
    // for ones the run left behind.
    int before = open_descriptors();
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    k.equal(open_descriptors(), before, "open files after the run");
    // Shows that the file was made before the run gave up; without it, equal counts would prove
    // nothing about closing.
    k.expect(fs::exists(dir + "/doc.hex"), "no .hex file");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// A store to an address no process maps (not a null store, which the
// sanitizer build reports before the guard sees the fault).
void faulting_pass() {
  // volatile keeps the compiler from knowing the address, so it cannot drop or rewrite the store.
  volatile uintptr_t nowhere = 64;
  *reinterpret_cast<volatile int*>(nowhere) = 1;
}
constexpr LingStep FAULTING[] = {{'1', "epass1", faulting_pass}};

TEST(SnapshotTest, DeliberateFaultInThePassesWritesTheAbortSnapshot) {
  std::string dir = kt::make_temp_dir("abend");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kelmora_attach();
    // abend.hex is looked for in the working directory, not beside a document. The change of
    // directory stays in the child.
    if (chdir(dir.c_str()) != 0) return std::string("chdir\n");
    kt::HostMessages messages;
    kt::AaBuilder b;
    b.word("THE", 0x3C);
    b.word("CAT", 0x10);
    b.finish();
    // Replaces the real passes by the single faulting one, in the child's copy of the table
    // pointer.
    es_ling_steps = FAULTING;
    auto loop = [] {
      ling_thread_run("doc");
      return true;
    };
    // An unhandled fault would end the child before this check, so a true result shows that the
    // guard caught it and returned.
    k.expect(ling_run(loop), "fault handling");
    std::string s = kt::read_file(dir + "/abend.hex");
    // The code given to word() shows as its two hex digits followed by 00: 0x3C reads 3c00 and
    // 0x10 reads 1000. Numbering starts at 01 since 00 is word zero.
    k.expect(s.find("01 3c00 THE\n") != std::string::npos && s.find("02 1000 CAT\n") != std::string::npos,
             "abend.hex: " + s.substr(0, 80));
    k.expect(ends_with(s, "HM AREA\n"), "abend.hex ends");
    k.expect(messages.contains("Sentence Abort in epass1\n"), "messages: " + messages.text());
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
