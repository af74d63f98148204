// Text conversions by replacement tables: the engine's accent codes and its
// Spanish output notation to Latin-1 and back, the Spanish and German input
// tables, and the Cyrillic transliteration.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct glorep_pair {
  std::string_view from;
  std::string_view to;
};
using glorep_table = std::span<const glorep_pair>;

// The mark of the eñe in the engine's Spanish notation: "N~", "n~".
inline constexpr char ENYE_MARK = '~';
inline constexpr char ENYE_UPPER[] = {'N', ENYE_MARK, '\0'};
inline constexpr char ENYE_LOWER[] = {'n', ENYE_MARK, '\0'};

// The tables (Latin-1 bytes).
glorep_table glorep_accent_to_latin1();     // "3A" to Á ... (57 pairs)
glorep_table glorep_latin1_to_accent();     // Á to "3A" ... (55 pairs)
glorep_table glorep_spanish_to_latin1();    // "A'" to Á, "N~" to Ñ ... (14 pairs)
glorep_table glorep_latin1_to_spanish();    // the reverse (14 pairs)
glorep_table glorep_spanish_input();        // Spanish Latin-1 input (16 pairs)
glorep_table glorep_german_input();         // German Latin-1 input (12 pairs)
glorep_table glorep_cyrillic();             // KOI8-R transliteration (66 pairs)

// The table applied to a whole line: at each position the first pair whose
// from begins there is replaced, and the scan goes on after the inserted
// text. Never fails.
std::string glorep_apply(std::string_view line, glorep_table table);

// The table applied to the NUL-terminated line in place; line, or null when
// the result would not fit in size bytes (the line then keeps the
// replacements made so far).
char* GlorepString(char* line, size_t size, glorep_table table);
// The accent-code table on one string; 1 when done, 0 when it did not fit.
int glorep_accent_string(char* text, size_t size);

// Copies a text file line by line through the table (with the German capital
// fix when asked: "AeRGER" becomes "AERGER"), each line ending in one "\n"
// without trailing white space; 1, or 0 with a message when a file cannot
// be opened or written. unused has no effect.
int glorep_file(const char* in_name, const char* out_name, glorep_table table, int unused,
                int capital_fix);
int glorep_output_file(const char* in_name, const char* out_name, char target);
int glorep_input_file(const char* in_name, const char* out_name, char source);
int glorep_cyrillic_file(const char* in_name, const char* out_name);
