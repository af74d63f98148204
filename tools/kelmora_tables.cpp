// kelmora-tables: prints the engine's compiled-in tables row by row, so that
// a table can be compared with its source.
//
//   kelmora-tables             lists the tables, one name and what it holds a line
//   kelmora-tables NAME...     prints each table named, one row a line
//   kelmora-tables --all       prints every table, each after a line "# NAME"
//
// Exit status 0; 1 when standard output could not be written; 2 for an
// unknown table name or a wrong command.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "interface/table_list.h"

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

const char USAGE[] =
    "Usage: kelmora-tables [--all | NAME...]\n"
    "Without arguments lists the tables; with names prints their rows.\n";

// The status once what was printed has reached standard output.
int written(int status) {
  errno = 0;
  bool flushed = std::fflush(stdout) == 0;
  int error = errno;
  if (flushed && !std::ferror(stdout)) return status;
  std::fprintf(stderr, "kelmora-tables: unable to write to standard output%s%s\n", error ? ": " : "",
               error ? std::strerror(error) : "");
  return EXIT_FAILED;
}

int print_tables(int argc, char** argv) {
  if (argc == 1) {
    for (const EngineTable& t : engine_tables()) std::printf("%s\t%s\n", t.name, t.what);
    return EXIT_OK;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(USAGE, stdout);
    return EXIT_OK;
  }
  if (argc == 2 && std::strcmp(argv[1], "--all") == 0) {
    for (const EngineTable& t : engine_tables()) {
      std::printf("# %s\n", t.name);
      t.print(stdout);
    }
    return EXIT_OK;
  }
  for (int i = 1; i < argc; ++i)
    if (!engine_table(argv[i])) {
      std::fprintf(stderr, "kelmora-tables: no table is named %s\n%s", argv[i], USAGE);
      return EXIT_USAGE;
    }
  for (int i = 1; i < argc; ++i) engine_table(argv[i])->print(stdout);
  return EXIT_OK;
}

}  // namespace

int main(int argc, char** argv) { return written(print_tables(argc, argv)); }
