// This unit finds a key in one loaded dictionary by binary search over its
// key array and copies the key's records into look-up records (`dic_rec`),
// decompressing them with the dictionary's table. In an LS-style
// dictionary (a table without 'B' lines) one entry holds all records of its
// key as sub-records. The search of a whole group of the set, the endings
// and the readings belong to the word look-up (dlu).
#include "dictionary/get_drec.h"

#include <cstddef>
#include <cstring>

#include "dictionary/dlu_lib.h"
#include "dictionary/sget.h"
#include "dictionary/tcomp1.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

constexpr uint8_t KEY_ZERO_BYTE = 0x7F;

// On a record from copy_record, whose stem field is zero.
void set_stem(dic_rec* rec, const char* key) {
  std::memcpy(rec->stem, key, strnlen(key, DREC_KEY_MAX));
}

// A look-up record for a copied entry: zero but for its line bytes, which
// the copy writes and nothing reads past line_bytes.
dic_rec* copy_record() {
  void* block = nullptr;
  if (ll_rec_alloc(&block, sizeof(dic_rec), 0) || !block) return nullptr;
  auto* rec = static_cast<dic_rec*>(block);
  auto* bytes = static_cast<unsigned char*>(block);
  constexpr size_t lines_at = offsetof(dic_rec, lines);
  constexpr size_t after_lines = lines_at + sizeof rec->lines;
  std::memset(bytes, 0, lines_at);
  std::memset(bytes + after_lines, 0, sizeof(dic_rec) - after_lines);
  return rec;
}

// Expands one stored record into rec; the tdecompress result.
int expand_into(const dict_desc* d, const uint8_t* data, int len, dic_rec* rec) {
  int out = 0;
  int rc = tdecompress(d->table, data, len, rec->lines, DREC_LINES_SIZE, &out);
  rec->line_bytes = static_cast<int16_t>(out);
  return rc;
}

}  // namespace

int key_cmp(const char* a, const char* b) {
  // Compares as unsigned bytes, as strcmp does; keys are short, and the
  // loop inlined into the search costs less than the library call.
  auto x = reinterpret_cast<const unsigned char*>(a);
  auto y = reinterpret_cast<const unsigned char*>(b);
  while (*x && *x == *y) {
    ++x;
    ++y;
  }
  return (*x > *y) - (*x < *y);
}

