// The file road through the library's exports, in a child process that
// loads the library with dlopen: the run's file names, the work files that
// the debug bits keep, an abort before the first run, a second translation
// while one runs, inputs that cannot be used, an input that a written file
// (the output, a kept work file, the debug file) would overwrite, the
// user's files named like work files left alone, the external converter
// failing and converting, a write error keeping the old output, outputs
// through links, with their modes and into FIFOs, a run that ends early
// closing what it opened, interactive mode 1 on the standard streams, and
// the time report.
#include "run/xx_tran.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "kelmora.h"
#include "loaded_engine.h"
#include "test_paths.h"
#include "translation.h"

namespace fs = std::filesystem;

namespace {

// ---- in-process: names and the time report ------------------------------------

class FileNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { kelmora_attach(); }
  void TearDown() override { kelmora_attach(); }
};

TEST_F(FileNamesTest, NamesComeFromTheInputAndTheOutput) {
  struct Case {
    const char* input;
    const char* output;
    const char* base;
    const char* out;
    const char* pre;
    const char* nfw;
  } cases[] = {
      {"doc.txt", "", "doc", "doc.out", "doc.pre", "doc.nfw"},
      {"doc.txt", "res.txt", "doc", "res.txt", "res.pre", "res.nfw"},
      {"a.b.txt", "", "a.b", "a.b.out", "a.b.pre", "a.b.nfw"},
      {"notes", "", "notes", "notes.out", "notes.pre", "notes.nfw"},
      {"x.out", "", "x", "x.ou~", "x.pre", "x.nfw"},          // the output would be the input
      {"doc.txt", "x.pre", "doc", "x.pre", "x.pr~", "x.nfw"},  // a work file would be the output
      {"v1.2/notes", "", "v1.2/notes", "v1.2/notes.out", "v1.2/notes.pre", "v1.2/notes.nfw"},
  };
  for (const Case& c : cases) {
    std::strcpy(output_file_name, c.output);
    ASSERT_TRUE(xx_make_file_names(c.input)) << c.input;
    EXPECT_STREQ(input_file_name, c.input);
    EXPECT_STREQ(base_name, c.base) << c.input;
    EXPECT_STREQ(output_file_name, c.out) << c.input;
    EXPECT_STREQ(work_names.pre, c.pre) << c.input;
    EXPECT_STREQ(work_names.nfw, c.nfw) << c.input;
  }
}

TEST_F(FileNamesTest, NameTooLongForItsFieldIsRefused) {
  kt::HostMessages messages;
  output_file_name[0] = '\0';
  std::string input(FILE_NAME_SIZE - 3, 'n');  // fits; its ".out" does not
  EXPECT_FALSE(xx_make_file_names(input.c_str()));
  EXPECT_TRUE(messages.contains("is too long")) << messages.text();
}

TEST_F(FileNamesTest, TimeReportSaysHoursMinutesAndSeconds) {
  kt::HostMessages messages;
  struct Case {
    long seconds;
    const char* text;
  } cases[] = {
      {61, "\nTranslation Time: 0 Hours, 1 Minutes, 1 Second\n"},
      {0, "\nTranslation Time: 0 Hours, 0 Minutes, 0 Seconds\n"},
      {7322, "\nTranslation Time: 2 Hours, 2 Minutes, 2 Seconds\n"},
  };
  for (const Case& c : cases) {
    messages.clear();
    timer_report_seconds(c.seconds);
    EXPECT_EQ(messages.text(), c.text);
  }
}

// ---- through the exports --------------------------------------------------------

std::string& child_messages = kt::engine_messages();
int status_calls = 0;
void count_status(int32_t, int32_t) { ++status_calls; }

// The library loaded in a child, with the build's sample dictionaries or
// those given.
using Engine = kt::LoadedEngine;

// The files of dir, by name.
std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// A stem dictionary whose words print their one meaning; the LS and idiom
// dictionaries are empty.
const char WORDS[] = R"(
entry "."
  - ls=0x000001
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
)";

struct Word {
  const char* key;
  unsigned pos;
  const char* meaning;
  unsigned cls = 0;   // the class byte when it is not the part of speech
  unsigned code = 0;  // the meaning code, when it has one
};
constexpr Word DICTIONARY_WORDS[] = {
    {"AND", 0x64, "Y"},          {"BIG", 0x20, "GRANDE"},      {"CHILDREN", 0x10, "NIN~OS"},
    {"DOG", 0x10, "PERRO"},      {"GARDEN", 0x10, "JARDI'N"},  {"HOUSE", 0x10, "CASA"},
    {"IN", 0x50, "EN"},          {"MAN", 0x10, "HOMBRE"},      {"OF", 0x50, "DE"},
    {"OLD", 0x20, "VIEJO"},      {"SLEEPS", 0x04, "DUERME"},   {"SMALL", 0x20, "PEQUEN~O"},
    {"THE", 0x3C, "EL", 0x3D, 0x80000010},       {"WALKS", 0x04, "CAMINA"},    {"WHITE", 0x20, "BLANCO"},
    {"WITH", 0x50, "CON"},
};

