// The command-line host: help and version, usage errors, the trace options,
// messages on standard error with LF line ends, options passed on, the exit
// status, the sample text and the lexicon run of the README, Ctrl-C stopping a long file, and
// the progress bar on a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "test_paths.h"
#include "translation.h"

extern char** environ;

namespace {

std::string host() { return kt::binary_dir() + "/kelmora"; }

// The host started in the background with its standard streams in files
// (or standard error on a terminal, standard output into a pipe).
struct Background {
  pid_t pid = -1;
  std::string out, err;
  Background(const std::vector<std::string>& argv, const std::string& dir, int err_fd = -1, int out_fd = -1)
      : out(dir + "/stdout"), err(dir + "/stderr") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_fd >= 0)
      posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    else
      posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err_fd >= 0)
      posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
    else
      posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // The exit status once the program has ended, -1 when it did not end
  // normally or not within the time.
  int wait(std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
};

// A text of n short sentences.
std::string sentences(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "The man sees the big house. ";
  return text + "\n";
}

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
  std::string dir = kt::make_temp_dir("usage");
  std::string doc = dir + "/doc.txt";
  kt::write_file(doc, "The man sees the house.\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{host()}, "kelmora: no file to translate\n"},
      {{host(), "-s"}, "kelmora: no file to translate\n"},
      {{host(), "--bogus", doc}, "kelmora: unknown option --bogus\n"},
      {{host(), "-i6", doc}, "Ignoring invalid option -i6\n"},
      {{host(), "-zz", doc}, "Ignoring invalid option -zz\n"},
      {{host(), doc, "-i9"}, "Ignoring invalid option -i9\n"},  // after the file, too
      {{host(), "@" + dir + "/missing.opt", doc},
       "Unable to open file " + dir + "/missing.opt: No such file or directory\n"},
      {{host(), "-D" + std::string(200, 'd'), doc}, "Path too long (more than 121 characters), not used: "},
  };
  for (const Case& c : cases) {
    kt::ProgramResult r = kt::run_program(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/doc.out")) << c.message;  // nothing was translated
  }
}