int drec_search(const char* key, int low, int high, char* const* keys) {
  while (low <= high) {
    int mid = low + (high - low) / 2;
    int c = key_cmp(key, keys[mid]);
    if (c == 0) {
      while (mid > 0 && key_cmp(key, keys[mid - 1]) == 0) --mid;
      return mid;
    }
    if (c > 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return -1;
}

namespace {

constexpr int PREFIX_BYTES = 8;

// A text's first eight bytes, big-endian, zeros after its end: numbers
// compare as the texts' first eight bytes do. long_text: no end among them.
uint64_t prefix_of(const char* text, bool* long_text) {
  uint64_t p = 0;
  for (int i = 0; i < PREFIX_BYTES; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (!c) {
      *long_text = false;
      return i == 0 ? 0 : p << (8 * (PREFIX_BYTES - i));
    }
    p = p << 8 | c;
  }
  *long_text = true;
  return p;
}

bool prefixes_current(const dict_desc* d) {
  return d->key_prefix && d->prefix_keys == d->keys && d->prefix_count == d->num_recs;
}

// The first of prefix[0..n) not below want (n when none): a search without
// branches on the comparisons, which go either way at random.
size_t first_not_below(const uint64_t* prefix, size_t n, uint64_t want) {
  if (n == 0) return 0;
  const uint64_t* base = prefix;
  for (size_t len = n; len > 1;) {
    size_t half = len / 2;
    base = base[half - 1] < want ? base + half : base;
    len -= half;
  }
  return static_cast<size_t>(base - prefix) + (*base < want ? 1 : 0);
}

constexpr uint32_t BUCKETS = 0x10000;
constexpr uint32_t BUCKET_MIN_KEYS = 1024;  // fewer keys are searched whole
constexpr uint32_t BUCKET_SKIP_MAX = PREFIX_BYTES - 2;

// The bucket of a prefix: its two bytes after the skip shared ones.
uint32_t bucket_of(uint64_t prefix, uint32_t skip) {
  return static_cast<uint32_t>(prefix >> (8 * (PREFIX_BYTES - 2 - skip))) & 0xFFFF;
}

// The first of d's prefixes not below want.
size_t first_prefix_not_below(const dict_desc* d, uint64_t want) {
  const uint64_t* prefix = d->key_prefix;
  const size_t n = d->prefix_count;
  if (!d->key_bucket) return first_not_below(prefix, n, want);
  // Below or above the bytes every key begins with: before or after all.
  uint32_t skip = d->bucket_skip;
  if (skip) {
    uint64_t shared = prefix[0] >> (8 * (PREFIX_BYTES - skip));
    uint64_t mine = want >> (8 * (PREFIX_BYTES - skip));
    if (mine != shared) return mine < shared ? 0 : n;
  }
  uint32_t b = bucket_of(want, skip);
  size_t low = d->key_bucket[b], high = d->key_bucket[b + 1];
  return low + first_not_below(prefix + low, high - low, want);
}

// The first of d's keys (in key order) not below key, and whether it is
// key itself; d's prefixes are current.
size_t first_key_not_below(const dict_desc* d, const char* key, bool* equal) {
  bool long_key = false;
  const uint64_t want = prefix_of(key, &long_key);
  const uint64_t* prefix = d->key_prefix;
  const size_t n = d->prefix_count;
  size_t i = first_prefix_not_below(d, want);
  *equal = false;
  if (i >= n || prefix[i] != want) return i;
  // Equal prefixes: a key shorter than eight bytes is the entry itself; a
  // longer one is placed among the entries of that prefix by the rest.
  if (!long_key) {
    *equal = true;
    return i;
  }
  size_t end = want == UINT64_MAX ? n : i + first_not_below(prefix + i, n - i, want + 1);
  while (i < end) {
    size_t mid = i + (end - i) / 2;
    if (key_cmp(d->keys[mid] + PREFIX_BYTES, key + PREFIX_BYTES) < 0)
      i = mid + 1;
    else
      end = mid;
  }
  *equal = i < n && prefix[i] == want && key_cmp(d->keys[i] + PREFIX_BYTES, key + PREFIX_BYTES) == 0;
  return i;
}

}  // namespace

int drec_search_keys(const dict_desc* d, const char* key) {
  if (!prefixes_current(d)) return drec_search(key, 0, static_cast<int>(d->num_recs) - 1, d->keys);
  bool equal = false;
  size_t i = first_key_not_below(d, key, &equal);
  return equal ? static_cast<int>(i) : -1;
}

size_t drec_key_reach(const dict_desc* d, const char* key, size_t len) {
  if (!prefixes_current(d)) return len;
  bool equal = false;
  size_t i = first_key_not_below(d, key, &equal);
  if (equal) return len;
  if (i == 0) return 0;
  // A key that begins key lies between it and key in key order, and so
  // begins the greatest key below key as well.
  const char* below = d->keys[i - 1];
  size_t common = 0;
  while (common < len && below[common] == key[common]) ++common;
  return common;
}

bool drec_may_begin_phrase(const dict_desc* d, const char* word_blank, size_t len) {
  if (!prefixes_current(d) || len == 0) return true;
  bool equal = false;
  size_t i = first_key_not_below(d, word_blank, &equal);
  // The word and a blank begin the first key not below them; or the word
  // alone begins the greatest key below them (the word itself, or the word
  // and a character below the blank: not ruled out).
  if (i < d->prefix_count && std::strncmp(d->keys[i], word_blank, len) == 0) return true;
  return i > 0 && std::strncmp(d->keys[i - 1], word_blank, len - 1) == 0;
}

void drec_prefix_free(dict_desc* d) {
  if (d->key_prefix) pfree(d->key_prefix);
  d->key_prefix = nullptr;
  d->prefix_keys = nullptr;
  d->prefix_count = 0;
  d->key_bucket = nullptr;
  d->bucket_skip = 0;
}

namespace {

// The bytes all keys begin with (their prefixes sorted): those of the first
// and the last, at most BUCKET_SKIP_MAX.
uint32_t shared_bytes(const uint64_t* prefix, uint32_t n) {
  uint32_t skip = 0;
  while (skip < BUCKET_SKIP_MAX && (prefix[0] >> (8 * (PREFIX_BYTES - 1 - skip)) & 0xFF) ==
                                       (prefix[n - 1] >> (8 * (PREFIX_BYTES - 1 - skip)) & 0xFF))
    ++skip;
  return skip;
}

void fill_buckets(uint32_t* bucket, const uint64_t* prefix, uint32_t n, uint32_t skip) {
  uint32_t i = 0;
  for (uint32_t b = 0; b < BUCKETS; ++b) {
    while (i < n && bucket_of(prefix[i], skip) < b) ++i;
    bucket[b] = i;
  }
  bucket[BUCKETS] = n;
}

}  // namespace

void drec_prefix_build(dict_desc* d) {
  drec_prefix_free(d);
  uint32_t n = d->num_recs;
  if (!d->keys || n == 0 || n > 0xFFFFFFFFu / sizeof(uint64_t)) return;
  // Out-of-order keys keep the plain search, which is what finds (or
  // misses) them as before.
  for (uint32_t i = 1; i < n; ++i)
    if (key_cmp(d->keys[i - 1], d->keys[i]) > 0) return;
  const bool buckets = n >= BUCKET_MIN_KEYS;
  uint64_t bytes = sizeof(uint64_t) * static_cast<uint64_t>(n) + (buckets ? sizeof(uint32_t) * (BUCKETS + 1) : 0);
  void* block = nullptr;
  if (bytes > 0xFFFFFFFFu || palloc(&block, static_cast<uint32_t>(bytes), 0) || !block) return;
  auto* prefix = static_cast<uint64_t*>(block);
  bool long_key = false;
  for (uint32_t i = 0; i < n; ++i) prefix[i] = prefix_of(d->keys[i], &long_key);
  d->key_prefix = prefix;
  d->prefix_keys = d->keys;
  d->prefix_count = n;
  if (!buckets) return;
  d->bucket_skip = shared_bytes(prefix, n);
  d->key_bucket = reinterpret_cast<uint32_t*>(prefix + n);
  fill_buckets(d->key_bucket, prefix, n, d->bucket_skip);
}

const uint8_t* drec_at(const dict_desc* d, uint32_t i) {
  const char* key = d->keys[i];
  size_t at = static_cast<size_t>(reinterpret_cast<const uint8_t*>(key) - d->area) + std::strlen(key) + 1;
  at += at & 1;
  return d->area + at;
}

const uint8_t* drec_data(const dict_desc* d, uint32_t i, int* length) {
  const uint8_t* at = drec_at(d, i);
  *length = sget_le16(at);
  return at + 2;
}

int drec_sublen(const uint8_t* bytes, int avail, int* header) {
  if (avail < 1) return -1;
  int len;
  if (bytes[0] < 255) {
    *header = 1;
    len = bytes[0];
  } else {
    if (avail < 3) return -1;
    *header = 3;
    len = sget_le16(bytes + 1);
  }
  return (len < *header || len > avail) ? -1 : len;
}

int drec_copy(const dict_desc* d, int i, dic_rec** chain) {
  const char* key = d->keys[i];
  for (uint32_t k = static_cast<uint32_t>(i); k < d->num_recs && key_cmp(d->keys[k], key) == 0; ++k) {
    dic_rec* rec = copy_record();
    if (!rec) return tmalloc_error("copying record", 200);
    int len = 0;
    const uint8_t* data = drec_data(d, k, &len);
    if (expand_into(d, data, len, rec) == TDEC_MALFORMED) {
      // A record that does not fit the look-up record (or is damaged) is
      // refused; the key's other records are still copied.
      host_error("Bad record for %s in dictionary %s\n", key, d->path);
      tmalloc_error("copying record", DREC_COPY_ERROR);
      ll_rec_free(rec);
      continue;
    }
    set_stem(rec, key);
    rec->next = *chain;
    *chain = rec;
  }
  return 0;
}

int drec_copy_multi(const dict_desc* d, int i, dic_rec** chain) {
  const char* key = d->keys[i];
  int len = 0;
  const uint8_t* data = drec_data(d, static_cast<uint32_t>(i), &len);
  for (int pos = 0; pos < len;) {
    int header = 0;
    int sub = drec_sublen(data + pos, len - pos, &header);
    if (sub < 0) {
      host_error("error in LS decomp for %s\n", key);
      break;
    }
    dic_rec* rec = copy_record();
    if (!rec) return tmalloc_error("copying record", 201);
    if (expand_into(d, data + pos + header, sub - header, rec) != TDEC_OK)
      host_error("error in LS decomp for %s\n", key);
    set_stem(rec, key);
    rec->next = *chain;
    *chain = rec;
    pos += sub;
  }
  return 0;
}

void dic_rec_make_key(dic_rec* rec) {
  const rec_codes codes = dlu_rec_codes(rec);
  uint8_t code = codes.b_code, c6 = codes.c6, c4 = codes.c4;
  if (c4 < 64) {
    code = c6 = KEY_ZERO_BYTE;
  } else {
    if (!code) code = KEY_ZERO_BYTE;
    if (!c6) c6 = KEY_ZERO_BYTE;
  }
  size_t n = strnlen(rec->stem, DREC_KEY_MAX);
  std::memcpy(rec->ls_key, rec->stem, n);
  rec->ls_key[n] = static_cast<char>(code);
  rec->ls_key[n + 1] = static_cast<char>(c6);
  rec->ls_key[n + 2] = '\0';
}

int drec_find(const char* key, dict_desc* d, int follow, int make_keys, dic_rec** chain, int* found) {
  *found = 0;
  if (!d || !d->in_memory || !d->keys || d->num_recs == 0) return 0;
  int i = drec_search_keys(d, key);
  if (i < 0) return 0;
  *found = 1;
  dic_rec* before = *chain;
  int rc = (d->table && d->table->no_b_lines) ? drec_copy_multi(d, i, chain) : drec_copy(d, i, chain);
  if (rc) return rc;
  for (dic_rec* r = *chain; r && r != before; r = r->next) {
    if (make_keys) dic_rec_make_key(r);
    if (follow) {
      uint8_t unused = 0;
      rc = dlu_format_rec(3, r, d, &unused, nullptr);
      if (rc) return rc;
    }
  }
  return 0;
}

namespace {
// The store's reset count when the free list was last filled: a list from
// before a reset names blocks that are handed out again, so it is dropped.
uint32_t free_list_generation = 0;

void drop_stale_free_list() {
  if (free_list_generation != tmalloc_generation()) {
    ll_free_list = nullptr;
    free_list_generation = tmalloc_generation();
  }
}
}  // namespace

int ll_rec_alloc(void** out, size_t size, int zero) {
  drop_stale_free_list();
  if (ll_free_list && size <= sizeof(dic_rec)) {
    dic_rec* rec = ll_free_list;
    ll_free_list = rec->next;
    if (zero) std::memset(rec, 0, size);
    *out = rec;
    return 0;
  }
  *out = tmalloc(size > sizeof(dic_rec) ? size : sizeof(dic_rec));
  return *out ? 0 : 1;
}

void ll_rec_free(dic_rec* rec) {
  if (!rec) return;
  drop_stale_free_list();
  rec->next = ll_free_list;
  ll_free_list = rec;
}

void ll_free_reset() { ll_free_list = nullptr; }
