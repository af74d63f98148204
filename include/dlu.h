// The dictionary set: every dictionary of the language pair, held in memory
// from the one-time load until the library is detached.
//
// Six slots, grouped stem, LS, idiom; within a group the customer slot
// follows the main one and is searched first:
//   slot 0 main stem dictionary     "<dir>es_st"   (+ ".esd", ".tab", ".ndx")
//   slot 1 customer stem dictionary "<name>.cds"
//   slot 2 main LS dictionary       "<dir>es_ls"
//   slot 3 customer LS dictionary   "<name>.cdx"
//   slot 4 idiom dictionary         "<dir>es_idr"
//   slot 5 not used
// The LS group's first slot is number stem_count, the idiom slot number
// stem_count + ls_count. A slot is in use when its area size is nonzero.
//
// In memory a dictionary is one record area and a sorted key array:
//   entry: key bytes, NUL; a padding byte to an even offset from the area
//   start; u16 LE data length; the data (record lines, possibly compressed).
// Keys and data are reached by pointer; loading allocates nothing per record.
#pragma once

#include <cstdint>
#include <cstdio>

struct tcomp_table;

inline constexpr int DICT_NAME_SIZE = 121;   // a slot's file name, at most 120 characters
inline constexpr int DICT_SLOTS = 6;
inline constexpr int SLOT_STEM = 0, SLOT_CSD_STEM = 1;
inline constexpr uint32_t DICT_DEFAULT_AREA = 5000000;  // record area when no size is known
inline constexpr uint32_t DICT_AREA_SLACK = 10000;      // added to the file size

// The database block of a slot: its open stream during loading.
struct kel_db {
  uint32_t state;              // 0 after opening
  char name[DICT_NAME_SIZE];   // copy of the name
  FILE* stream;
};

// One dictionary of the set.
struct dict_desc {
  char path[DICT_NAME_SIZE];  // main slots without extension, customer slots with it
  kel_db db;
  uint8_t* area;              // record area
  uint32_t num_recs;          // entries loaded
  char** keys;                // one key pointer per entry, sorted
  tcomp_table* table;         // decompression table, or null
  uint32_t in_memory;         // 1 = open and load; 0 = opened, never loaded, finds nothing
  uint32_t area_size;         // record area size; nonzero marks the slot in use
  uint32_t rec_estimate;      // sizes the key array; the header's count once opened
  uint32_t area_used;         // bytes of the area that hold entries
  // The first eight bytes of every key as one big-endian number, made when
  // the keys are read, so that the search compares numbers in one small
  // array and reads a key's text only past eight equal bytes. Serves only
  // while prefix_keys and prefix_count still describe keys and num_recs.
  uint64_t* key_prefix;
  char** prefix_keys;
  uint32_t prefix_count;
  // With many keys, where the keys' two bytes after the bytes all of them
  // share (bucket_skip of them) first reach each value: the search then
  // starts among the keys of that value only. Null when not made; it lives
  // in key_prefix's block.
  uint32_t* key_bucket;
  uint32_t bucket_skip;
};

struct dict_set {
  uint32_t stem_count, ls_count, idiom_count;
  dict_desc slot[DICT_SLOTS];
};

inline uint32_t ls_slot(const dict_set* s) { return s->stem_count; }
inline uint32_t ls_csd_slot(const dict_set* s) { return s->stem_count + 1; }
inline uint32_t idiom_slot(const dict_set* s) { return s->stem_count + s->ls_count; }

// Error codes of the set (through tmalloc_error).
inline constexpr int DSET_OPEN_MAIN = 104, DSET_READ_MAIN = 105;
inline constexpr int DSET_OPEN_CSD = 106, DSET_READ_CSD = 107;

// ---- the one-time load -----------------------------------------------------

// Loads the whole set from the dictionary directory: dictionary_path when
// set, else the environment variable KELDICT, else "../dict/". Progress goes
// to host_dict_progress per record; an abort by the host (host_continue)
// keeps what was read. 0, or the error code; after a failure nothing stays
// loaded (dictionary_set is null) and a later call may try again. The
// caller reports the failure ("Fatal Error: Unable to read dictionary file").
int dict_set_load();
// The same from a given directory ("" is the current directory; a '/' is
// added when it does not end in one).
int dict_set_load_from(const char* directory);
// The directory dict_set_load uses, into out (DICT_NAME_SIZE bytes), told to
// the host ("Dictionary path is %s") when report is set; false (with a
// message) when it does not fit.
bool dict_set_directory(char* out, bool report = true);

// ---- customer dictionaries, once per run -----------------------------------

// Loads the customer stem dictionary cds and, when the set has an LS group,
// the customer LS dictionary cdx, whose keys are then resolved against the
// stem dictionaries (fixlscsd). A dictionary that cannot be opened or read
// leaves its slot unused for the run. 0, or the last error code.
int dict_set_load_customer(const char* cds, const char* cdx);
// Marks both customer slots unused (no customer dictionary for this run).
void dict_set_clear_customer();

// ---- closing -----------------------------------------------------------------

// Closes the streams of the set's slots (after the load, and at detach).
void dict_set_close();
// Frees the whole set (tests, a failed load); dictionary_set becomes null.
void dict_set_release();

// ---- the steps -----------------------------------------------------------------

int dict_open_all(dict_set* set);
int dict_open_csd(dict_set* set, int slot);
void dict_close_all(dict_set* set);
void dict_set_free(dict_set* set);
