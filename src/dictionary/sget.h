// Byte-order getters and setters of the dictionary files (all unsigned).
// Record and line lengths are little-endian; LS numbers, LS code entries,
// meaning codes and the record count of a database header are big-endian.
#pragma once

#include <cstdint>
#include <cstdio>

uint16_t sget_le16(const uint8_t* p);
uint16_t sget_be16(const uint8_t* p);
uint32_t sget_be24(const uint8_t* p);
uint32_t sget_le32(const uint8_t* p);
uint32_t sget_be32(const uint8_t* p);
void sput_le16(uint8_t* p, uint16_t v);
void sput_be16(uint8_t* p, uint16_t v);
void sput_be24(uint8_t* p, uint32_t v);
void sput_le32(uint8_t* p, uint32_t v);
void sput_be32(uint8_t* p, uint32_t v);
// Read 2 or 4 bytes, LE: 1, or 0 at the end of the file.
int fget_le16(FILE* f, uint16_t* v);
int fget_le32(FILE* f, uint32_t* v);
// Write 2 or 4 bytes, LE: 1, or 0 when the stream refuses them.
int fput_le16(FILE* f, uint16_t v);
int fput_le32(FILE* f, uint32_t v);
