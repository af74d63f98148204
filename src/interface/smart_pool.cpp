// The allocation pool under the permanent store: every block taken from the
// system allocator is recorded with its size, so that detaching the library
// frees all of them at once. Blocks are few and large; Free searches the
// table linearly.
//
// The pool is the one class of the engine; the permanent store (pmalloc,
// palloc) and the temporary store's blocks are taken from it.
#include <cstdlib>
#include <cstring>
#include <new>

#include "tmalloc.h"

TSmartMalloc::TSmartMalloc(uint32_t cap, uint32_t grow)
    : entries(new SmartEntry[cap]()),
      count(0),
      capacity(cap),
      grow_by(grow),
      total_bytes(0),
      peak_count(0),
      peak_bytes(0) {}

TSmartMalloc::~TSmartMalloc() {
  FreeAll();
  delete[] entries;
  entries = nullptr;
  capacity = 0;
}

void TSmartMalloc::Grow(uint32_t n) {
  if (count + n <= capacity) return;
  uint32_t grown = capacity + (grow_by ? grow_by : 1);
  if (grown < count + n) grown = count + n;
  // Without memory for a larger table the table stays as it is; Alloc
  // sees that no entry is free and fails.
  auto* fresh = new (std::nothrow) SmartEntry[grown]();
  if (!fresh) return;
  for (uint32_t i = 0; i < count; ++i) fresh[i] = entries[i];
  delete[] entries;
  entries = fresh;
  capacity = grown;
}

void* TSmartMalloc::Alloc(uint32_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) return nullptr;
  Grow(1);
  if (count >= capacity) {
    std::free(block);
    return nullptr;
  }
  entries[count].pointer = block;
  entries[count].size = size;
  ++count;
  total_bytes += size;
  if (total_bytes > peak_bytes) peak_bytes = total_bytes;
  if (count > peak_count) peak_count = count;
  return block;
}

int TSmartMalloc::Free(void* block) {
  if (!block) return 0;
  for (uint32_t i = 0; i < count; ++i)
    if (entries[i].pointer == block) return FreeAt(i);
  return 0;
}

int TSmartMalloc::FreeAt(uint32_t index) {
  if (index >= count) return 0;
  std::free(entries[index].pointer);
  total_bytes -= entries[index].size;
  for (uint32_t i = index + 1; i < count; ++i) entries[i - 1] = entries[i];
  --count;
  entries[count] = SmartEntry{};
  return 1;
}

void TSmartMalloc::FreeAll() {
  for (uint32_t i = 0; i < count; ++i) {
    std::free(entries[i].pointer);
    entries[i] = SmartEntry{};
  }
  count = 0;
}

namespace {
TSmartMalloc* pool_instance = nullptr;
}

TSmartMalloc& smart_pool() {
  // Built on first use. The library's unload handler destroys it; a block
  // freed after that (by a late static destructor) meets a fresh, empty
  // pool and is simply not found.
  if (!pool_instance) pool_instance = new TSmartMalloc(100, 100);
  return *pool_instance;
}

void smart_pool_destroy() {
  delete pool_instance;
  pool_instance = nullptr;
}

void* smart_alloc(uint32_t size) { return smart_pool().Alloc(size); }

char* smart_strdup(const char* text) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(smart_alloc(static_cast<uint32_t>(n)));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

int smart_free(void* block) { return smart_pool().Free(block); }

void smart_reset() { smart_pool().FreeAll(); }
