// The engine's two stores.
//
// The permanent store keeps blocks until they are freed or the library is
// unloaded: the analysis area, the print area, the dictionaries, option
// texts. It rests on the allocation pool `smart_pool`, which records every
// block so that unloading frees everything at once.
//
// The temporary store hands out zero-filled blocks by bumping a pointer; it is
// emptied before every sentence (`tmalloc_reset`) and never frees single
// blocks. It grows in further blocks, which never move, up to a cap; past the
// cap the request is an overflow (reported, then the sentence or the run is
// ended, never the host process). The overflow is reported once until the
// next reset: every later request that does not fit fails without a message.
//
// What a holder of a block may rely on: the block is its own (no other
// request, of any size, is given any of its bytes, an overflow or a failed
// request changes nothing handed out) and keeps its place and contents
// until the next tmalloc_reset or tmalloc_release. After either, every
// block handed out before is gone: its bytes are handed out again from the
// next request on. So nothing that outlives a sentence (the analysis area,
// the look-up free list, statics of the passes, a saved record) may keep a
// pointer into the store across the reset: the look-up free list is dropped
// at the first use after a reset (tmalloc_generation), and Rget rebuilds every record of the sentence (a word
// without readings gets an emptied record) and empties the records after
// it, before any of them is read.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- the allocation pool -------------------------------------------------

struct SmartEntry {
  void* pointer = nullptr;
  uint32_t size = 0;
};

class TSmartMalloc {
 public:
  TSmartMalloc(uint32_t capacity, uint32_t grow_by);
  ~TSmartMalloc();
  TSmartMalloc(const TSmartMalloc&) = delete;
  TSmartMalloc& operator=(const TSmartMalloc&) = delete;

  void Grow(uint32_t n);
  void* Alloc(uint32_t size);
  int Free(void* block);
  int FreeAt(uint32_t index);
  void FreeAll();

  SmartEntry* entries;
  uint32_t count;
  uint32_t capacity;
  uint32_t grow_by;
  uint32_t total_bytes;
  uint32_t peak_count;
  uint32_t peak_bytes;
};

TSmartMalloc& smart_pool();

void* smart_alloc(uint32_t size);
char* smart_strdup(const char* text);
int smart_free(void* block);
void smart_reset();
// Frees every block and the pool itself (library unload).
void smart_pool_destroy();

// ---- the permanent store -------------------------------------------------

void* tr_pmalloc(uint32_t size);
void* pmalloc(uint32_t size);
// Takes a permanent block of size bytes into *out (zero-filled when zero is
// set), reporting the running total to the host; 0, or 700 on failure.
int palloc(void** out, uint32_t size, int zero);
int pfree(void* block);
// The running total of bytes requested through palloc (never reset).
uint32_t palloc_total();

// ---- the temporary store -------------------------------------------------

// Blocks are aligned to this many bytes. The records built in the store hold
// real pointers, so the alignment is that of a pointer, not the 4 bytes of a
// 32-bit build.
constexpr size_t TMALLOC_ALIGN = alignof(void*);

// Creates the store with a first block of size bytes; 0 on success, else the
// store is left absent and a message has gone to the host.
int tmalloc_init(uint32_t size);
bool tmalloc_ready();
void tmalloc_reset();
// Counts the store's resets and releases: a holder of a list of store blocks
// that outlives a request (the look-up free list) keeps the count it filled
// the list at, and drops the list once the count has moved on.
uint32_t tmalloc_generation();
// A zero-filled block of size bytes (rounded up to TMALLOC_ALIGN; a request
// of 0 bytes gets one unit). Null only after an overflow has been reported
// and no guard could take the failure.
void* tmalloc(size_t size);
int talloc(void** out, size_t size, int unused);
void tfree(void* block);
char* tmalloc_strdup(const char* text);
char* tmalloc_strndup(const char* text, size_t n);
// Bytes in use since the last reset, over all blocks.
size_t tmalloc_in_use();
// The cap on the whole store: the first block's size times this factor.
constexpr uint32_t TMALLOC_GROWTH_FACTOR = 32;
// Releases the store's blocks (library unload; tests).
void tmalloc_release();

// ---- error codes and number text ----------------------------------------

int debug_log_line(const char* text, int code);
// Writes "<step> (<code>)" to the debug file and returns code.
int tmalloc_error(const char* step, int code);

char* insert_thousands(char* digits);
char* itoa_commas(int32_t value, char* buffer);
