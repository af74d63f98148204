// kelmora: translates English text files into Spanish with the engine in
// libkelmora.so. The host only wires the engine to the terminal: the
// engine prints each translated sentence on standard output and writes
// FILE.out beside each input (or the name -o gives); its messages go to
// standard error (with the engine's CR LF line ends turned back into LF);
// on a terminal a progress bar shows how far a longer file has got; Ctrl-C
// (SIGINT), SIGTERM and SIGHUP ask the engine to stop after the sentence it
// is on (a second one ends the program at once). The other arguments go to
// TrOpts.
//
// Before anything is written, a run whose output, kept work file (-n's
// list, -c's files) or debug file would be one of the files it reads (an
// input or an option file: the same device and inode) is refused, with
// both names, as a usage error.
//
// Dictionaries: the directory -D names, else the environment variable
// KELDICT, else the one the build made (KELMORA_DEFAULT_DICT_DIR).
// The external converter of the -I and -O character sets, uconvert, is
// looked for beside this program first, then along PATH.
//
// Tracing: --debug-file, --debug-options and --hex-pass hand the debug
// file, the debug option bits and the snapshot passes to the engine.
//
// Options may stand anywhere before "--", which ends them. Each file
// starts from the command line's options: a setting that an earlier file's
// in-text codes changed (the "$$AB" bypass, the "$$SC" glossaries) does not
// carry over.
//
// Exit status: 0 when every file was translated; 1 when one failed, the
// run was stopped, standard output could not be written or the debug file
// could not be opened; 2 for a usage error (an option refused, no file) or
// a refused file (an output that is one of the inputs).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kelmora.h"

#ifndef KELMORA_DEFAULT_DICT_DIR
#define KELMORA_DEFAULT_DICT_DIR "../dict/"
#endif

namespace {

constexpr int EXIT_TRANSLATED = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// Set by SIGINT, SIGTERM and SIGHUP; the engine reads it through
// SetAbortVariable.
int32_t abort_flag = 0;
static_assert(sizeof(abort_flag) == sizeof(sig_atomic_t), "the abort flag is written by a signal handler");

void on_interrupt(int) { abort_flag = 1; }

// ---- the progress bar ----------------------------------------------------------

// The bar appears once a file has reported this many sentences, so that a
// short file translates without one.
constexpr int BAR_AFTER_SENTENCES = 5;
constexpr int BAR_WIDTH = 40;

struct Progress {
  bool terminal = false;  // standard error is a terminal
  bool shown = false;     // the bar is on the last line of standard error
  int sentences = 0;
  int percent = -1;
  std::string file;
};
Progress progress;

void clear_bar() {
  if (!progress.shown) return;
  std::fputs("\r\033[K", stderr);
  progress.shown = false;
}

void draw_bar(int percent) {
  int filled = percent * BAR_WIDTH / 100;
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(BAR_WIDTH - filled), '-');
  std::fprintf(stderr, "\r[%s] %3d%% %s", bar.c_str(), percent, progress.file.c_str());
  std::fflush(stderr);
  progress.shown = true;
  progress.percent = percent;
}

void on_status(int32_t total, int32_t position) {
  if (!progress.terminal || ++progress.sentences < BAR_AFTER_SENTENCES || total <= 0) return;
  long long p = static_cast<long long>(position) * 100 / total;
  int percent = static_cast<int>(p < 0 ? 0 : p > 100 ? 100 : p);
  if (!progress.shown || percent != progress.percent) draw_bar(percent);
}

void print_message(const char* text) {
  clear_bar();
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (p[0] == '\r' && p[1] == '\n') continue;
    out += *p;
  }
  std::fputs(out.c_str(), stderr);
  std::fflush(stderr);
}

void on_dict_progress(int32_t) {}

// ---- setting up ------------------------------------------------------------------

