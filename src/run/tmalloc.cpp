// The temporary and permanent stores, the error-code logger and the decimal
// text with thousands commas.
//
// The temporary store is a chain of blocks taken from the permanent store.
// tmalloc bumps a pointer in the current block; when a request does not fit,
// the next block of the chain is used (taken the first time it is needed),
// so blocks never move and every pointer stays valid until tmalloc_reset.
// The whole chain is capped at TMALLOC_GROWTH_FACTOR times the first block;
// a request past the cap is an overflow.
#include <cstdio>
#include <cstring>

#include "failure.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

struct TempBlock {
  char* start;
  char* next;
  char* end;  // one past the last byte
  TempBlock* link;
};

struct TempStore {
  TempBlock* first = nullptr;
  TempBlock* current = nullptr;
  size_t block_size = 0;
  size_t total_size = 0;  // bytes in all blocks taken so far
  size_t cap = 0;
  // The overflow message has gone out since the last reset: a sentence
  // whose store is full is told about it once, not at every later request.
  bool overflow_reported = false;
};

TempStore store;
uint32_t palloc_running_total = 0;

// Null when the block with its header would not fit a 32-bit pool size
// (a negative or huge store size) or the pool has no memory.
TempBlock* new_block(size_t size) {
  constexpr size_t overhead = sizeof(TempBlock) + TMALLOC_ALIGN;
  if (size > UINT32_MAX - overhead) return nullptr;
  void* raw = tr_pmalloc(static_cast<uint32_t>(size + overhead));
  if (!raw) return nullptr;
  auto* b = static_cast<TempBlock*>(raw);
  char* data = static_cast<char*>(raw) + sizeof(TempBlock);
  auto addr = reinterpret_cast<uintptr_t>(data);
  data += (TMALLOC_ALIGN - addr % TMALLOC_ALIGN) % TMALLOC_ALIGN;
  b->start = data;
  b->next = data;
  b->end = data + size;
  b->link = nullptr;
  store.total_size += size;
  return b;
}

void report_overflow(size_t n) {
  if (!store.overflow_reported) {
    host_error(
        "Unable to allocate %zu bytes from the temporary memory area\nOverflow mark at %ld bytes\n"
        "The temporary store's size is set by SetTempMallocSize before the dictionaries are loaded.\n",
        n, static_cast<long>(tmalloc_in_use()));
    store.overflow_reported = true;
  }
  engine_fail(Failure::StoreOverflow);
}

}  // namespace

// ---- permanent store ------------------------------------------------------

void* tr_pmalloc(uint32_t size) { return smart_alloc(size); }

void* pmalloc(uint32_t size) { return tr_pmalloc(size); }

int palloc(void** out, uint32_t size, int zero) {
  palloc_running_total += size;
  char size_text[32];
  char total_text[32];
  host_message("Allocating %s bytes, total allocations so far: %s bytes...",
               itoa_commas(static_cast<int32_t>(size), size_text),
               itoa_commas(static_cast<int32_t>(palloc_running_total), total_text));
  void* block = pmalloc(size);
  if (out) *out = block;
  if (!block) return tmalloc_error("out of memory", 700);
  if (zero) std::memset(block, 0, size);
  host_message("OK\n");
  return 0;
}

int pfree(void* block) { return smart_free(block); }

uint32_t palloc_total() { return palloc_running_total; }

// ---- temporary store -----------------------------------------------------

int tmalloc_init(uint32_t size) {
  if (store.first) return 0;
  TempBlock* b = new_block(size);
  if (!b) {
    host_error("Unable to establish a temporary memory store of %d bytes\n", static_cast<int>(size));
    return 1;
  }
  store.first = store.current = b;
  store.block_size = size;
  store.cap = static_cast<size_t>(size) * TMALLOC_GROWTH_FACTOR;
  return 0;
}

bool tmalloc_ready() { return store.first != nullptr; }

namespace {
uint32_t store_generation = 0;
}

uint32_t tmalloc_generation() { return store_generation; }

void tmalloc_reset() {
  ++store_generation;
  for (TempBlock* b = store.first; b; b = b->link) b->next = b->start;
  store.current = store.first;
  store.overflow_reported = false;
}

void tmalloc_release() {
  ++store_generation;
  for (TempBlock* b = store.first; b;) {
    TempBlock* link = b->link;
    smart_free(b);
    b = link;
  }
  store = TempStore{};
}

size_t tmalloc_in_use() {
  size_t used = 0;
  for (TempBlock* b = store.first; b; b = b->link) {
    used += static_cast<size_t>(b->next - b->start);
    if (b == store.current) break;
  }
  return used;
}

