// Image dictionaries: a database file whose record area is stored exactly as
// it lies in memory, with an index file (".ndx") of u32 entry offsets in
// the order of the machine that wrote it, one per entry in key order.
#pragma once

#include <cstdint>

#include "dlu.h"

// 1 when the descriptor's file is an image.
int is_image_dic(const dict_desc* d);
// Reads the header of name with a three-letter extension replaced by ".esd"
// (".esd" appended otherwise): 1 with *is_image (bytes 10 and 11 both
// 0xEE) and, for an image, *byte_order (1: little-endian index, 0:
// big-endian) and *num_recs; 0 when the header cannot be read or an image
// names no byte order.
int img_probe(const char* name, int* is_image, int* byte_order, uint32_t* num_recs = nullptr);
// Loads the image name (".esd" and ".ndx" appended) into area (area_cap
// bytes) and keys (key_cap entries): 1 with the entry count and the bytes
// used, 0 after a message.
int win32img_open(const char* name, uint8_t* area, uint32_t area_cap, char** keys, uint32_t key_cap,
                  uint32_t* count, uint32_t* area_used);
// The size of a file by status query, 0 when it is missing.
uint32_t win32img_size(const char* path);
// The steps: the record area, the index, and turning the index's offsets
// into key pointers (checking each against the area).
int img_read_area(const char* path, uint8_t* area, uint32_t length);
int img_read_index(const char* path, char** keys, uint32_t count);
int img_relocate(const char* index_path, uint8_t* area, uint32_t length, char** keys, uint32_t count);