const char USAGE[] =
    "Usage: kelmora [options] file...\n"
    "Translates each English text file into Spanish: file.txt into file.out\n"
    "beside it, each sentence also printed on standard output.\n"
    "\n"
    "Options:\n"
    "  -o name    the output file (with one input file only)\n"
    "  -Ddir      dictionary directory (else $KELDICT, else the build's own)\n"
    "  -Cname     customer dictionaries name.cds and name.cdx\n"
    "  -Icharset  the input's character set, e.g. -Iutf-8 (converted by uconvert);\n"
    "             without it the input is read as Latin-1\n"
    "  -Ocharset  the output's character set, e.g. -Outf-8 (converted by uconvert);\n"
    "             without it the output is written in Latin-1; standard output and\n"
    "             the word lists are in it too, in UTF-8 where it is UTF-16 or UTF-32\n"
    "  -Sc        document type letter c: X general text (the default), L a\n"
    "             lexicon run's terms, U and C each change some rules' choices\n"
    "  -gletters  topical glossaries\n"
    "  -ix        input mode x, what the file holds:\n"
    "               3 plain text (the default); 5 plain text all in capitals\n"
    "               2 one sentence per line in the engine's text form: words\n"
    "                 in upper case, C$ before a capitalised word, CC$ before\n"
    "                 one in capitals, punctuation apart (C$THE DOG SLEEPS .)\n"
    "               0 the engine's text form as a stream of words, a sentence\n"
    "                 ending at its full stop\n"
    "               4 plain text as a stream of words, a sentence ending at\n"
    "                 its full stop\n"
    "               1 lines of plain text, each after a tag word (what -x reads)\n"
    "  -x         read lines from standard input, each after a tag word, and\n"
    "             print each translated line on standard output (-i1)\n"
    "  -s         load only the stem dictionary (no idioms, no LS rules)\n"
    "  -n         write and keep the list of words not found\n"
    "  -Pl        lexicon run: each line of file.txt is a term (upper case);\n"
    "             file.lex gets each term and its translation, tab between\n"
    "  -Pm        list the hard spots of the sentences marked $$EJ in file.mce\n"
    "  -PP        copy the sentences that meet the requests of file.pd into\n"
    "             file.p1, file.p2 ...\n"
    "  -c         keep the work files file.pre, file.tip and file.top\n"
    "  -W         do not wrap the output at 70 columns\n"
    "  -d[3]      debugging: every debug option bit (3: also full tracing)\n"
    "  -pLETTERS  trace each stage and take snapshots around the passes named\n"
    "  @file      read further options from file, one per line\n"
    "  --         end of the options: every later argument is a file\n"
    "  --echo     show each sentence's input words on standard error\n"
    "  --debug-file FILE\n"
    "             append the engine's trace lines to FILE\n"
    "  --debug-options BITS\n"
    "             the debug option bits (0x hex or decimal), in place of those\n"
    "             of -d; 0x100 is added unless --echo is given:\n"
    "               0x02 passes on the driver's thread, no time-out or guard\n"
    "               0x04 trace \"Now attempting\" each stage and pass\n"
    "               0x08 one snapshot file per run    0x20 snapshot every pass\n"
    "               0x10 keep the not-found words     0x40 compressed snapshots\n"
    "               0x80 keep the .pre, .tip and .top files\n"
    "               0x100 no echo of the input words  0x200 no copy on standard output\n"
    "  --hex-pass LETTERS\n"
    "             the pass letters around which snapshots are taken\n"
    "  --help     show this text\n"
    "  --version  show the engine's version\n";

void print_version() {
  char banner[64], ling[64], dict[64];
  std::printf("%s\n", GetVersion(banner));
  std::printf("linguistics %s, dictionaries %s\n", GetLingVersion(ling), GetDictVersion(dict));
}

// The directory of this program, with its closing '/'; empty when unknown.
std::string program_directory() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string p(path, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string{} : p.substr(0, slash + 1);
}

// The converter built with this program is found before any other.
void put_own_directory_on_path() {
  std::string dir = program_directory();
  if (dir.empty() || access((dir + "uconvert").c_str(), X_OK) != 0) return;
  const char* path = std::getenv("PATH");
  std::string value = dir.substr(0, dir.size() - 1);
  if (path && *path) value += std::string(":") + path;
  setenv("PATH", value.c_str(), 1);
}

void install_interrupt() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second signal ends the program
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

struct Arguments {
  std::vector<char*> engine;  // program name, then what TrOpts reads
  std::string output;         // -o
  bool echo = false;
  const char* debug_file = nullptr;  // --debug-file
  bool set_debug_options = false;    // --debug-options given
  uint32_t debug_options = 0;
  const char* hex_pass = nullptr;    // --hex-pass
};

