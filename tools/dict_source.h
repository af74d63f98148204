// The readable source of a dictionary: entries of records of record lines,
// parsed from and written to the text form described in DICTIONARY-FORMAT.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kd {

using Bytes = std::vector<uint8_t>;

// A word entry of an X line that names a word by its key (`@OLD`, marked
// `@*OLD`): its three bytes stand at offset in the line until the key is
// resolved against a stem dictionary.
struct KeyRef {
  size_t offset = 0;
  std::string key;
  bool marked = false;
};

struct Line {
  Bytes bytes;  // the line's bytes, letter first
  int where = 0;
  std::vector<KeyRef> refs;  // X line: the entries that name a key
  std::string source;        // X line with refs: the line as written
};

struct Record {
  std::vector<Line> lines;
  bool raw = false;  // data that is not record lines
  Bytes data;        // raw data
  int where = 0;
};

struct Entry {
  std::string key;
  std::vector<Record> records;
  int where = 0;
};

struct Dictionary {
  std::vector<Entry> entries;
};

// Errors with the file name and line number they belong to, and warnings
// about what is valid but cannot work as meant in the engine.
struct Diagnostics {
  std::string file;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  void error(int line, const std::string& text);
  void warning(int line, const std::string& text);
  bool ok() const { return errors.empty(); }
};

// Limits the engine places on what it reads.
inline constexpr size_t KEY_MAX = 100;
inline constexpr size_t RECORD_MAX = 1400;

bool parse_source(const std::string& text, Dictionary& out, Diagnostics& diag);
// Sorts the entries by key (unsigned bytes) and checks keys and records.
bool validate(Dictionary& dict, Diagnostics& diag);
// Gives every key-named word entry of an LS dictionary the LS number of
// the first record of its key in stems (a marked entry with bit 23 set), and
// gives its record's control line, when it has no text of its own, the X
// line as written. An unknown key is an error at its line.
bool resolve_keys(Dictionary& ls, const Dictionary& stems, Diagnostics& diag);
// Errors for key-named entries when no stem dictionary was given.
bool no_keys(const Dictionary& ls, Diagnostics& diag);
// The canonical text of a dictionary.
std::string write_source(const Dictionary& dict);

// A record's data as stored: its lines one after another, or its raw data.
Bytes record_data(const Record& rec);
// A record from stored data: lines when the data is whole lines, else raw.
Record record_from_data(const uint8_t* data, size_t n);
bool has_line(const Record& rec, uint8_t letter);

}  // namespace kd
