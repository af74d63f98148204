// LZSS coding of the compressed snapshots' file.
//
// Code stream (bits most significant first): 1 + 8 bits a literal byte;
// 0 + a 12-bit window position + a 4-bit value L a copy of L + 2 bytes from
// that position of the 4096-byte window; 0 + position 0 ends the stream.
// Coding starts at window position 1, so position 0 is never a source.
#pragma once

#include <cstdio>

#include "run/bitio.h"

inline constexpr int LZSS_INDEX_BITS = 12;
inline constexpr int LZSS_LENGTH_BITS = 4;
inline constexpr int LZSS_WINDOW_SIZE = 1 << LZSS_INDEX_BITS;
inline constexpr int LZSS_BREAK_EVEN = 1;  // a match this long or shorter goes as a literal
inline constexpr int LZSS_LOOK_AHEAD = (1 << LZSS_LENGTH_BITS) + LZSS_BREAK_EVEN;  // 17
inline constexpr unsigned LZSS_END_OF_STREAM = 0;

// Compresses the rest of input into output.
void lzss_compress(FILE* input, BitFile* output);
// Expands input into output, up to the end code (or the end of the input).
void lzss_expand(BitFile* input, FILE* output);