namespace {

// Zeroes the n bytes at block, n a multiple of TMALLOC_ALIGN: the small
// blocks most requests ask for a word at a time, without a library call.
void zero_block(char* block, size_t n) {
  static_assert(TMALLOC_ALIGN == 8 || TMALLOC_ALIGN == 4);
  constexpr size_t W = TMALLOC_ALIGN;
  switch (n / W) {
    case 6: std::memset(block + 5 * W, 0, W); [[fallthrough]];
    case 5: std::memset(block + 4 * W, 0, W); [[fallthrough]];
    case 4: std::memset(block + 3 * W, 0, W); [[fallthrough]];
    case 3: std::memset(block + 2 * W, 0, W); [[fallthrough]];
    case 2: std::memset(block + W, 0, W); [[fallthrough]];
    case 1: std::memset(block, 0, W); [[fallthrough]];
    case 0: break;
    default: std::memset(block, 0, n); break;
  }
}

void* tmalloc_next_block(size_t size, bool* handed_out);

// A block of the temporary store without its zero fill; *handed_out when
// the store advanced (by the rounded size, one unit for a request of 0
// bytes), false when it gave nothing.
inline void* tmalloc_unfilled(size_t size, bool* handed_out) {
  *handed_out = false;
  // The common case: the request fits the current block.
  if (TempBlock* b = store.current; b && size <= store.cap && size) {
    size_t n = (size + TMALLOC_ALIGN - 1) & ~(TMALLOC_ALIGN - 1);
    if (static_cast<size_t>(b->end - b->next) >= n) {
      char* block = b->next;
      b->next += n;
      *handed_out = true;
      return block;
    }
  }
  return tmalloc_next_block(size, handed_out);
}

}  // namespace

void* tmalloc(size_t size) {
  bool handed_out = false;
  auto* block = static_cast<char*>(tmalloc_unfilled(size, &handed_out));
  if (handed_out) zero_block(block, size ? (size + TMALLOC_ALIGN - 1) & ~(TMALLOC_ALIGN - 1) : TMALLOC_ALIGN);
  return block;
}

namespace {

// A request that does not fit the current block, and the faults.
__attribute__((noinline)) void* tmalloc_next_block(size_t size, bool* handed_out) {
  if (!store.first) {
    host_error("Unable to allocate %zu bytes from the temporary memory area\n", size);
    engine_fail(Failure::StoreOverflow);
    return nullptr;
  }
  if (size > store.cap) {
    report_overflow(size);
    return nullptr;
  }
  // A request of 0 bytes gets a unit of its own: the address it is given
  // is never the next requester's block as well.
  size_t n = size ? (size + TMALLOC_ALIGN - 1) & ~(TMALLOC_ALIGN - 1) : TMALLOC_ALIGN;
  TempBlock* b = store.current;
  while (static_cast<size_t>(b->end - b->next) < n) {
    if (b->link) {
      b = b->link;
      b->next = b->start;
      continue;
    }
    size_t want = n > store.block_size ? n : store.block_size;
    if (store.total_size + want > store.cap) {
      report_overflow(n);
      return nullptr;
    }
    TempBlock* fresh = new_block(want);
    if (!fresh) {
      report_overflow(n);
      return nullptr;
    }
    b->link = fresh;
    b = fresh;
  }
  store.current = b;
  char* block = b->next;
  b->next += n;
  *handed_out = true;
  return block;
}

}  // namespace

int talloc(void** out, size_t size, int) {
  *out = tmalloc(size);
  return 0;
}

void tfree(void*) {}

namespace {

// A copy of len bytes and a NUL; the bytes after the NUL up to the block's
// end are zero, as in every block of the store.
char* copy_of(const char* text, size_t len) {
  bool handed_out = false;
  auto* copy = static_cast<char*>(tmalloc_unfilled(len + 1, &handed_out));
  if (!copy) return nullptr;
  // The block is a whole number of words: its last word is zeroed, then
  // the text and its NUL are written over it.
  size_t n = (len + 1 + TMALLOC_ALIGN - 1) & ~(TMALLOC_ALIGN - 1);
  std::memset(copy + n - TMALLOC_ALIGN, 0, TMALLOC_ALIGN);
  std::memcpy(copy, text, len);
  copy[len] = '\0';
  return copy;
}

}  // namespace

char* tmalloc_strdup(const char* text) {
  if (!text) text = "";
  return copy_of(text, std::strlen(text));
}

char* tmalloc_strndup(const char* text, size_t n) {
  if (!text) text = "";
  return copy_of(text, strnlen(text, n));
}

// ---- error codes ---------------------------------------------------------

int debug_log_line(const char* text, int code) {
  if (FILE* f = debug_file()) {
    std::fprintf(f, "%s (%d)\n", text ? text : "", code);
    std::fflush(f);
  }
  return 1;
}

int tmalloc_error(const char* step, int code) {
  debug_log_line(step, code);
  return code;
}

// ---- thousands commas ----------------------------------------------------

char* insert_thousands(char* digits) {
  if (!digits) return digits;
  size_t len = std::strlen(digits);
  char work[64];
  if (len > 40) return digits;  // wider than any 64-bit number; leave it be
  // Reverse, insert a comma after every third character when another
  // character follows and it is not the sign, then reverse back.
  char reversed[48];
  for (size_t i = 0; i < len; ++i) reversed[i] = digits[len - 1 - i];
  size_t w = 0;
  for (size_t i = 0; i < len; ++i) {
    work[w++] = reversed[i];
    if ((i + 1) % 3 == 0 && i + 1 < len && reversed[i + 1] != '-') work[w++] = ',';
  }
  for (size_t i = 0; i < w; ++i) digits[i] = work[w - 1 - i];
  digits[w] = '\0';
  return digits;
}

char* itoa_commas(int32_t value, char* buffer) {
  std::snprintf(buffer, 16, "%d", value);
  return insert_thousands(buffer);
}