// The value of a long option given as "--name=value" or "--name value"
// (taken from the next argument); null when arg is not that option. Sets
// error when the option has no value.
const char* long_value(const char* name, int argc, char** argv, int& i, std::string& error) {
  const char* arg = argv[i];
  size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0) return nullptr;
  if (arg[n] == '=') return arg + n + 1;
  if (arg[n]) return nullptr;
  if (i + 1 < argc) return argv[++i];
  error = std::string(name) + " needs a value";
  return nullptr;
}

// The number of text (0x hex, 0 octal or decimal, at most 32 bits); false
// when it is not one.
bool parse_bits(const char* text, uint32_t& bits) {
  if (!*text || *text == '-') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long value = std::strtoull(text, &end, 0);
  if (errno || *end || value > 0xFFFFFFFFull) return false;
  bits = static_cast<uint32_t>(value);
  return true;
}

// Takes the host's own options out of argv; false (with the reason) on a
// usage error. --help and --version end the program here.
bool split_arguments(int argc, char** argv, Arguments& a, std::string& error) {
  a.engine.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) {  // the end of the options: the rest are files
      a.engine.insert(a.engine.end(), argv + i, argv + argc);
      break;
    }
    if (std::strcmp(arg, "--help") == 0) {
      std::fputs(USAGE, stdout);
      std::exit(EXIT_TRANSLATED);
    }
    if (std::strcmp(arg, "--version") == 0) {
      print_version();
      std::exit(EXIT_TRANSLATED);
    }
    const char* value = nullptr;
    if (std::strcmp(arg, "--echo") == 0) {
      a.echo = true;
    } else if ((value = long_value("--debug-file", argc, argv, i, error))) {
      a.debug_file = value;
    } else if ((value = long_value("--debug-options", argc, argv, i, error))) {
      if (!parse_bits(value, a.debug_options)) {
        error = std::string("--debug-options takes a number, not ") + value;
        return false;
      }
      a.set_debug_options = true;
    } else if ((value = long_value("--hex-pass", argc, argv, i, error))) {
      a.hex_pass = value;
    } else if (!error.empty()) {
      return false;
    } else if (std::strncmp(arg, "--", 2) == 0) {
      error = std::string("unknown option ") + arg;
      return false;
    } else if (std::strncmp(arg, "-o", 2) == 0) {
      if (arg[2]) {
        a.output = arg + 2;
      } else if (i + 1 < argc) {
        a.output = argv[++i];
      } else {
        error = "-o needs a file name";
        return false;
      }
    } else {
      a.engine.push_back(argv[i]);
    }
  }
  a.engine.push_back(nullptr);
  return true;
}

// ---- the files a run writes and reads ------------------------------------------

// name cut before the extension of its last path component.
std::string stem_of(const std::string& name) {
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  return name.substr(0, dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : name.size());
}

