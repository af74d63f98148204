// kelmora: translates English text files into Spanish with the engine in
// libkelmora.so. The host only wires the engine to the terminal: messages
// go to standard error (with the engine's CR LF line ends turned back into
// LF), Ctrl-C asks the engine to stop, the arguments go to TrOpts, and
// every file name left after the options is translated.
//
// Exit status: 0 when every file was translated, 1 when one failed or the
// run was stopped, 2 for a usage error.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "kelmora.h"

namespace {

constexpr int EXIT_TRANSLATED = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// Set by SIGINT; the engine reads it through SetAbortVariable.
int32_t abort_flag = 0;
static_assert(sizeof(abort_flag) == sizeof(sig_atomic_t), "the abort flag is written by a signal handler");

void on_interrupt(int) { abort_flag = 1; }

void print_message(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (p[0] == '\r' && p[1] == '\n') continue;
    out += *p;
  }
  std::fputs(out.c_str(), stderr);
  std::fflush(stderr);
}

void on_status(int32_t, int32_t) {}

void on_dict_progress(int32_t) {}

const char USAGE[] =
    "Usage: kelmora [options] file...\n"
    "Translates each English text file into Spanish (file.txt into file.out).\n"
    "\n"
    "Options:\n"
    "  -Ddir      dictionary directory\n"
    "  -Cname     customer dictionaries name.cds and name.cdx\n"
    "  -Sc        document type letter c\n"
    "  -gletters  topical glossaries\n"
    "  -ix        input mode x (2 one sentence per line, 3 raw text)\n"
    "  -n         write and keep the list of words not found\n"
    "  -W         do not wrap the output at 70 columns\n"
    "  -d[3]      debugging (3: full tracing)\n"
    "  @file      read further options from file, one per line\n"
    "  --help     show this text\n"
    "  --version  show the engine's version\n";

void print_version() {
  char banner[64], ling[64], dict[64];
  std::printf("%s\n", GetVersion(banner));
  std::printf("linguistics %s, dictionaries %s\n", GetLingVersion(ling), GetDictVersion(dict));
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(USAGE, stdout);
      return EXIT_TRANSLATED;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      print_version();
      return EXIT_TRANSLATED;
    }
    if (std::strncmp(argv[i], "--", 2) == 0) {
      std::fprintf(stderr, "kelmora: unknown option %s\n%s", argv[i], USAGE);
      return EXIT_USAGE;
    }
  }

  SetMessageFunction(print_message);
  SetStatusFunction(on_status);
  SetDictFunction(on_dict_progress);
  SetAbortVariable(&abort_flag);
  std::signal(SIGINT, on_interrupt);

  int first_file = TrOpts(argc, argv);
  if (first_file >= argc) {
    std::fprintf(stderr, "kelmora: no file to translate\n%s", USAGE);
    return EXIT_USAGE;
  }

  int status = EXIT_TRANSLATED;
  for (int i = first_file; i < argc && !abort_flag; ++i)
    if (!TranslateFile(argv[i], "")) status = EXIT_FAILED;
  if (abort_flag) status = EXIT_FAILED;
  return status;
}