std::string dictionary_source() {
  std::string source = WORDS;
  unsigned ls = 2;
  for (const Word& w : DICTIONARY_WORDS) {
    char entry[256];
    char code[32] = "";
    if (w.code) std::snprintf(code, sizeof code, " code=0x%08X", w.code);
    std::snprintf(entry, sizeof entry,
                  "entry \"%s\"\n  - ls=0x%06X\n  B pos=0x%02X class=0x%02X\n"
                  "  F sel=0x01 gloss=0 num=1%s text=\"%s\"\n",
                  w.key, ls++, w.pos, w.cls ? w.cls : w.pos, code, w.meaning);
    source += entry;
  }
  return source;
}

// Those words as the stem dictionary beside empty LS and idiom dictionaries.
::testing::AssertionResult build_dictionaries(kt::DictBuilder& dict) {
  if (dict.build("es_st", dictionary_source(), "--compress") && dict.build("es_ls", "") && dict.build("es_idr", ""))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << dict.output();
}

TEST(TranslateFileTest, TwoSentenceFileGivesTheExactOutputAndMessages) {
  kt::DictBuilder dict("twosentences");
  ASSERT_TRUE(build_dictionaries(dict));
  std::string dir = kt::make_temp_dir("twosentences");
  kt::write_file(dir + "/doc.txt",
                 "The old man walks in the small garden of the big white house with the\r\n"
                 "children and the dog.  The dog sleeps.\r\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e(dict.dir());
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    // The first meanings with the verbs conjugated and the adjectives after
    // their nouns (the dictionary gives no genders or adjective classes, so
    // nothing agrees), OF's DE contracted with the article, wrapped at 70
    // columns of Latin-1 letters.
    k.equal(kt::read_file(dir + "/doc.out"),
            std::string("El hombre viejo camina en el jard\xedn peque\xf1o del casa blanco grande con\n"
                        "el ni\xf1os y el perro.  El perro duerme.\n"),
            "output: " + kt::read_file(dir + "/doc.out"));
    k.equal(kt::sentence_aborts(kt::read_file(dir + "/doc.out"), child_messages), std::string(), "aborts");
    const std::string in_order[] = {
        "Dictionary path is " + dict.dir() + "/\n",
        "\nLoading Dictionaries into memory",
        "THE OLD MAN WALKS IN THE SMALL GARDEN OF THE BIG WHITE HOUSE WITH THE CHILDREN AND THE DOG . \n"
        "THE DOG SLEEPS . \n"
        "\nTranslation Time: 0 Hours, 0 Minutes, ",
    };
    size_t at = 0;
    for (const std::string& m : in_order) {
      size_t found = child_messages.find(m, at);
      k.expect(found != std::string::npos, "message not in order: " + m);
      if (found != std::string::npos) at = found + m.size();
    }
    k.expect(child_messages.compare(at, std::string::npos, "0 Seconds\n") == 0 ||
                 child_messages.compare(at, std::string::npos, "1 Second\n") == 0,
             "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// A long text of the dictionary's words with words it lacks, numbers and
// commas; sentences of one to 40 words, and now and then one longer than
// the reader's 120-word cap.
std::string long_text(int words) {
  const char* extra[] = {"zorbit", "Quell", "42", "3.5", "X-RAY", "it's", "(again)", "\"so\""};
  std::string t;
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < words;) {
    int length = next(25) == 0 ? 130 + static_cast<int>(next(40)) : 1 + static_cast<int>(next(40));
    for (int w = 0; w < length; ++w, ++i) {
      std::string word = next(8) == 0 ? extra[next(std::size(extra))] : DICTIONARY_WORDS[next(std::size(DICTIONARY_WORDS))].key;
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (w == 0) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      t += word;
      t += w + 1 == length ? (next(5) == 0 ? "?" : ".") : (next(9) == 0 ? ", " : " ");
    }
    t += next(3) == 0 ? "\n\n" : next(2) ? "\n" : "  ";
  }
  return t;
}

TEST(TranslateFileTest, LinguisticsThreadAndDriversThreadTranslateAlike) {
  kt::DictBuilder dict("alike");
  ASSERT_TRUE(build_dictionaries(dict));
  std::string dir = kt::make_temp_dir("alike");
  kt::write_file(dir + "/long.txt", long_text(20000));
  // A copy of the sample: debug bit 0x02 also takes snapshots beside the input.
  kt::write_file(dir + "/sample.txt", kt::read_file(kt::source_dir() + "/data/sample.txt"));
  struct Case {
    std::string input, dictionaries;
  } cases[] = {{dir + "/sample.txt", kt::sample_dict_dir()}, {dir + "/long.txt", dict.dir()}};
  for (const Case& c : cases) {
    std::string report = kt::in_child([&] {
      kt::Checks k;
      Engine e(c.dictionaries);
      k.equal(KT_EXPORT(e.lib, Load)(), 0, "load");
      std::string out[2], messages[2];
      for (int driver = 0; driver < 2; ++driver) {
        KT_EXPORT(e.lib, SetDebugOptions)(driver ? 0x202 : 0x200);  // 0x200: nothing on the console
        child_messages.clear();
        out[driver] = dir + (driver ? "/driver.out" : "/thread.out");
        k.equal(e.translate(c.input, out[driver]), 1, "result");
        messages[driver] = child_messages.substr(0, child_messages.find("\nTranslation Time"));
      }
      std::string on_thread = kt::read_file(out[0]);
      k.expect(on_thread.size() > 100, "output: " + on_thread);
      k.expect(on_thread == kt::read_file(out[1]), "outputs differ");
      k.expect(messages[0] == messages[1], "messages differ:\n" + messages[0] + "---\n" + messages[1]);
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.input;
  }
}

TEST(TranslateFileTest, DebugBitsKeepTheNotFoundListAndTheIntermediateText) {
  struct Case {
    uint32_t debug;
    const char* files;
  } cases[] = {
      {0, "doc.out doc.txt "},
      {0x10, "doc.nfw doc.out doc.txt "},
      {0x80, "doc.out doc.pre doc.tip doc.top doc.txt "},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("debugbits");
    kt::write_file(dir + "/doc.txt", "The man sees the house. The house is big.\n");
    std::string report = kt::in_child([&] {
      kt::Checks k;
      Engine e;
      KT_EXPORT(e.lib, SetDebugOptions)(c.debug);
      k.equal(e.translate(dir + "/doc.txt"), 1, "result");
      k.equal(joined(files_in(dir)), std::string(c.files), "files: " + joined(files_in(dir)));
      k.equal(kt::sentence_aborts(kt::read_file(dir + "/doc.out"), child_messages), std::string(), "aborts");
      return k.failures;
    });
    EXPECT_EQ(report, "") << std::hex << c.debug;
  }
}

// An abort asked for before the first run stops the dictionary load: a
// stopped load is a failed one, so the next run loads the dictionaries
// again and translates with them.
TEST(TranslateFileTest, AbortBeforeTheFirstRunStopsTheLoadAndTheNextRunLoadsAgain) {
  std::string dir = kt::make_temp_dir("abort");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    static int32_t stop = 1;
    KT_EXPORT(e.lib, SetAbortVariable)(&stop);
    KT_EXPORT(e.lib, SetStatusFunction)(count_status);
    int before = open_descriptors();
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    k.equal(open_descriptors(), before, "open files after the run");
    k.equal(status_calls, 0, "status reports");
    k.expect(child_messages.find("stopped at the host's request\n") != std::string::npos, "messages: " + child_messages);
    k.expect(child_messages.find("Translation Time") == std::string::npos, "an aborted run reports no time");
    k.expect(child_messages.find("MAN") == std::string::npos, "a word was read: " + child_messages);
    stop = 0;
    k.equal(e.translate(dir + "/doc.txt"), 1, "the next run");
    k.equal(kt::read_file(dir + "/doc.out"), std::string("El hombre ve la casa.\n"), "output");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// The library runs one translation at a time: a second call while one is
// under way is refused at once, and the first one ends whole.
TEST(TranslateFileTest, ASecondTranslationWhileOneRunsIsRefused) {
  std::string dir = kt::make_temp_dir("twothreads");
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "The man sees the big house. ";
  kt::write_file(dir + "/long.txt", text + "\n");
  kt::write_file(dir + "/short.txt", "The man sees the house.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    static std::atomic<bool> started{false};
    static std::mutex lock;
    static std::string seen;
    KT_EXPORT(e.lib, SetMessageFunction)([](const char* t) {
      std::lock_guard<std::mutex> hold(lock);
      seen += t;
    });
    KT_EXPORT(e.lib, SetStatusFunction)([](int32_t, int32_t) { started = true; });
    int first = -1;
    std::thread running([&] { first = e.translate(dir + "/long.txt"); });
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!started && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int second = e.translate(dir + "/short.txt");
    running.join();
    k.expect(started, "the first translation never reported its progress");
    k.equal(second, 0, "the second call");
    k.equal(first, 1, "the first call");
    {
      std::lock_guard<std::mutex> hold(lock);
      k.expect(seen.find("TranslateFile: a translation is already running\r\n") != std::string::npos,
               "messages: " + seen.substr(0, 2000));
    }
    k.expect(!fs::exists(dir + "/short.out"), "the refused call wrote its output");
    k.equal(kt::sentence_aborts(kt::read_file(dir + "/long.out"), ""), std::string(), "aborts");
    k.equal(e.translate(dir + "/short.txt"), 1, "a call after the first has ended");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// What cannot be translated is refused with the system's reason before
// anything is written: a directory as the input, customer dictionaries
// that are missing, damaged or given in each other's place.
TEST(TranslateFileTest, InputsThatCannotBeUsedFailTheRun) {
  std::string dir = kt::make_temp_dir("badinput");
  fs::create_directory(dir + "/folder");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  kt::write_file(dir + "/damaged.cds", "not a dictionary");
  kt::write_file(dir + "/damaged.cdx", "not a dictionary");
  fs::copy_file(kt::sample_dict_dir() + "/sample.cdx", dir + "/swapped.cds");
  fs::copy_file(kt::sample_dict_dir() + "/sample.cds", dir + "/swapped.cdx");
  struct Case {
    const char* input;
    const char* customer;
    std::string message;
  } cases[] = {
      {"folder", "", "Unable to open " + dir + "/folder for input: Is a directory\n"},
      {"doc.txt", "missing", "Unable to open dictionary " + dir + "/missing.cds: No such file or directory\n"},
      {"doc.txt", "damaged", "Dictionary " + dir + "/damaged.cds has no header\n"},
      {"doc.txt", "swapped", "Dictionary " + dir + "/swapped.cds holds no stem records"},
  };
  for (const Case& c : cases) {
    std::string report = kt::in_child([&] {
      kt::Checks k;
      Engine e;
      if (*c.customer) e.options({"-C" + dir + "/" + c.customer});
      k.equal(e.translate(dir + "/" + c.input, dir + "/result.out"), 0, "result");
      k.expect(child_messages.find(c.message) != std::string::npos, "messages: " + child_messages);
      if (*c.customer)
        k.expect(child_messages.find("Unable to load the customer dictionaries") != std::string::npos,
                 "messages: " + child_messages);
      k.expect(child_messages.find("Translation Time") == std::string::npos, "a time was reported");
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.input << " " << c.customer;
  }
  std::string report = kt::in_child([&] {  // the sample's customer dictionaries are good
    kt::Checks k;
    Engine e;
    e.options({"-C" + kt::sample_dict_dir() + "/sample"});
    k.equal(e.translate(dir + "/doc.txt"), 1, "result: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(TranslateFileTest, InputThatAWrittenFileWouldReplaceIsRefusedAndKept) {
  struct Case {
    const char* input;
    const char* output;
    const char* option;   // an option of the run, or ""
    const char* refused;  // the name in the message
    const char* what;
  } cases[] = {
      {"doc.pre", "", "-c", "doc.pre", "the kept work file"},  // the intermediate text that -c keeps
      {"doc.nfw", "", "-n", "doc.nfw", "the kept work file"},  // the not-found list
      {"doc.txt", "doc.txt", "", "doc.txt", "the output"},
      {"doc.txt", "link.out", "-c", "link.pre", "the kept work file"},  // link.pre is doc.txt by another name
      {"doc.txt", "link.pre", "", "link.pre", "the output"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("spare");
    const std::string text = "The man sees the house.\n";
    kt::write_file(dir + "/" + c.input, text);
    fs::create_hard_link(dir + "/" + c.input, dir + "/link.pre");
    std::string report = kt::in_child([&] {
      kt::Checks k;
      Engine e;
      if (*c.option) e.options({c.option});
      std::string out = *c.output ? dir + "/" + c.output : "";
      k.equal(e.translate(dir + "/" + c.input, out), 0, "result");
      k.equal(child_messages,
              "Unable to open " + dir + "/" + c.refused + " for output: " + c.what + " is the input file " + dir + "/" +
                  c.input + "\n",
              "message: " + child_messages);
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.input << " " << c.option;
    EXPECT_EQ(kt::read_file(dir + "/" + c.input), text) << c.input;
    EXPECT_EQ(files_in(dir).size(), 2u) << joined(files_in(dir));
  }
}

// A host that opened the input as its debug file would make the input grow
// while it is read: the run is refused and the input kept.
TEST(TranslateFileTest, DebugFileThatIsTheInputIsRefused) {
  std::string dir = kt::make_temp_dir("debugself");
  const std::string text = "The man sees the house.\n";
  kt::write_file(dir + "/doc.txt", text);
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    k.equal(KT_EXPORT(e.lib, SetDebugFile)((dir + "/doc.txt").c_str()), 1, "debug file opened");
    KT_EXPORT(e.lib, SetDebugOptions)(0x04);
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    k.equal(child_messages, "The debug file is the input file " + dir + "/doc.txt; nothing was translated\n",
            "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(kt::read_file(dir + "/doc.txt"), text);
  EXPECT_EQ(joined(files_in(dir)), "doc.txt ");
}

// A write that fails (here the file size limit; a full disk alike) fails
// the run: the old output stays as it was and no temporary file is left.
TEST(TranslateFileTest, WriteErrorKeepsTheOldOutput) {
  std::string dir = kt::make_temp_dir("writeerror");
  std::string text;
  for (int i = 0; i < 200; ++i) text += "C$THE MAN SEES THE HOUSE .\n";
  kt::write_file(dir + "/doc.txt", text);
  kt::write_file(dir + "/doc.out", "an earlier translation\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    e.options({"-i2"});
    KT_EXPORT(e.lib, SetDebugOptions)(0x300);  // nothing on the console
    k.equal(KT_EXPORT(e.lib, Load)(), 0, "load");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    // The printed text goes into a work file first, which the conversion of
    // the Spanish notation then writes into the output.
    k.expect(child_messages.find("for " + dir + "/doc.out: File too large\n") != std::string::npos,
             "messages: " + child_messages);
    k.expect(child_messages.find("Translation Time") == std::string::npos, "reported as done");
    return k.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(kt::read_file(dir + "/doc.out"), "an earlier translation\n");
  EXPECT_EQ(joined(files_in(dir)), "doc.out doc.txt ");
}

// The build's programs (the converter among them) come first on the path.
std::string path_with_build() { return kt::binary_dir() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : ""); }

// The files asked for beside the output (-n's list, -c's intermediate text
// and sides) are written as the output is: a run that fails after writing
// them (here the output's conversion fails) leaves the old ones as they
// were, a symbolic link among them included, and no temporary file; a run
// that succeeds puts them in place through the link and writes a FIFO
// straight.
TEST(TranslateFileTest, FilesAskedForAreWrittenAsTheOutputIs) {
  std::string dir = kt::make_temp_dir("keptfiles");
  fs::create_directory(dir + "/bin");
  // A converter that knows every character set and converts nothing.
  kt::write_file(dir + "/bin/uconvert", "#!/bin/sh\n[ \"$3\" = /dev/null ] && exit 0\nexit 3\n");
  fs::permissions(dir + "/bin/uconvert", fs::perms::owner_all);
  fs::create_directory(dir + "/run");
  const std::string run = dir + "/run";
  kt::write_file(run + "/doc.txt", "The man sees the zorbit.\n");
  const char* olds[] = {"doc.out", "doc.pre", "doc.tip", "doc.top", "nfw.target"};
  for (const char* old : olds) kt::write_file(run + "/" + old, std::string("old ") + old + "\n");
  fs::create_symlink("nfw.target", run + "/doc.nfw");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    setenv("PATH", (dir + "/bin").c_str(), 1);
    Engine e;
    e.options({"-Outf-8"});
    KT_EXPORT(e.lib, SetDebugOptions)(0x390);  // -n and -c, nothing on the console
    k.equal(e.translate(run + "/doc.txt"), 0, "result");
    k.expect(child_messages.find("The converter uconvert failed (status 3)") != std::string::npos,
             "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
  for (const char* old : olds) EXPECT_EQ(kt::read_file(run + "/" + old), std::string("old ") + old + "\n") << old;
  EXPECT_TRUE(fs::is_symlink(run + "/doc.nfw"));
  EXPECT_EQ(joined(files_in(run)), "doc.nfw doc.out doc.pre doc.tip doc.top doc.txt nfw.target ");

  fs::remove(run + "/doc.top");
  ASSERT_EQ(mkfifo((run + "/doc.top").c_str(), 0600), 0);
  report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x390);
    std::string top;
    std::thread reader([&] { top = kt::read_file(run + "/doc.top"); });
    k.equal(e.translate(run + "/doc.txt"), 1, "result: " + child_messages);
    reader.join();
    k.expect(top.find("ZORBIT") != std::string::npos, "the target side: " + top);
    return k.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(kt::read_file(run + "/doc.out"), "El hombre ve el zorbit.\n");
  EXPECT_EQ(kt::read_file(run + "/nfw.target"), "zorbit\n");
  EXPECT_TRUE(fs::is_symlink(run + "/doc.nfw"));
  EXPECT_NE(kt::read_file(run + "/doc.pre").find("THE MAN SEES THE ZORBIT"), std::string::npos);
  EXPECT_NE(kt::read_file(run + "/doc.tip").find("ZORBIT"), std::string::npos);
  EXPECT_TRUE(fs::is_fifo(run + "/doc.top"));
  EXPECT_EQ(joined(files_in(run)), "doc.nfw doc.out doc.pre doc.tip doc.top doc.txt nfw.target ");
}

// A side that cannot be written (a FIFO whose reader went away) fails the
// run as a write error of the output does: the file and the reason are
// named and the old output is kept.
TEST(TranslateFileTest, SideThatCannotBeWrittenFailsTheRun) {
  std::string dir = kt::make_temp_dir("sideerror");
  // More text than a pipe holds, so that writing a side into a FIFO whose
  // reader has gone fails whenever the reader leaves.
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "The man sees the house.\n";
  kt::write_file(dir + "/doc.txt", text);
  kt::write_file(dir + "/doc.out", "an earlier translation\n");
  for (const char* side : {"/doc.tip", "/doc.top"}) ASSERT_EQ(mkfifo((dir + side).c_str(), 0600), 0);
  std::string report = kt::in_child([&] {
    kt::Checks k;
    std::signal(SIGPIPE, SIG_IGN);
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x380);  // -c, nothing on the console
    std::vector<std::thread> readers;
    for (const char* side : {"/doc.tip", "/doc.top"})
      readers.emplace_back([path = dir + side] { close(open(path.c_str(), O_RDONLY)); });
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    // A reader still waiting for a writer (the run ended before it opened
    // its sides) is let go.
    for (const char* side : {"/doc.tip", "/doc.top"}) {
      int fd = open((dir + side).c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
    for (std::thread& r : readers) r.join();
    for (const char* side : {"/doc.tip", "/doc.top"})
      k.expect(child_messages.find("Unable to write " + dir + side + ": Broken pipe\n") != std::string::npos,
               "messages: " + child_messages);
    k.expect(child_messages.find("Translation Time") == std::string::npos, "reported as done");
    return k.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(kt::read_file(dir + "/doc.out"), "an earlier translation\n");
  EXPECT_EQ(joined(files_in(dir)), "doc.out doc.tip doc.top doc.txt ");
}

// The names of the run's own files in a console or message text: its work
// directory as WORK, the output's temporary file as OUTPUT.TEMP.
std::string private_names_marked(const std::string& text) {
  std::string s = std::regex_replace(text, std::regex("/[^ \n]*/kelmora-run-[A-Za-z0-9]{6}/"), "WORK/");
  return std::regex_replace(s, std::regex("(/[^ /\n]+)\\.[A-Za-z0-9]{6}\n"), "$1.TEMP\n");
}

// The work files that no option keeps are the run's own: files of the
// user's with their names beside the output are neither read, written nor
// removed, whether the run succeeds or fails.
TEST(TranslateFileTest, UsersFilesNamedLikeWorkFilesAreLeftAlone) {
  std::string dir = kt::make_temp_dir("userfiles");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  const std::string exts[] = {".pre", ".tmp", ".tip", ".top", ".nfw", ".kel", ".jis", ".rji", ".seg"};
  for (const std::string& ext : exts) kt::write_file(dir + "/doc" + ext, "mine" + ext + "\n");
  struct Run {
    std::vector<std::string> options;
    std::string dictionaries;
    int result;
    const char* text = "The man sees the house.\n";
  } runs[] = {
      {{"-Iutf-8", "-Outf-8"}, kt::sample_dict_dir(), 1},                     // both converters
      {{"-i2"}, kt::sample_dict_dir(), 1, "C$THE MAN SEES THE HOUSE .\n"},  // a .top side
      {{}, "/nonexistent/", 0},                                               // no dictionaries
  };
  for (const Run& run : runs) {
    kt::write_file(dir + "/doc.txt", run.text);
    std::string report = kt::in_child([&] {
      kt::Checks k;
      setenv("PATH", path_with_build().c_str(), 1);
      Engine e(run.dictionaries);
      e.options(run.options);
      k.equal(e.translate(dir + "/doc.txt"), run.result, "result: " + child_messages);
      return k.failures;
    });
    EXPECT_EQ(report, "") << run.dictionaries;
    EXPECT_EQ(kt::read_file(dir + "/doc.out"), "El hombre ve la casa.\n");
    for (const std::string& ext : exts) EXPECT_EQ(kt::read_file(dir + "/doc" + ext), "mine" + ext + "\n");
    EXPECT_EQ(files_in(dir).size(), 11u) << joined(files_in(dir));
  }
}

TEST(TranslateFileTest, FailingConverterKeepsTheOldOutputAndFailsTheRun) {
  struct Case {
    const char* charset;
    std::string path;
    const char* message;
  } cases[] = {
      {"-Obogus", path_with_build(),
       "The converter uconvert cannot convert into the output character set bogus (status 2); nothing was "
       "translated\n"},
      {"-Outf-8", "/nonexistent", "Unable to run the converter uconvert: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("convfail");
    kt::write_file(dir + "/doc.txt", "The children walked to the old city.\n");
    kt::write_file(dir + "/doc.out", "an earlier translation\n");
    std::string report = kt::in_child([&] {
      kt::Checks k;
      setenv("PATH", c.path.c_str(), 1);
      Engine e;
      e.options({c.charset});
      k.equal(e.translate(dir + "/doc.txt"), 0, "result");
      k.expect(child_messages.find(c.message) != std::string::npos, "messages: " + child_messages);
      // The converter is asked before anything is translated: the output
      // is left as it was.
      k.equal(kt::read_file(dir + "/doc.out"), std::string("an earlier translation\n"),
              "the earlier output: " + kt::read_file(dir + "/doc.out"));
      k.expect(child_messages.find("CHILDREN") == std::string::npos, "a sentence was read: " + child_messages);
      k.equal(joined(files_in(dir)), std::string("doc.out doc.txt "), "files");
      return k.failures;
    });
    EXPECT_EQ(report, "") << c.charset;
  }
}

TEST(TranslateFileTest, ConverterTurnsTheInputIntoTheEnginesNotation) {
  std::string dir = kt::make_temp_dir("convin");
  kt::write_file(dir + "/doc.txt", "Caf\xc3\xa9 au lait.\n");  // UTF-8
  std::string report = kt::in_child([&] {
    kt::Checks k;
    setenv("PATH", path_with_build().c_str(), 1);
    Engine e;
    e.options({"-Iutf-8", "-c"});  // -c keeps the intermediate text
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    std::string pre = kt::read_file(dir + "/doc.pre");
    k.expect(pre.find("C$CAF3E AU LAIT .") != std::string::npos, "intermediate text: " + pre);
    k.expect(!fs::exists(dir + "/doc.kel"), "the converted input is a work file");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// Text passed through untranslated is printed as it was read: its
// apostrophe is no accent of the Spanish notation, and with -I its accent
// codes come back as letters, in the output file, the not-found list and
// the console, each in the output character set.
TEST(TranslateFileTest, PassedThroughTextPrintsAsItWasRead) {
  std::string dir = kt::make_temp_dir("passed");
  kt::write_file(dir + "/doc.txt", "Jos\xc3\xa9 sleeps. O'Brien sleeps.\nHe sleeps in room 2A.\n");  // UTF-8
  kt::write_file(dir + "/plain.txt", "O'Brien sleeps. O'Hara sleeps.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    if (!std::freopen((dir + "/console.txt").c_str(), "w", stdout)) return std::string("stdout not redirected\n");
    setenv("PATH", path_with_build().c_str(), 1);
    Engine e;
    e.options({"-Iutf-8", "-Outf-8"});
    KT_EXPORT(e.lib, SetDebugOptions)(0x110);  // keep the not-found list, no echo
    k.equal(e.translate(dir + "/doc.txt"), 1, "result");
    std::fflush(stdout);
    k.equal(kt::read_file(dir + "/doc.out"),
            std::string("Jos\xc3\xa9 duerme.  O'Brien duerme.  \xc3\x89l duerme en el room 2A.\n"), "output");
    k.equal(kt::read_file(dir + "/doc.nfw"), std::string("Jos\xc3\xa9\nO'Brien\nroom\n2A\n"), "not-found list");
    // The console holds the translation only: no word of the converters.
    std::string console = private_names_marked(kt::read_file(dir + "/console.txt"));
    k.equal(console, std::string("Jos\xc3\xa9 duerme.\nO'Brien duerme.\n\xc3\x89l duerme en el room 2A.\n"),
            "console: " + console);
    return k.failures;
  });
  EXPECT_EQ(report, "");
  report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    k.equal(e.translate(dir + "/plain.txt"), 1, "result without -I");
    k.equal(kt::read_file(dir + "/plain.out"), std::string("O'Brien duerme.  O'Hara duerme.\n"), "output without -I");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// The output goes where its name leads and keeps what the file was: a
// symbolic link writes its target (a missing one is created), an old
// output keeps its mode, and a FIFO is written straight, converted or not;
// no temporary file is left beside it.
TEST(TranslateFileTest, OutputThroughALinkKeepsItsModeAndAFifoIsWrittenStraight) {
  std::string dir = kt::make_temp_dir("outkinds");
  kt::write_file(dir + "/doc.txt", "The children walked to the old city.\n");
  const std::string latin1 = "Los ni\xf1os caminaron a la ciudad vieja.\n";
  const std::string utf8 = "Los ni\xc3\xb1os caminaron a la ciudad vieja.\n";
  kt::write_file(dir + "/target.out", "old\n");
  fs::permissions(dir + "/target.out", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("target.out", dir + "/link.out");
  fs::create_symlink("new.out", dir + "/dangling.out");
  ASSERT_EQ(mkfifo((dir + "/fifo.out").c_str(), 0600), 0);
  std::string report = kt::in_child([&] {
    kt::Checks k;
    setenv("PATH", path_with_build().c_str(), 1);
    Engine e;
    k.equal(e.translate(dir + "/doc.txt", dir + "/link.out"), 1, "through the link");
    k.equal(e.translate(dir + "/doc.txt", dir + "/dangling.out"), 1, "through the dangling link");
    for (const char* charset : {"", "-Outf-8"}) {
      if (*charset) e.options({charset});
      std::string read;
      std::thread reader([&] { read = kt::read_file(dir + "/fifo.out"); });
      k.equal(e.translate(dir + "/doc.txt", dir + "/fifo.out"), 1, std::string("into the FIFO ") + charset);
      reader.join();
      k.equal(read, *charset ? utf8 : latin1, std::string("read from the FIFO ") + charset);
    }
    return k.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_TRUE(fs::is_symlink(dir + "/link.out"));
  EXPECT_EQ(kt::read_file(dir + "/target.out"), latin1);
  EXPECT_EQ(fs::status(dir + "/target.out").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(fs::is_symlink(dir + "/dangling.out"));
  EXPECT_EQ(kt::read_file(dir + "/new.out"), latin1);
  EXPECT_TRUE(fs::is_fifo(dir + "/fifo.out"));
  EXPECT_EQ(joined(files_in(dir)), "dangling.out doc.txt fifo.out link.out new.out target.out ");
}

// A run that ended between a sentence cut and its restore leaves the cut
// armed; the next run forgets it.
TEST(TranslateFileTest, CutLeftByAnEndedRunIsForgotten) {
  kt::TranslateOptions o;
  o.setup = [] {
    sentence_split = 1;
    split_point = 1;
    split_saved_eos = 3;
  };
  kt::Translation t = kt::translate("The dog sleeps.\n", o);
  EXPECT_EQ(t.output, "El perro duerme.\n");
}

TEST(TranslateFileTest, FullStoreOutsideThePassesEndsTheRun) {
  std::string dir = kt::make_temp_dir("fullstore");
  std::string sentence;
  for (int i = 0; i < 100; ++i) sentence += "The man sees the big house, ";
  kt::write_file(dir + "/doc.txt", "A short one.\n" + sentence + "and that is all.\nNever read.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetTempMallocSize)(256);  // 8 KiB at most
    int before = open_descriptors();
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    k.equal(open_descriptors(), before, "open files after the run");
    size_t overflow = child_messages.find("Unable to allocate ");
    k.expect(overflow != std::string::npos, "messages: " + child_messages);
    k.expect(child_messages.find("Unable to allocate ", overflow + 1) == std::string::npos,
             "more than one overflow message: " + child_messages);
    k.expect(child_messages.find("NEVER") == std::string::npos, "read on after the failure");
    k.expect(child_messages.find("Translation Time") == std::string::npos, "reported as done");
    k.expect(fs::exists(dir + "/doc.out") && !fs::exists(dir + "/doc.pre"), "files");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

// One long sentence of repeated words with runs of 0xFF bytes, in a store
// of 2,048 bytes (64 KiB at most): the look-up fills the store part way
// through the sentence. The run ends there, as a failure; the half looked-up
// sentence is not run through the passes (where the words without records
// made it an "**abend**", or read what an earlier sentence left in them) and
// the sentence before it stays written.
TEST(TranslateFileTest, FullStoreInTheLookUpOfALongSentenceEndsTheRunBeforeThePasses) {
  std::string dir = kt::make_temp_dir("fulllookup");
  std::string sentence;
  for (int i = 0; i < 30; ++i) sentence += i % 4 == 3 ? "The man \xff\xff\xff\xff\xff\xff big house, " : "The man buys a big house, ";
  kt::write_file(dir + "/doc.txt", "The man buys a big house.\n" + sentence + "and that is all.\nNever read.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    e.options({"-i3", "-n"});
    KT_EXPORT(e.lib, SetTempMallocSize)(2048);
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    std::string out = kt::read_file(dir + "/doc.out");
    k.expect(child_messages.find("Unable to allocate ") != std::string::npos, "messages: " + child_messages);
    k.equal(kt::sentence_aborts(out, child_messages), std::string(), "aborts");
    k.expect(out.find("**abend**") == std::string::npos, "output: " + out);
    k.equal(out, std::string("El hombre compra una casa grande.\n"), "output");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(TranslateFileTest, RunThatEndsEarlyClosesWhatItOpened) {
  std::string dir = kt::make_temp_dir("early");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  fs::create_directory(dir + "/doc.nfw");  // the not-found list cannot be opened
  std::string report = kt::in_child([&] {
    kt::Checks k;
    Engine e;
    KT_EXPORT(e.lib, SetDebugOptions)(0x10);
    int before = open_descriptors();
    k.equal(e.translate(dir + "/doc.txt"), 0, "result");
    k.equal(open_descriptors(), before, "open files after the run");
    k.expect(child_messages.find("Unable to open " + dir + "/doc.nfw for output: Is a directory\n") !=
                 std::string::npos,
             "messages: " + child_messages);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

TEST(TranslateFileTest, InteractiveModeOneUsesTheStandardStreamsAndKeepsThemOpen) {
  std::string dir = kt::make_temp_dir("interactive");
  kt::write_file(dir + "/in.txt", "T7 The man sees the house .\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    if (!std::freopen((dir + "/in.txt").c_str(), "r", stdin) ||
        !std::freopen((dir + "/console.txt").c_str(), "w", stdout))
      return std::string("standard streams not redirected\n");
    Engine e;
    e.options({"-x"});
    k.equal(e.translate("unused.txt"), 1, "result");
    k.expect(fcntl(STDIN_FILENO, F_GETFD) != -1 && fcntl(STDOUT_FILENO, F_GETFD) != -1, "a standard stream closed");
    k.expect(child_messages.find("Ready for Translation\n") != std::string::npos, "messages: " + child_messages);
    std::fflush(stdout);
    std::string console = kt::read_file(dir + "/console.txt");
    k.equal(console.substr(0, 3), std::string("T7 "), "the tag first on the console: " + console);
    k.expect(!fs::exists("unused.out"), "an output file was written");
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