// Options stand anywhere before "--"; after it every argument is a file.
TEST(HostProgramTest, OptionsAnywhereBeforeTheDoubleDash) {
  std::string dir = kt::make_temp_dir("gnu");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  kt::write_file(dir + "/-W", "The house is big.\n");
  kt::ProgramResult r = kt::run_program({host(), dir + "/doc.txt", "-o", dir + "/doc.es", "-W"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kt::read_file(dir + "/doc.es"), "El hombre ve la casa.\n");
  // A file named like an option.
  r = kt::run_program({host(), "-o", dir + "/w.es", "--", dir + "/-W"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kt::read_file(dir + "/w.es"), "La casa es grande.\n");
}

// A write error on standard output, where each sentence is printed, fails
// the run (standard output is a file opened for reading only).
TEST(HostProgramTest, UnwritableStandardOutputExitsWithOne) {
  std::string dir = kt::make_temp_dir("stdout");
  kt::write_file(dir + "/doc.txt", "The man sees the house.\n");
  kt::write_file(dir + "/readonly", "");
  for (const std::string& program : {host(), std::string(KELMORA_TABLES_TOOL)}) {
    std::vector<std::string> args{program};
    if (program == host()) args.push_back(dir + "/doc.txt");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int in = open((dir + "/readonly").c_str(), O_RDONLY);
      int err = open((dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(in, 1);
      dup2(err, 2);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << program;
    std::string err = kt::read_file(dir + "/stderr");
    EXPECT_NE(err.find("standard output"), std::string::npos) << program << ": " << err;
  }
}

TEST(HostProgramTest, TraceOptionsWriteTheDebugFile) {
  std::string dir = kt::make_temp_dir("trace");
  // A copy: with every debug bit set the run keeps its work files and
  // snapshots beside its input.
  std::string sample = dir + "/sample.txt";
  kt::write_file(sample, kt::read_file(kt::source_dir() + "/data/sample.txt"));
  for (const char* bits : {"--debug-options=0x04", "-d"}) {
    std::string trace = dir + "/trace" + bits + ".txt";
    kt::ProgramResult r = kt::run_program(
        {host(), "--debug-file", trace, bits, "--hex-pass", "ih", "-o", dir + "/sample.out", sample});
    EXPECT_EQ(r.status, 0) << bits << r.err;
    std::string text = kt::read_file(trace);
    EXPECT_NE(text.find("Now attempting dlu_lookup\n"), std::string::npos) << bits;
    EXPECT_NE(text.find("Now attempting linguistics\n"), std::string::npos) << bits;
    EXPECT_NE(text.find("Entering semantics WP=01\n"), std::string::npos) << bits;
  }
  kt::ProgramResult bad = kt::run_program({host(), "--debug-options", "0x1z", sample});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--debug-options takes a number, not 0x1z"), std::string::npos) << bad.err;
  bad = kt::run_program({host(), sample, "--hex-pass"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--hex-pass needs a value"), std::string::npos) << bad.err;
  bad = kt::run_program({host(), "--debug-file", dir + "/no/such/dir/trace.txt", sample});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("cannot open the debug file"), std::string::npos) << bad.err;
}

// --help names every option the README names.
TEST(HostProgramTest, HelpNamesTheOptionsOfTheReadme) {
  kt::ProgramResult help = kt::run_program({host(), "--help"});
  for (const char* option : {"  -c ", "  -x ", "  -s ", "  -pLETTERS ", "  -Pm ", "  -PP ", "  -Pl ", "  -n ",
                             "  -W ", "  -Icharset ", "  -Ocharset ", "  -Sc "})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  for (const char* text : {"without it the input is read as Latin-1", "X general text (the default)"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

// Each file on the command line starts from the command line's options: the
// "$$AB" and "$$SC" codes of an engine-form file hold to its end only.
TEST(HostProgramTest, EachFileStartsFromTheCommandLinesOptions) {
  std::string dir = kt::make_temp_dir("series");
  kt::write_file(dir + "/codes.txt", "$$AB $$SCZ C$THE MAN SLEEPS .\n");
  kt::write_file(dir + "/b.txt", "C$THE MAN BUYS A BIG HOUSE .\n");
  kt::ProgramResult r = kt::run_program({host(), "-i2", dir + "/codes.txt", dir + "/b.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "The man sleeps.\nEl hombre compra una casa grande.\n");
  EXPECT_EQ(kt::read_file(dir + "/codes.out"), "The man sleeps.\n");
  EXPECT_EQ(kt::read_file(dir + "/b.out"), "El hombre compra una casa grande.\n");
}

// A UTF-8 file read as Latin-1 says so once, naming the file and its first
// line that is not Latin-1; with -Iutf-8 it is read as it is written.
TEST(HostProgramTest, InputThatIsNotLatin1WarnsOnce) {
  std::string dir = kt::make_temp_dir("utf8");
  std::string doc = dir + "/doc.txt";
  kt::write_file(doc, "The man sleeps.\nThe man\xe2\x80\x99s house is big.\nThe man\xe2\x80\x99s car is red.\n");
  kt::ProgramResult r = kt::run_program({host(), doc});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string warning = "Warning: " + doc +
                        " line 2 is not Latin-1 text, the input's character set (a UTF-8 file needs -Iutf-8); it "
                        "is read as Latin-1\n";
  EXPECT_NE(r.err.find(warning), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Warning:"), r.err.rfind("Warning:")) << r.err;
  r = kt::run_program({host(), "-Iutf-8", "-Outf-8", doc});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("Warning:"), std::string::npos) << r.err;
  EXPECT_EQ(kt::read_file(dir + "/doc.out"),
            "El hombre duerme.  La casa del hombre es grande.  El coche del hombre\nes rojo.\n");
  // UTF-8 that Latin-1 could read as other letters ("cafÃ©") warns too.
  kt::write_file(doc, "The caf\xc3\xa9 is big.\n");
  r = kt::run_program({host(), doc});
  EXPECT_NE(r.err.find("Warning: " + doc + " line 1 is not Latin-1 text"), std::string::npos) << r.err;
  kt::write_file(doc, "The caf\xe9 is big.\n");  // Latin-1
  r = kt::run_program({host(), doc});
  EXPECT_EQ(r.err.find("Warning:"), std::string::npos) << r.err;
  // Given as UTF-8, it is refused by the converter, which names its line.
  kt::write_file(doc, "The man sleeps.\nThe caf\xe9 is big.\n");
  r = kt::run_program({host(), "-Iutf-8", doc});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("uconvert: " + doc + ": not valid utf-8 text at byte 23, line 2"), std::string::npos) << r.err;
}

// The -Pm mark is a word of its own before the sentence, as the README
// shows it; it is not printed.
TEST(HostProgramTest, SourceCheckingMarkIsNotPrinted) {
  std::string dir = kt::make_temp_dir("mce");
  kt::write_file(dir + "/doc.txt", "$$EJ The man sees the screen.\n");
  kt::ProgramResult r = kt::run_program({host(), "-Pm", dir + "/doc.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "El hombre ve el screen.\n");
  EXPECT_EQ(kt::read_file(dir + "/doc.out"), "El hombre ve el screen.\n");
  EXPECT_EQ(kt::read_file(dir + "/doc.mce"), "Sent:1 MCE00 < screen > - Words not in the dictionary\n");
}

// -i5 reads a text all in capitals: each sentence's first word and each
// name of the dictionary take their capitals. -i1 reads lines each after a
// tag word: each gives one line, the tag and the sentence's translation.
TEST(HostProgramTest, CapitalsAndTaggedLinesModes) {
  std::string dir = kt::make_temp_dir("modes");
  struct Case {
    const char* mode;
    const char* english;
    const char* out;      // the output file
    const char* printed;  // standard output
  } cases[] = {
      {"-i5", "THE MAN BUYS A BIG HOUSE. JOHN SEES THE OLD MAN.\n",
       "El hombre compra una casa grande.  Juan ve al anciano.\n",
       "El hombre compra una casa grande.\nJuan ve al anciano.\n"},
      {"-i1", "A1 The man buys a big house.\nA2 The old man sleeps.\n",
       "A1 El hombre compra una casa grande.\nA2 El anciano duerme.\n",
       "A1 El hombre compra una casa grande.\nA2 El anciano duerme.\n"},
  };
  for (const Case& c : cases) {
    kt::write_file(dir + "/doc.txt", c.english);
    for (bool wrap : {true, false}) {
      std::vector<std::string> argv{host(), c.mode, dir + "/doc.txt"};
      if (!wrap) argv.insert(argv.begin() + 1, "-W");
      kt::ProgramResult r = kt::run_program(argv);
      EXPECT_EQ(r.status, 0) << c.mode << r.err;
      EXPECT_EQ(kt::read_file(dir + "/doc.out"), c.out) << c.mode << (wrap ? "" : " -W");
      EXPECT_EQ(r.out, c.printed) << c.mode << (wrap ? "" : " -W");
    }
  }
}

TEST(HostProgramTest, MessagesReachStandardErrorWithLineFeeds) {
  std::string dir = kt::make_temp_dir("host");
  kt::ProgramResult r = kt::run_program({host(), "-s", dir + "/missing.txt"});
  EXPECT_EQ(r.status, 1);  // the file was not translated
  EXPECT_NE(r.err.find("Unable to open " + dir + "/missing.txt for input: No such file or directory\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
}

TEST(HostProgramTest, TranslatesTheSampleTextOfTheReadme) {
  // The sample's sentences, with the accented letters spelled out by the
  // test: ñ, É and á.
  auto sample = [](const char* enye, const char* e_acute, const char* a_acute) {
    return std::string("El hombre compra una casa grande.\n") + "Ella vive en la casa blanca peque" + enye +
           "a.\n" + "Los ni" + enye + "os caminaron a la ciudad vieja.\n" + "Comemos pan, y beben agua.\n" +
           e_acute + "l abre las puertas nuevas.\n" +
           "El hombre vio la ciudad vieja, y ella duerme en la casa.\n" + e_acute + "l tiene una casa nueva.\n" +
           "El anciano duerme.\n" + "Las mujeres compran los coches rojos.\n" + e_acute + "l leer" + a_acute +
           " el libro.\n" + "El chico y la chica son altos.\n";
  };
  struct Run {
    std::vector<std::string> options;
    std::string expected;
  };
  // As the README runs it (UTF-8), and in the engine's default Latin-1.
  const Run runs[] = {{{"-Iutf-8", "-Outf-8"}, sample("\xc3\xb1", "\xc3\x89", "\xc3\xa1")},
                      {{}, sample("\xf1", "\xc9", "\xe1")}};
  for (const Run& run : runs) {
    std::string dir = kt::make_temp_dir("sample");
    std::vector<std::string> argv{host()};
    argv.insert(argv.end(), run.options.begin(), run.options.end());
    argv.insert(argv.end(), {"-o", dir + "/sample.out", kt::source_dir() + "/data/sample.txt"});
    kt::ProgramResult r = kt::run_program(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    // Each sentence whole, on its own line of standard output, in the
    // output's character set as in the file (without the blanks that the
    // printer leaves after a sentence for the next one of its paragraph);
    // nothing else is printed there.
    std::string lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) lines += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    EXPECT_EQ(lines, run.expected);
    std::string file = kt::read_file(dir + "/sample.out");
    EXPECT_NE(file.find("casa blanca"), std::string::npos) << file;
    EXPECT_EQ(file.find(" \n"), std::string::npos) << "a wrapped line ends in a blank:\n" << file;
    EXPECT_NE(r.err.find("Translation Time"), std::string::npos) << r.err;
    EXPECT_EQ(kt::sentence_aborts(r.out + file, r.err), "");
  }
}

TEST(HostProgramTest, LexiconRunOfTheReadmeWritesTheLexiconFile) {
  std::string dir = kt::make_temp_dir("lexicon");
  kt::write_file(dir + "/terms.txt", "HOUSE\nTHE MAN\n");
  kt::ProgramResult r = kt::run_program({host(), "-Pl", dir + "/terms.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kt::read_file(dir + "/terms.lex"), "house\tcasa\nthe man\tel hombre\n");
}

// Ctrl-C, SIGTERM and SIGHUP each stop the run after the sentence it is
// on: the output holds whole sentences, the run says where it stopped, and
// its work files are gone (its work directory is under TMPDIR).
TEST(HostProgramTest, InterruptTermAndHangupStopALongFilePromptlyAfterASentence) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::string dir = kt::make_temp_dir("interrupt");
    std::string work = dir + "/tmp";
    std::filesystem::create_directory(work);
    kt::write_file(dir + "/long.txt", sentences(200000));
    const char* tmpdir = std::getenv("TMPDIR");
    std::string saved = tmpdir ? tmpdir : "";
    setenv("TMPDIR", work.c_str(), 1);
    Background run({host(), dir + "/long.txt"}, dir);
    if (tmpdir)
      setenv("TMPDIR", saved.c_str(), 1);
    else
      unsetenv("TMPDIR");
    ASSERT_GT(run.pid, 0);
    // Once sentences are being printed, the run is in its sentence loop.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ec;
    while ((std::filesystem::file_size(run.out, ec) < 2000 || ec) && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(run.pid, signal);
    auto interrupted = std::chrono::steady_clock::now();
    EXPECT_EQ(run.wait(std::chrono::seconds(20)), 1) << signal;
    EXPECT_LT(std::chrono::steady_clock::now() - interrupted, std::chrono::seconds(3)) << signal;
    std::string err = kt::read_file(run.err);
    EXPECT_NE(err.find("kelmora: stopped\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Translation stopped at sentence "), std::string::npos) << err;
    EXPECT_EQ(err.find("Translation Time"), std::string::npos) << err;
    std::string out = kt::read_file(dir + "/long.out");  // closed and whole
    ASSERT_GT(out.size(), 2u) << signal;
    EXPECT_EQ(out.substr(out.find_last_not_of(" \n") - 6), "grande.\n") << "cut mid-sentence: " << out.substr(out.size() - 40);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work), {}), 0) << "work files left";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 5) << "files left beside the output";
  }
}

// Two runs at once on one output each write a temporary file of their own:
// the output is one of the two whole translations, and both succeed.
TEST(HostProgramTest, TwoRunsAtOnceOnOneOutputLeaveOneWholeTranslation) {
  std::string dir = kt::make_temp_dir("tworuns");
  std::string dogs, houses;
  for (int i = 0; i < 4000; ++i) {
    dogs += "The dog sleeps. ";
    houses += "The man sees the big house. ";
  }
  kt::write_file(dir + "/dogs.txt", dogs + "\n");
  kt::write_file(dir + "/houses.txt", houses + "\n");
  std::string expected[2];
  const char* inputs[] = {"dogs", "houses"};
  for (int i = 0; i < 2; ++i) {
    kt::ProgramResult r = kt::run_program({host(), "-o", dir + "/" + inputs[i] + ".alone", dir + "/" + inputs[i] + ".txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    expected[i] = kt::read_file(dir + "/" + inputs[i] + ".alone");
  }
  for (int round = 0; round < 3; ++round) {
    std::string both = dir + "/round" + std::to_string(round);
    std::filesystem::create_directory(both);
    Background a({host(), "-o", dir + "/both.out", dir + "/dogs.txt"}, both);
    std::filesystem::create_directory(both + "/b");
    Background b({host(), "-o", dir + "/both.out", dir + "/houses.txt"}, both + "/b");
    EXPECT_EQ(a.wait(std::chrono::seconds(60)), 0) << kt::read_file(a.err);
    EXPECT_EQ(b.wait(std::chrono::seconds(60)), 0) << kt::read_file(b.err);
    std::string out = kt::read_file(dir + "/both.out");
    EXPECT_TRUE(out == expected[0] || out == expected[1]) << out.substr(0, 200);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 8) << "temporary files left";
}

// The standard output as the output file (a pipe here) is written
// straight: the translation arrives whole and nothing is renamed.
TEST(HostProgramTest, StandardOutputAsTheOutputIsWrittenStraight) {
  std::string dir = kt::make_temp_dir("stdout");
  kt::write_file(dir + "/a.txt", "The children walked to the old city.\n");
  struct Case {
    const char* charset;
    std::string spanish;
  } cases[] = {{"-Olatin1", "Los ni\xf1os caminaron a la ciudad vieja.\n"},
               {"-Outf-8", "Los ni\xc3\xb1os caminaron a la ciudad vieja.\n"}};
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Background run({host(), c.charset, "--debug-options", "0x200", "-o", "/dev/stdout", dir + "/a.txt"}, dir, -1,
                   fds[1]);
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    EXPECT_EQ(run.wait(std::chrono::seconds(20)), 0) << kt::read_file(run.err);
    size_t at = out.find("Los ni");
    ASSERT_NE(at, std::string::npos) << c.charset << out;
    EXPECT_EQ(out.substr(at), c.spanish) << c.charset;
  }
}

// A run that would write over one of the files it reads (an input, an
// option file) is refused before anything is written, as a usage error.
TEST(HostProgramTest, RunWritingOverWhatItReadsIsRefused) {
  struct Case {
    std::vector<std::string> args;  // DIR is the directory
    const char* message;
  } cases[] = {
      {{"-o", "DIR/a.txt", "DIR/a.txt"}, "the output DIR/a.txt is the input DIR/a.txt"},
      {{"-o", "DIR/hard.txt", "DIR/a.txt"}, "the output DIR/hard.txt is the input DIR/a.txt"},
      {{"DIR/a.txt", "DIR/a.out"}, "the output DIR/a.out is the input DIR/a.out"},
      {{"--debug-file", "DIR/a.txt", "DIR/a.txt"}, "the debug file DIR/a.txt is the input DIR/a.txt"},
      {{"@DIR/opts", "-o", "DIR/opts", "DIR/a.txt"}, "the output DIR/opts is the option file DIR/opts"},
      {{"-c", "DIR/a.pre"}, "a kept work file DIR/a.pre is the input DIR/a.pre"},
      {{"-n", "DIR/a.nfw"}, "the not-found list DIR/a.nfw is the input DIR/a.nfw"},
      {{"-Pl", "DIR/a.lex"}, "a lexicon file DIR/a.lex is the input DIR/a.lex"},
  };
  for (const Case& c : cases) {
    std::string dir = kt::make_temp_dir("refused");
    auto in_dir = [&](std::string s) {
      for (size_t at; (at = s.find("DIR")) != std::string::npos;) s.replace(at, 3, dir);
      return s;
    };
    const std::string text = "The man sees the house.\n";
    for (const char* name : {"a.txt", "a.out", "a.pre", "a.nfw", "a.lex"}) kt::write_file(dir + "/" + name, text);
    kt::write_file(dir + "/opts", "-W\n");
    std::filesystem::create_hard_link(dir + "/a.txt", dir + "/hard.txt");
    std::vector<std::string> argv{host()};
    for (const std::string& a : c.args) argv.push_back(in_dir(a));
    kt::ProgramResult r = kt::run_program(argv);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find("kelmora: " + in_dir(c.message) + "; nothing was translated\n"), std::string::npos) << r.err;
    for (const char* name : {"a.txt", "a.out", "a.pre", "a.nfw", "a.lex"}) EXPECT_EQ(kt::read_file(dir + "/" + name), text) << name;
    EXPECT_EQ(kt::read_file(dir + "/opts"), "-W\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 7) << c.message;
  }
}

// What the host wrote to standard error on a terminal.
std::string on_terminal(const std::vector<std::string>& argv, const std::string& dir, int* status) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no terminal";
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  Background run(argv, dir, slave);
  close(slave);
  std::string seen;
  char buf[4096];
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0) break;
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // the program has ended: the terminal is gone
    seen.append(buf, static_cast<size_t>(n));
  }
  close(master);
  *status = run.wait(std::chrono::seconds(20));
  return seen;
}

TEST(HostProgramTest, ProgressBarOnATerminalForALongerFile) {
  std::string dir = kt::make_temp_dir("bar");
  kt::write_file(dir + "/long.txt", sentences(400));
  kt::write_file(dir + "/short.txt", sentences(2));
  int status = 0;
  std::string seen = on_terminal({host(), dir + "/long.txt"}, dir, &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(seen.find("] 100% " + dir + "/long.txt"), std::string::npos) << seen;
  EXPECT_NE(seen.find("[#"), std::string::npos) << seen;
  seen = on_terminal({host(), dir + "/short.txt"}, dir, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen.find("%"), std::string::npos) << seen;
  kt::ProgramResult piped = kt::run_program({host(), dir + "/long.txt"});
  EXPECT_EQ(piped.err.find("%"), std::string::npos) << piped.err;  // no bar off a terminal
  EXPECT_EQ(kt::sentence_aborts(kt::read_file(dir + "/long.out"), piped.err), "");
}

TEST(HostProgramTest, OutputNameAndDictionaryDirectory) {
  std::string dir = kt::make_temp_dir("names");
  kt::write_file(dir + "/a.txt", "The man sees the house.\n");
  kt::ProgramResult r = kt::run_program({host(), "-o", dir + "/b.es", dir + "/a.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kt::sentence_aborts(kt::read_file(dir + "/b.es"), r.err), "");
  EXPECT_TRUE(std::filesystem::exists(dir + "/b.es"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/a.out"));
  EXPECT_NE(r.err.find("Dictionary path is " + kt::binary_dir() + "/dict/\n"), std::string::npos) << r.err;
  r = kt::run_program({host(), "-D" + dir, dir + "/a.txt"});
  EXPECT_NE(r.err.find("Dictionary path is " + dir + "/\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 1);  // no dictionaries there
  r = kt::run_program({host(), "-o", dir + "/b.es", dir + "/a.txt", dir + "/a.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("-o names the output of one input file only"), std::string::npos) << r.err;
}

}  // namespace
