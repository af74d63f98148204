// Finding keys in a loaded dictionary and copying their records into
// look-up records, and the free list of look-up records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dlu.h"
#include "typesdlu.h"

// Error codes of copying entries.
inline constexpr int DREC_COPY_ERROR = 200, DREC_COPY_MULTI_ERROR = 201;

// Unsigned byte order: 0 equal, 1 a after b, -1 a before b.
int key_cmp(const char* a, const char* b);
// The first entry in keys[low..high] equal to key, or -1.
int drec_search(const char* key, int low, int high, char* const* keys);
// The same over d's key array, through its key prefixes when they are
// current; the same result as drec_search over all of d's keys.
int drec_search_keys(const dict_desc* d, const char* key);
// How long a start of key (of len bytes) can be and still be one of d's
// keys: len when key itself may be there, else a length that no key
// beginning key is longer than. Keys not known to be in order give len.
size_t drec_key_reach(const dict_desc* d, const char* key, size_t len);
// word_blank is a word's key and a blank (len bytes with the blank): false
// only when no key of d is that word's key or begins with it and a blank,
// so that no phrase of words starting with that word is a key. Keys not
// known to be in order give true.
bool drec_may_begin_phrase(const dict_desc* d, const char* word_blank, size_t len);
// Makes d's key prefixes for its present keys (none when the memory is not
// there, or the keys are out of order); drops them.
void drec_prefix_build(dict_desc* d);
void drec_prefix_free(dict_desc* d);
// Address of entry i's u16 LE data length (first even offset after its key).
const uint8_t* drec_at(const dict_desc* d, uint32_t i);
// Entry i's data and its length.
const uint8_t* drec_data(const dict_desc* d, uint32_t i, int* length);
// A sub-record's length including its header: one byte below 255 (header
// 1), or 255 and a u16 LE length (header 3). -1 when it does not fit in
// avail bytes.
int drec_sublen(const uint8_t* bytes, int avail, int* header);
// Finds key in d (only when d is loaded and holds records) and puts one
// look-up record per record of the key at the head of *chain; with
// make_keys each gets its LS key, with follow its 'A' line is followed
// (dlu_format_rec mode 3). *found = 1 when the key is present. 0 or an
// error code.
int drec_find(const char* key, dict_desc* d, int follow, int make_keys, dic_rec** chain, int* found);
int drec_copy(const dict_desc* d, int i, dic_rec** chain);
int drec_copy_multi(const dict_desc* d, int i, dic_rec** chain);
// The LS key of a record: stem, its 'B' code byte, its control byte 6, each
// 0 given as 0x7F; both bytes 0x7F when control byte 4 is below 64.
void dic_rec_make_key(dic_rec* rec);

// Look-up records come from the temporary store; released ones are reused.
int ll_rec_alloc(void** out, size_t size, int zero);
void ll_rec_free(dic_rec* rec);
void ll_free_reset();