// The engine's name derivation: the stem of name plus ext; a result equal
// to name ends in '~' instead.
std::string derived_name(const std::string& name, const char* ext) {
  std::string result = stem_of(name) + ext;
  if (result == name) result.back() = '~';
  return result;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {}, sb {};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The files each input's run writes that keep their names: the output, the
// files that the debug bits keep beside it, and the debug file.
std::vector<std::pair<std::string, std::string>> written_files(const Arguments& a, const char* input) {
  std::string output = a.output.empty() ? derived_name(input, ".out") : a.output;
  std::vector<std::pair<std::string, std::string>> files{{"the output", output}};
  uint32_t bits = GetDebugOptions();
  if (bits & 0x10) files.push_back({"the not-found list", derived_name(output, ".nfw")});
  if (bits & 0x80)
    for (const char* ext : {".pre", ".tip", ".top"}) files.push_back({"a kept work file", derived_name(output, ext)});
  if (GetDocumentType() == 'L')  // a lexicon run: its term list and lexicon beside the input
    for (const char* ext : {".pre", ".lex"}) files.push_back({"a lexicon file", stem_of(input) + ext});
  if (a.debug_file) files.push_back({"the debug file", a.debug_file});
  return files;
}

// Refuses (reported) a run that would write one of the files it reads: the
// inputs from first_file on, and the option files (@FILE) before them.
bool spares_what_is_read(const Arguments& a, int first_file) {
  std::vector<std::pair<std::string, std::string>> read;
  for (int i = 1; a.engine[i]; ++i) {
    if (i >= first_file)
      read.push_back({"the input", a.engine[i]});
    else if (a.engine[i][0] == '@')
      read.push_back({"the option file", a.engine[i] + 1});
  }
  for (int i = first_file; a.engine[i]; ++i)
    for (const auto& [what, name] : written_files(a, a.engine[i]))
      for (const auto& [read_what, read_name] : read)
        if (same_file(name, read_name)) {
          std::fprintf(stderr, "kelmora: %s %s is %s %s; nothing was translated\n", what.c_str(), name.c_str(),
                       read_what.c_str(), read_name.c_str());
          return false;
        }
  return true;
}

// The engine's settings from the command line; the index of the first
// file in args.engine. Each file starts from them again.
int set_engine_options(Arguments& args) {
  if (!args.echo) AddDebugOptions(0x100);
  int first_file = TrOpts(static_cast<int32_t>(args.engine.size() - 1), args.engine.data());
  if (args.set_debug_options) {
    SetDebugOptions(args.debug_options);
    if (!args.echo) AddDebugOptions(0x100);
  }
  if (args.hex_pass) SetHexPass(args.hex_pass);
  return first_file;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  std::string error;
  if (!split_arguments(argc, argv, args, error)) {
    std::fprintf(stderr, "kelmora: %s\n%s", error.c_str(), USAGE);
    return EXIT_USAGE;
  }

  progress.terminal = isatty(STDERR_FILENO) == 1;
  SetMessageFunction(print_message);
  SetStatusFunction(on_status);
  SetDictFunction(on_dict_progress);
  SetAbortVariable(&abort_flag);
  install_interrupt();
  put_own_directory_on_path();

  const char* keldict = std::getenv("KELDICT");
  if (!keldict || !*keldict) SetDictionaryPath(KELMORA_DEFAULT_DICT_DIR);
  int first_file = set_engine_options(args);
  if (GetOptionErrors() > 0) {
    std::fprintf(stderr, "kelmora: an option was refused (see above); nothing was translated\n%s", USAGE);
    return EXIT_USAGE;
  }
  char glossaries[16];
  GetTopicalGlossaries(glossaries, sizeof glossaries);
  int files = static_cast<int>(args.engine.size()) - 1 - first_file;
  if (files <= 0) {
    std::fprintf(stderr, "kelmora: no file to translate\n%s", USAGE);
    return EXIT_USAGE;
  }
  if (!args.output.empty() && files > 1) {
    std::fprintf(stderr, "kelmora: -o names the output of one input file only\n%s", USAGE);
    return EXIT_USAGE;
  }

  if (!spares_what_is_read(args, first_file)) return EXIT_USAGE;
  if (args.debug_file && !SetDebugFile(args.debug_file)) {
    std::fprintf(stderr, "kelmora: cannot open the debug file %s\n", args.debug_file);
    return EXIT_FAILED;
  }

  int status = EXIT_TRANSLATED;
  for (int i = first_file; args.engine[i] && !abort_flag; ++i) {
    if (i > first_file) {  // what the codes of an earlier file set ("$$AB", "$$SC") ends with it
      set_engine_options(args);
      SetTopicalGlossaries(glossaries);
    }
    progress.file = args.engine[i];
    progress.sentences = 0;
    progress.percent = -1;
    if (!TranslateFile(args.engine[i], args.output.c_str())) status = EXIT_FAILED;
    clear_bar();
  }
  if (abort_flag) {
    std::fputs("kelmora: stopped\n", stderr);
    status = EXIT_FAILED;
  }
  errno = 0;
  bool flushed = std::fflush(stdout) == 0;
  int write_error = errno;
  if (!flushed || std::ferror(stdout)) {
    std::fprintf(stderr, "kelmora: unable to write the translation to standard output%s%s\n",
                 write_error ? ": " : "", write_error ? std::strerror(write_error) : "");
    status = EXIT_FAILED;
  }
  return status;
}
