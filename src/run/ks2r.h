// Korean text (KS C 5601) to romanised Hangul and back.
#pragma once

#include <string>
#include <string_view>

// The state of a conversion, carried from line to line: the output mode
// ('{' Korean, '}' Latin letters, '|' codes) and what was written last.
struct Ks2rState {
  char mode = '{';
  char last = 0;  // 'S' a syllable, 'D' a digit, 0 anything else
};

// Converts in_name into out_name: direction nonzero from KS C 5601 into
// romanised Hangul, zero back; 1 when done, 0 when a file cannot be opened
// or written.
int ks2r_process(const char* in_name, const char* out_name, int direction);

// One piece of text each way.
std::string ks2r_to_roman(std::string_view text, Ks2rState& state);
std::string ks2r_from_roman(std::string_view text, Ks2rState& state);
// The romanisation of syllable index (0 to 2349) of the KS C 5601 Hangul
// block; empty when the syllable table cannot be built.
std::string ks2r_syllable(int index);
