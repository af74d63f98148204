// The bit file of the compressed snapshots: a byte (the rack) filled or
// emptied one bit at a time through a mask that starts at 0x80. Write
// failures and reading past the end are reported through the host's error
// callback; the operation goes on. Nothing here knows the LZSS coding.
#include "run/bitio.h"

#include <new>

#include "messages.h"

namespace {

BitFile* open_bit_file(const char* name, const char* mode) {
  FILE* f = std::fopen(name, mode);
  if (!f) return nullptr;
  auto* b = new (std::nothrow) BitFile{f, 0x80, 0, false};
  if (!b) std::fclose(f);
  return b;
}

void put_rack(BitFile* b, const char* failure) {
  if (std::putc(b->rack, b->file) == EOF) host_error("%s", failure);
  b->rack = 0;
  b->mask = 0x80;
}

// The next byte into the rack when the mask starts again; past the end the
// rack stays 0 and the error is reported once.
void fetch_rack(BitFile* b) {
  if (b->mask != 0x80) return;
  int c = std::getc(b->file);
  if (c == EOF) {
    if (!b->at_end) host_error("Fatal error in InputBit!\n");
    b->at_end = true;
    c = 0;
  }
  b->rack = c;
}

}  // namespace

BitFile* OpenOutputBitFile(const char* name, const char* mode) { return open_bit_file(name, mode); }
BitFile* OpenInputBitFile(const char* name, const char* mode) { return open_bit_file(name, mode); }

void CloseOutputBitFile(BitFile* b) {
  if (!b) return;
  if (b->mask != 0x80 && std::putc(b->rack, b->file) == EOF) host_error("Fatal error in CloseBitFile!\n");
  if (std::fclose(b->file) != 0) host_error("Fatal error in CloseBitFile!\n");
  delete b;
}

void CloseInputBitFile(BitFile* b) {
  if (!b) return;
  std::fclose(b->file);
  delete b;
}

void OutputBit(BitFile* b, int bit) {
  if (bit) b->rack |= b->mask;
  b->mask >>= 1;
  if (b->mask == 0) put_rack(b, "Fatal error in OutputBit!\n");
}

void OutputBits(BitFile* b, uint32_t code, int count) {
  for (uint32_t m = count > 0 ? uint32_t{1} << (count - 1) : 0; m; m >>= 1) OutputBit(b, (code & m) != 0);
}

int InputBit(BitFile* b) {
  fetch_rack(b);
  int value = b->rack & b->mask;
  b->mask >>= 1;
  if (b->mask == 0) b->mask = 0x80;
  return value ? 1 : 0;
}

uint32_t InputBits(BitFile* b, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 1) | static_cast<uint32_t>(InputBit(b));
  return value;
}
