// The binary files of a dictionary: writing them from a source (plain
// records, an image with its index, compressed records with their table)
// and reading them back through the engine's own loader.
#pragma once

#include <string>
#include <vector>

#include "dict_source.h"

namespace kd {

struct CompileOptions {
  bool image = false;     // write the record area as an image with a ".ndx" index
  bool compress = false;  // compress the records and write a ".tab" table
};

// Writes the files of dict for output, a database name (".esd", or a
// customer dictionary's ".cds"/".cdx"); the index and table go beside it.
// Nothing is replaced unless every file could be written.
bool compile(const Dictionary& dict, const std::string& output, const CompileOptions& opt, Diagnostics& diag);
// The files that compiling into output writes (or, for the table of a main
// dictionary compiled without --compress, removes).
struct CompileFiles {
  std::string db, ndx, tab;
};
CompileFiles compile_files(const std::string& output);
// The files that reading the dictionary at path may read.
std::vector<std::string> dictionary_files(const std::string& path);
// Reads the dictionary at path (the database, or its ".ndx" or ".tab").
bool read_binary(const std::string& path, Dictionary& dict, std::string& error);

// The engine's messages are gathered here instead of going to the screen.
void capture_engine_messages();
std::string take_engine_messages();

}  // namespace kd
