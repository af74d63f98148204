// Decompression of dictionary records: the decompression table (".tab") and
// the expansion of one compressed record into its record lines.
#pragma once

#include <cstdint>

// Table lines are stored as [length][0][length bytes], letter first, so a
// table line is also a record line. The letters with a list, in order:
inline constexpr char TCOMP_LETTERS[] = "-BCDEF";
inline constexpr int TCOMP_LISTS = 6;
inline constexpr int TCOMP_LINE_SPACE = 16000;
inline constexpr int TCOMP_LIST_LINES = 255;  // indexes 0-254; 255 means a literal
inline constexpr uint8_t TCOMP_LITERAL = 255;
// Flag byte of a compressed record.
inline constexpr uint8_t TCF_A = 0x80, TCF_C = 0x40, TCF_D = 0x20, TCF_E = 0x10;
inline constexpr uint8_t TCF_FMASK = 0x0F;
// A stem record whose byte 1 is below this is stored as plain lines.
inline constexpr uint8_t TCOMP_PLAIN_BELOW = 16;
// Literal 'F' and 'M' lines after the fixed ones are copied only while the
// output has not passed this many bytes.
inline constexpr int TCOMP_COPY_LIMIT = 1200;
// The packed-text alphabet: codes 1-14; 15 is a literal byte, 0 the end.
inline constexpr char TCOMP_PACKED_LETTERS[] = "EAIROTNCSLUDMP";

struct tcomp_table {
  uint32_t no_b_lines;                      // 1: an LS-style table (no 'B' lines)
  uint8_t lines[TCOMP_LINE_SPACE];
  uint8_t* list[TCOMP_LISTS][TCOMP_LIST_LINES + 1];  // each ended by a null entry
  uint16_t count[TCOMP_LISTS];              // lines in each list
};

// Results of tdecompress.
inline constexpr int TDEC_OK = 0, TDEC_BAD_A_LINE = 1, TDEC_MALFORMED = 2;

// A new table from the ".tab" file at path, or null when the file cannot be
// opened. A file that breaks the table's limits (line space, lines per
// letter) gives null with *bad set and a message.
tcomp_table* tcomp_load(const char* path, int* bad = nullptr);
void tcomp_free(tcomp_table* table);
// Expands in[0..in_len) into record lines at out (at most out_cap bytes).
// TDEC_BAD_A_LINE after a bad 'A' line (the rest is expanded);
// TDEC_MALFORMED when the input breaks the format (an index past its
// list, a cut input, output past out_cap): *out_len then covers the whole
// lines written before the fault.
int tdecompress(const tcomp_table* table, const uint8_t* in, int in_len, uint8_t* out, int out_cap,
                int* out_len);
// Unpacks packed text into out (NUL-terminated, at most out_cap bytes with
// the NUL): its length, with the bytes of input used in *used; -1 when the
// input ends before the end code or the text does not fit.
int unpack_text(const uint8_t* in, int in_len, char* out, int out_cap, int* used);
// The index (0-254) of the first line of a list whose bytes after the letter
// equal bytes[0..length), 255 when none. Serves the compressor.
int tcomp_find(uint8_t* const* list, const uint8_t* bytes, int length);
// The list number of a letter, -1 for letters without a list.
int tcomp_list_of(uint8_t letter);
