// Whole lines of a text file, of any length, and the input and output
// files of a file conversion.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/types.h>

// Reads lines into one buffer that grows as needed; a line keeps its line
// end and any NUL bytes in it.
class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader() { std::free(buffer_); }

  // The next line of in (valid until the next call); false at the end.
  bool next(FILE* in, std::string_view& line) {
    ssize_t n = getline(&buffer_, &capacity_, in);
    if (n < 0) return false;
    line = std::string_view(buffer_, static_cast<size_t>(n));
    return true;
  }

 private:
  char* buffer_ = nullptr;
  size_t capacity_ = 0;
};

// The line without its LF or CR LF end.
inline std::string_view without_line_end(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Opens the input and the output of a conversion. The output is never
// opened when it names the input file itself.
enum class ConversionOpen { Done, InputFailed, OutputFailed };
ConversionOpen open_conversion(const char* in_name, const char* in_mode, const char* out_name,
                               const char* out_mode, FILE** in, FILE** out);
// Closes both files; false when reading or writing failed.
bool close_conversion(FILE* in, FILE* out);
