// A host translating many files in one process, with settings changed
// between the runs: each run prints what a fresh process given the same
// settings prints. Every case runs in a forked child that loads the shared
// library with dlopen, as a host does, and is compared with a second child
// that makes only the last run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "dict_builder.h"
#include "kelmora.h"
#include "loaded_engine.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

std::string& child_messages = kt::engine_messages();
using Engine = kt::LoadedEngine;

// What a run leaves: its result, its output file and what it printed on
// standard output (the console copy and any trace).
struct Run {
  int result = -1;
  std::string output, console;
  std::string text() const {
    return "result " + std::to_string(result) + "\n--- output\n" + output + "--- console\n" + console;
  }
};

// The last run of steps (each a setting change or a translation made by the
// step) in a child; the run is that of translating input after the steps.
std::string last_run(const std::string& dir, const std::function<void(Engine&)>& steps,
                     const std::function<void(Engine&)>& settings, const std::string& input) {
  std::string text;
  std::string report = kt::in_child([&] {
    Engine e;
    steps(e);
    settings(e);
    std::string console = dir + "/console.txt";
    std::fflush(stdout);
    if (!std::freopen(console.c_str(), "w", stdout)) return std::string("stdout not redirected\n");
    Run r;
    r.result = e.translate(input);
    std::fflush(stdout);
    r.output = kt::read_file(fs::path(input).replace_extension(".out").string());
    r.console = kt::read_file(console);
    return r.text();
  });
  return report;
}

// The last run after earlier ones, and the same run in a fresh process.
void expect_as_fresh(const std::string& dir, const std::function<void(Engine&)>& earlier,
                     const std::function<void(Engine&)>& settings, const std::string& input,
                     const std::string& expected_output) {
  std::string after = last_run(dir, earlier, settings, input);
  std::string fresh = last_run(dir, [](Engine&) {}, settings, input);
  EXPECT_EQ(after, fresh);
  EXPECT_NE(fresh.find("--- output\n" + expected_output + "--- console"), std::string::npos) << fresh;
}

class RunsInOneProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = kt::make_temp_dir("runs");
    plain = dir + "/plain.txt";
    kt::write_file(plain, "The man buys a big house.\n");
    engine_form = dir + "/form.txt";
    kt::write_file(engine_form, "C$THE MAN BUYS A BIG HOUSE .\n");
  }
  std::string dir, plain, engine_form;
};

