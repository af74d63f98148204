// Streams over texts for the tests of the text input: raw text into the
// pre-conversion, intermediate text into the sentence reader.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace kt {
// A temporary stream holding text, positioned at its start; the caller
// closes it.
FILE* stream_of(std::string_view text);
// Everything written to f so far.
std::string contents_of(FILE* f);
// The intermediate text that the pre-conversion makes of raw.
std::string precvt_text(std::string_view raw);
}  // namespace kt
