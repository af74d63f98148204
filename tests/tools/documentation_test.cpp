// The documents run: every command that README.md and
// tools/DICTIONARY-FORMAT.md show is run as a reader would run it, from the
// top of a source tree after a build, and what the documents say it prints
// must be among what it prints; a document that drifts from the programs
// fails here.
//
// A command block is a code block (fenced, or in README.md indented by four
// spaces) whose first word is a program or a shell command. The dictionary
// guide tags its blocks: ```sh for commands, ```output for what the
// commands of the block before print; README.md's output blocks are the
// blocks that follow a command block after a paragraph ending in a colon.
// The build commands (cmake, ./test.sh, the fuzz campaign) are not run
// here: the files of the source tree that they name must exist. The tool's
// synopsis must be what `kelmora-dict --help` says.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

struct Block {
  int line = 0;     // the block's first line in its document
  std::string tag;  // a fenced block's tag, "" without one
  std::vector<std::string> lines;
  bool after_colon = false;  // the prose before it ends in ':'
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The code blocks of a document, fenced ones and (with indented) blocks
// indented by four spaces after a blank line.
std::vector<Block> blocks_of(const std::string& text, bool indented) {
  std::vector<Block> out;
  std::vector<std::string> l = lines_of(text);
  std::string prose;  // the last prose line before a block
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind("```", 0) == 0) {
      Block b{static_cast<int>(i + 1), trim(l[i].substr(3)), {}, !prose.empty() && prose.back() == ':'};
      for (++i; i < l.size() && l[i].rfind("```", 0) != 0; ++i) b.lines.push_back(l[i]);
      out.push_back(b);
      prose.clear();
    } else if (indented && l[i].rfind("    ", 0) == 0 && i > 0 && trim(l[i - 1]).empty()) {
      Block b{static_cast<int>(i + 1), "", {}, !prose.empty() && prose.back() == ':'};
      for (; i < l.size() && (l[i].rfind("    ", 0) == 0 || (trim(l[i]).empty() && i + 1 < l.size() &&
                                                               l[i + 1].rfind("    ", 0) == 0));
           ++i)
        b.lines.push_back(l[i].size() > 4 ? l[i].substr(4) : "");
      --i;
      out.push_back(b);
      prose.clear();
    } else if (!trim(l[i]).empty()) {
      prose = trim(l[i]);
    }
  }
  return out;
}

