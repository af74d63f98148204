// The readable source of a dictionary: entries of records of record lines,
// parsed from and written to the text form described in DICTIONARY-FORMAT.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kd {

using Bytes = std::vector<uint8_t>;

struct Line {
  Bytes bytes;  // the line's bytes, letter first
  int where = 0;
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

// Errors with the file name and line number they belong to.
struct Diagnostics {
  std::string file;
  std::vector<std::string> errors;
  void error(int line, const std::string& text);
  bool ok() const { return errors.empty(); }
};

// Limits the engine places on what it reads.
inline constexpr size_t KEY_MAX = 100;
inline constexpr size_t RECORD_MAX = 1400;

bool parse_source(const std::string& text, Dictionary& out, Diagnostics& diag);
// Sorts the entries by key (unsigned bytes) and checks keys and records.
bool validate(Dictionary& dict, Diagnostics& diag);
// The canonical text of a dictionary.
std::string write_source(const Dictionary& dict);

// A record's data as stored: its lines one after another, or its raw data.
Bytes record_data(const Record& rec);
// A record from stored data: lines when the data is whole lines, else raw.
Record record_from_data(const uint8_t* data, size_t n);
bool has_line(const Record& rec, uint8_t letter);

}  // namespace kd