TEST_F(RunsInOneProcessTest, InTextCodesOfAnEarlierFileEndWithTheHostsSettings) {
  std::string codes = dir + "/codes.txt";
  kt::write_file(codes, "$$AB $$SCZ C$THE MAN SLEEPS .\n");
  auto mode2 = [](Engine& e) { e.options({"-i2"}); };
  // TrOpts, or SetInputMode, starts a new series of files.
  expect_as_fresh(
      dir, [&](Engine& e) { e.options({"-i2"}), e.translate(codes); }, mode2, engine_form,
      "El hombre compra una casa grande.\n");
  expect_as_fresh(
      dir, [&](Engine& e) { e.options({"-i2"}), e.translate(codes); },
      [](Engine& e) { KT_EXPORT(e.lib, SetInputMode)(2); }, engine_form, "El hombre compra una casa grande.\n");
  // The glossaries that "$$SC" set give way to the host's.
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    e.options({"-i2"});
    e.translate(codes);
    char glossaries[16];
    k.equal(std::string(KT_EXPORT(e.lib, GetTopicalGlossaries)(glossaries, sizeof glossaries)), std::string("Z"),
            "set by the code");
    KT_EXPORT(e.lib, SetTopicalGlossaries)("0");
    k.equal(std::string(KT_EXPORT(e.lib, GetTopicalGlossaries)(glossaries, sizeof glossaries)), std::string("0"),
            "set again by the host");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(RunsInOneProcessTest, EveryInputModeSetsWhatItImplies) {
  std::string capitals = dir + "/caps.txt";
  kt::write_file(capitals, "THE MAN BUYS A BIG HOUSE.\n");
  auto caps_run = [&](Engine& e) { e.options({"-i5"}), e.translate(capitals); };
  expect_as_fresh(dir, caps_run, [](Engine& e) { e.options({"-i3"}); }, plain, "El hombre compra una casa grande.\n");
  expect_as_fresh(dir, caps_run, [](Engine& e) { KT_EXPORT(e.lib, SetInputMode)(3); }, plain,
                  "El hombre compra una casa grande.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    e.options({"-i5"});
    k.equal(KT_EXPORT(e.lib, GetInputMode)(), 5, "after -i5");
    k.equal(KT_EXPORT(e.lib, SetInputMode)(3), 5, "the mode before");
    k.equal(KT_EXPORT(e.lib, GetInputMode)(), 3, "after SetInputMode(3)");
    k.equal(KT_EXPORT(e.lib, SetInputMode)(5), 3, "SetInputMode(5) is taken");
    k.equal(KT_EXPORT(e.lib, GetInputMode)(), 5, "after SetInputMode(5)");
    KT_EXPORT(e.lib, RunLexicon)();
    k.equal(KT_EXPORT(e.lib, GetInputMode)(), 2, "a lexicon run reads mode 2");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(RunsInOneProcessTest, LoadTimeSettingsAfterTheLoadAreRefusedWithAMessage) {
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetStemOnly)(1);
    k.equal(KT_EXPORT(e.lib, SetTempMallocSize)(3000000), 3000000, "the store's size before the load");
    k.equal(e.translate(plain), 1, "the stem-only run");
    child_messages.clear();
    k.equal(KT_EXPORT(e.lib, SetStemOnly)(0), 1, "SetStemOnly(0) after the load keeps 1");
    k.equal(KT_EXPORT(e.lib, GetStemOnly)(), 1, "GetStemOnly says what is loaded");
    k.equal(KT_EXPORT(e.lib, SetStemOnly)(1), 1, "the same value is no change");
    k.equal(KT_EXPORT(e.lib, SetTempMallocSize)(4000000), 3000000, "the store's size stays");
    k.equal(KT_EXPORT(e.lib, SetDictionaryPath)((dir + "/other").c_str()), 0, "another directory is refused");
    k.equal(KT_EXPORT(e.lib, SetDictionaryPath)(kt::sample_dict_dir().c_str()), 1, "the same one is taken");
    char path[256];
    k.equal(std::string(KT_EXPORT(e.lib, GetDictionaryPath)(path, sizeof path)),
            kt::sample_dict_dir() + (kt::sample_dict_dir().back() == '/' ? "" : "/"), "the directory in use");
    e.options({"-D" + dir + "/other"});
    k.equal(KT_EXPORT(e.lib, GetOptionErrors)(), 1, "-D after the load is refused");
    const std::string refused =
        ": this setting counts only before the dictionaries are first loaded; it keeps its value\n";
    k.equal(child_messages,
            "SetStemOnly" + refused + "SetTempMallocSize" + refused + "SetDictionaryPath" + refused + "-D" + refused,
            "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST_F(RunsInOneProcessTest, TracingAndSpecialRunsEndWithTheExportsThatGovernThem) {
  // -d3's full tracing ends with SetDebugOptions.
  expect_as_fresh(
      dir, [&](Engine& e) { e.options({"-d3"}), e.translate(plain); },
      [](Engine& e) { KT_EXPORT(e.lib, SetDebugOptions)(0x100); }, plain, "El hombre compra una casa grande.\n");
  // -Pm and -PP end with RunRegular: no .mce file, a whole translation.
  expect_as_fresh(
      dir, [&](Engine& e) { e.options({"-Pm"}), e.translate(plain), fs::remove(dir + "/plain.mce"); },
      [](Engine& e) { KT_EXPORT(e.lib, RunRegular)(); }, plain, "El hombre compra una casa grande.\n");
  EXPECT_FALSE(fs::exists(dir + "/plain.mce"));
  expect_as_fresh(
      dir, [&](Engine& e) { e.options({"-PP"}), e.translate(plain); },
      [](Engine& e) { KT_EXPORT(e.lib, RunRegular)(); }, plain, "El hombre compra una casa grande.\n");
  // After a lexicon run the host sets back what RunLexicon set.
  std::string terms = dir + "/terms.txt";
  kt::write_file(terms, "HOUSE\n");
  expect_as_fresh(
      dir,
      [&](Engine& e) {
        KT_EXPORT(e.lib, SetDebugOptions)(0x100);
        KT_EXPORT(e.lib, RunLexicon)();
        e.translate(terms);
      },
      [](Engine& e) {
        KT_EXPORT(e.lib, RunRegular)();
        KT_EXPORT(e.lib, SetInputMode)(3);
        KT_EXPORT(e.lib, SetDocumentType)('X');
        KT_EXPORT(e.lib, SetDebugOptions)(0x100);
      },
      plain, "El hombre compra una casa grande.\n");
}

}  // namespace