bool starts_with(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

bool is_command(const std::string& line) {
  static const char* const words[] = {"cmake ", "./build/", "build/", "printf ", "echo ", "mkdir ", "CC=",
                                      "./test.sh", "build-fuzz/", "cd build-fuzz", "kelmora-dict ", "cat ", "cp ", "sort ",
                                      ": "};
  for (const char* w : words)
    if (starts_with(line, w)) return true;
  return false;
}

// Commands that build or run campaigns: not run by a test.
bool is_build_step(const std::string& line) {
  return starts_with(line, "cmake ") || starts_with(line, "./test.sh") || starts_with(line, "CC=") ||
         starts_with(line, "build-fuzz/") || starts_with(line, "mkdir -p build-fuzz") ||
         starts_with(line, "cd build-fuzz") || starts_with(line, "tests/fuzz/");
}

// The block's commands as shell lines: continuations joined, and the
// build steps of a line (`cmake ... && ./build/kelmora ...`) dropped into
// build_steps.
std::string script_of(const Block& b, std::vector<std::string>& build_steps) {
  std::string script, line;
  bool in_here_doc = false;
  std::string here_end;
  for (const std::string& raw : b.lines) {
    if (in_here_doc) {
      script += raw + "\n";
      if (raw == here_end) in_here_doc = false;
      continue;
    }
    line += raw;
    if (!line.empty() && line.back() == '\\') {
      line.pop_back();
      continue;
    }
    std::string kept;
    size_t start = 0;
    while (start <= line.size()) {
      size_t amp = line.find(" && ", start);
      std::string part = trim(line.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
      if (is_build_step(part)) {
        build_steps.push_back(part);
      } else if (!part.empty()) {
        kept += (kept.empty() ? "" : " && ") + part;
      }
      if (amp == std::string::npos) break;
      start = amp + 4;
    }
    size_t here = kept.find("<<'");
    if (here != std::string::npos) {
      here_end = kept.substr(here + 3, kept.find('\'', here + 3) - here - 3);
      in_here_doc = true;
    }
    if (!kept.empty()) script += kept + "\n";
    line.clear();
  }
  return script;
}

// A reader's tree: build/ with the programs and a copy of the sample
// dictionaries, the sources' data/ and tests/.
std::string reader_tree(const std::string& tag) {
  std::string dir = kt::make_temp_dir(tag);
  fs::create_directory(dir + "/build");
  fs::create_directory(dir + "/build/dict");
  for (const char* p : {"kelmora", "kelmora-dict", "kelmora-tables", "uconvert"})
    fs::create_symlink(kt::binary_dir() + "/" + p, dir + "/build/" + p);
  for (const auto& e : fs::directory_iterator(kt::binary_dir() + "/dict"))
    fs::copy_file(e.path(), dir + "/build/dict/" + e.path().filename().string());
  fs::create_directory_symlink(kt::source_dir() + "/data", dir + "/data");
  fs::create_directory_symlink(kt::source_dir() + "/tests", dir + "/tests");
  return dir;
}

kt::ProgramResult run_script(const std::string& dir, const std::string& script) {
  return kt::run_program({"/bin/sh", "-c",
                          "set -e\ncd '" + dir + "'\nexport PATH=\"$PWD/build:$PATH\" LC_ALL=C\n" + script});
}

// Every expected line, in order, among the output's lines (trailing blanks
// aside).
std::string missing_lines(const std::vector<std::string>& expected, const std::string& out) {
  std::vector<std::string> got = lines_of(out);
  size_t at = 0;
  for (const std::string& e : expected) {
    if (trim(e).empty()) continue;
    while (at < got.size() && trim(got[at]) != trim(e)) ++at;
    if (at == got.size()) return e;
    ++at;
  }
  return "";
}

// Runs a document's command blocks in order in one reader's tree, each
// checked against the output block after it.
void run_document(const std::string& name, bool readme) {
  const std::string text = kt::read_file(kt::source_dir() + "/" + name);
  ASSERT_FALSE(text.empty()) << name;
  std::vector<Block> blocks = blocks_of(text, readme);
  const std::string dir = reader_tree("doc");
  const kt::ProgramResult help = kt::run_program({kt::binary_dir() + "/kelmora-dict", "--help"});
  int run = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    if (b.lines.empty() || !is_command(b.lines[0])) continue;
    const std::string where = name + ":" + std::to_string(b.line);
    // The synopsis: lines of the tool with the names of what they take.
    if (b.tag.empty() && starts_with(b.lines[0], "kelmora-dict ") && b.lines[0].find("SOURCE") != std::string::npos) {
      for (const std::string& l : b.lines)
        EXPECT_NE(help.out.find("  " + l + "\n"), std::string::npos) << where << ": not in --help: " << l;
      continue;
    }
    if (!readme) {
      ASSERT_EQ(b.tag, "sh") << where << ": a block of commands is tagged sh";
    }
    std::vector<std::string> build_steps;
    const std::string script = script_of(b, build_steps);
    for (const std::string& step : build_steps) {
      std::istringstream words(step);
      for (std::string w; words >> w;) {
        // A path of the source tree, also as the campaign names it from
        // inside build-fuzz/ ("../tests/...").
        size_t t = w.find("tests/");
        if (t == std::string::npos || w.ends_with("_fuzz")) continue;  // a fuzzer the build makes
        size_t from = t >= 3 && w.compare(t - 3, 3, "../") == 0 ? t - 3 : t;
        if (from == 0 || w[from - 1] == '=') {
          EXPECT_TRUE(fs::exists(kt::source_dir() + "/" + w.substr(t))) << where << ": " << step << " needs " << w;
        }
      }
    }
    if (script.empty()) continue;
    ++run;
    kt::ProgramResult r = run_script(dir, script);
    EXPECT_EQ(r.status, 0) << where << ":\n" << script << "gave:\n" << r.out << r.err;
    const Block* expected = nullptr;
    if (i + 1 < blocks.size()) {
      const Block& n = blocks[i + 1];
      if (readme ? n.after_colon && !n.lines.empty() && !is_command(n.lines[0]) : n.tag == "output") expected = &n;
    }
    if (expected) {
      std::string missing = missing_lines(expected->lines, r.out);
      EXPECT_EQ(missing, "") << where << ": the output lacks this line (in order):\n" << missing << "\nit printed:\n"
                             << r.out;
    }
  }
  EXPECT_GT(run, 0) << name << " shows no command";
  fs::remove_all(dir);
}

TEST(Documentation, ReadmeCommandsRunAsShown) { run_document("README.md", true); }

TEST(Documentation, DictionaryGuideCommandsRunAsShown) { run_document("tools/DICTIONARY-FORMAT.md", false); }

std::set<std::string> files_in(const std::string& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

// What the README says a run leaves beside its input: the output and the
// files asked for, and a lexicon run its sides.
TEST(Documentation, WhatARunLeavesIsWhatTheReadmeSays) {
  const std::string host = kt::binary_dir() + "/kelmora";
  struct {
    std::vector<std::string> options;
    std::set<std::string> left;
  } runs[] = {
      {{}, {"t.txt", "t.out"}},
      {{"-n"}, {"t.txt", "t.out", "t.nfw"}},
      {{"-c"}, {"t.txt", "t.out", "t.pre", "t.tip", "t.top"}},
      {{"-Pl"}, {"t.txt", "t.out", "t.pre", "t.tip", "t.top", "t.lex"}},
      {{"-Pl", "-o", "x.out"}, {"t.txt", "x.out", "t.pre", "x.tip", "x.top", "t.lex"}},
  };
  for (const auto& r : runs) {
    const std::string dir = kt::make_temp_dir("leaves");
    ASSERT_TRUE(kt::write_file(dir + "/t.txt", "HOUSE\nTHE MAN\n"));
    std::vector<std::string> argv{host};
    for (const std::string& o : r.options) argv.push_back(o == "x.out" ? dir + "/x.out" : o);
    argv.push_back(dir + "/t.txt");
    kt::ProgramResult p = kt::run_program(argv);
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(files_in(dir), r.left) << testing::PrintToString(r.options);
    fs::remove_all(dir);
  }
  // An input named like an output gets FILE.ou~.
  const std::string dir = kt::make_temp_dir("leaves");
  ASSERT_TRUE(kt::write_file(dir + "/a.out", "The man sleeps.\n"));
  EXPECT_EQ(kt::run_program({host, dir + "/a.out"}).status, 0);
  EXPECT_EQ(files_in(dir), (std::set<std::string>{"a.out", "a.ou~"}));
  fs::remove_all(dir);
}

// With debug bit 0x04 the stages of the sentence are named in the debug
// file and the passes on standard error, as the README says.
TEST(Documentation, StageAndPassTraceGoWhereTheReadmeSays) {
  const std::string dir = kt::make_temp_dir("trace");
  ASSERT_TRUE(kt::write_file(dir + "/one.txt", "The man sees the big house.\n"));
  kt::ProgramResult p = kt::run_program({kt::binary_dir() + "/kelmora", "--debug-file", dir + "/one.trace",
                                         "--debug-options", "0x04", dir + "/one.txt"});
  EXPECT_EQ(p.status, 0);
  const std::string trace = kt::read_file(dir + "/one.trace");
  EXPECT_NE(trace.find("Now attempting dlu_lookup\n"), std::string::npos);
  EXPECT_EQ(trace.find("Now attempting epass1"), std::string::npos);
  EXPECT_NE(p.err.find("Now attempting epass1\n"), std::string::npos) << p.err;
  EXPECT_EQ(p.out.find("Now attempting"), std::string::npos);
  fs::remove_all(dir);
}

// The README names a libFuzzer dictionary for every fuzz target.
TEST(Documentation, EveryFuzzTargetHasItsDictionary) {
  for (const char* t : {"text", "dict_file", "dict_source", "tr_opts"}) {
    EXPECT_TRUE(fs::exists(kt::source_dir() + "/tests/fuzz/" + t + ".dict")) << t;
    EXPECT_TRUE(fs::is_directory(kt::source_dir() + "/tests/fuzz/seeds/" + t)) << t;
  }
}

}  // namespace
