/*
 * Moves text between strings and temporary files, since the pre-conversion reads and writes FILE
 * streams.
 */
#include "text_streams.h"

#include "run/precvt.h"

namespace kt {
FILE* stream_of(std::string_view text) {
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

std::string contents_of(FILE* f) {
  // A stream just written must be flushed or repositioned before it is read; afterwards it stands
  // at its end.
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  return text;
}

std::string precvt_text(std::string_view raw) {
  FILE* in = stream_of(raw);
  FILE* out = std::tmpfile();
  if (!in || !out) return {};
  precvt(in, out);
  std::string text = contents_of(out);
  std::fclose(in);
  std::fclose(out);
  return text;
}
}  // namespace kt
