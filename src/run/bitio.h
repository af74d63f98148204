// A file read and written one bit at a time, most significant bit first,
// under the LZSS coding of the compressed snapshots.
#pragma once

#include <cstdint>
#include <cstdio>

struct BitFile {
  FILE* file;
  uint8_t mask;  // the next bit of the rack, from 0x80 down
  int rack;      // the byte being filled or read
  bool at_end;   // reading: the file ended before a bit that was asked for
};

// Opens name with mode ("wb" / "rb"); null when it cannot be opened.
BitFile* OpenOutputBitFile(const char* name, const char* mode);
BitFile* OpenInputBitFile(const char* name, const char* mode);
// Writes the partial rack (its low bits 0) and closes; the file is freed.
void CloseOutputBitFile(BitFile* bit_file);
void CloseInputBitFile(BitFile* bit_file);
void OutputBit(BitFile* bit_file, int bit);
// The low count bits of code, highest first.
void OutputBits(BitFile* bit_file, uint32_t code, int count);
// Past the end of the file a read reports "Fatal error in InputBit!" once,
// sets at_end and gives 0 bits.
int InputBit(BitFile* bit_file);
uint32_t InputBits(BitFile* bit_file, int count);
