// The name table. Its file is a text of lines sorted by name:
//   offset 0   the class letter
//   offset 1   one separator character
//   offset 2   the name, up to the line end or the first ','
//   then       optionally ',' and further text
// Lines end in LF or CR LF. The whole file is read into one permanent block
// (its size and 10 bytes more, NUL after the text); the lines are counted
// from the start until one shorter than two characters or without a line
// feed; each counted line is cut at its line end and at the first ',' after
// the name, and the table points at the names. Look-ups search by halving.
//
// The table lives in the permanent store until the library is detached;
// which directory it comes from is the one-time load's (xx_load).
#include "run/nametbl.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "dictionary/get_drec.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

constexpr unsigned NAME_OFFSET = 2;  // the name's place in its line
constexpr uint32_t SPARE_BYTES = 10;

// The length of the line at p (within end) without its line end, and in
// *next the start of the line after it; false when no line feed ends it.
bool line_at(char* p, char* end, size_t* length, char** next) {
  auto* lf = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
  if (!lf) return false;
  size_t n = static_cast<size_t>(lf - p);
  if (n && p[n - 1] == '\r') --n;
  *length = n;
  *next = lf + 1;
  return true;
}

}  // namespace

int nametbl_load(NameTable* table, const char* file_name) {
  *table = NameTable{};
  FILE* f = std::fopen(file_name, "r");
  if (!f) {
    if (source_language == 'S' || source_language == 'I' || source_language == 'P')
      host_error("Cannot open name table file %s\n.", file_name);
    return 0;
  }
  struct stat st {};
  if (fstat(fileno(f), &st) != 0 || st.st_size < 0 ||
      static_cast<unsigned long long>(st.st_size) > UINT32_MAX - SPARE_BYTES) {
    std::fclose(f);
    return 0;
  }
  const auto size = static_cast<size_t>(st.st_size);
  void* block = nullptr;
  if (palloc(&block, static_cast<uint32_t>(size + SPARE_BYTES), 0) != 0) {
    std::fclose(f);
    return 0;
  }
  char* text = static_cast<char*>(block);
  size_t got = std::fread(text, 1, size, f);
  std::fclose(f);
  text[got] = '\0';
  if (got < size) {
    pfree(text);
    return 0;
  }

  char* end = text + size;
  uint32_t count = 0;
  size_t length = 0;
  char* next = nullptr;
  for (char* p = text; line_at(p, end, &length, &next) && length >= NAME_OFFSET; p = next) ++count;

  char** pointers = nullptr;
  if (count) {
    void* arrays = nullptr;
    if (palloc(&arrays, static_cast<uint32_t>(2 * count * sizeof(char*)), 0) != 0) {
      pfree(text);
      return 0;
    }
    pointers = static_cast<char**>(arrays);
  }
  char* p = text;
  for (uint32_t i = 0; i < count; ++i, p = next) {
    line_at(p, end, &length, &next);
    p[length] = '\0';   // the CR or the line feed
    next[-1] = '\0';    // the line feed
    char* name = p + NAME_OFFSET;
    char* comma = std::strchr(name, ',');
    if (comma) *comma = '\0';
    pointers[i] = name;
    pointers[count + i] = comma ? comma + 1 : p + length;
  }
  table->text = text;
  table->lines = pointers;
  table->rests = pointers ? pointers + count : nullptr;
  table->count = count;
  return 1;
}

int nametbl_class_rest(const NameTable* table, const char* name, const char** rest) {
  if (!table || table->count == 0 || !name) return 0;
  int i = drec_search(name, 0, static_cast<int>(table->count) - 1, table->lines);
  if (i < 0) return 0;
  if (rest) *rest = table->rests[i];
  return static_cast<unsigned char>(table->lines[i][-static_cast<int>(NAME_OFFSET)]);
}

int nametbl_class(const NameTable* table, const char* name) { return nametbl_class_rest(table, name, nullptr); }
