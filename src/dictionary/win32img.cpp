// This unit loads image dictionaries: two reads (the record area after the
// 24-byte header, and the whole index) and one pass that turns each index
// offset into a key pointer, reporting each entry as loading progress.
// Record-by-record loading is read_dic.
//
// Every offset of the index is checked before it becomes a pointer: it
// must lie in the area, its key must end there, and the entry's data length
// and data must fit. The entry count must equal the header's record count.
// An image whose index is in the other byte order is refused.
#include "dictionary/win32img.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "dictionary/read_dic.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"

namespace {

constexpr int ORDER_LITTLE = 1, ORDER_BIG = 0;
constexpr int native_order() { return std::endian::native == std::endian::little ? ORDER_LITTLE : ORDER_BIG; }

// name with a three-letter extension replaced by ".esd", else with ".esd".
std::string probe_name(const char* name) {
  std::string s = name;
  size_t slash = s.find_last_of('/');
  size_t dot = s.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && s.size() - dot == 4)
    s.resize(dot);
  return s + ".esd";
}

bool read_all(FILE* f, void* to, size_t n) { return std::fread(to, 1, n, f) == n; }

}  // namespace

uint32_t win32img_size(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0) return 0;
  return st.st_size > 0xFFFFFFFFL ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
}

int img_probe(const char* name, int* is_image, int* byte_order, uint32_t* num_recs) {
  *is_image = 0;
  *byte_order = 0;
  std::string path = probe_name(name);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  uint8_t h[DB_HEADER_SIZE];
  bool ok = read_all(f, h, sizeof h);
  std::fclose(f);
  if (!ok) return 0;
  if (num_recs) *num_recs = sget_be32(h + DB_NUM_RECS);
  if (h[DB_IMAGE_MARK] != DB_IMAGE_BYTE || h[DB_IMAGE_MARK + 1] != DB_IMAGE_BYTE) return 1;
  *is_image = 1;
  if (h[DB_ORDER_LE] == 1) {
    *byte_order = ORDER_LITTLE;
  } else if (h[DB_ORDER_BE] == 1) {
    *byte_order = ORDER_BIG;
  } else {
    return 0;
  }
  return 1;
}

// An image whose header names no byte order is still an image: its loading
// then fails with the probe's message, rather than the file being read as
// records.
int is_image_dic(const dict_desc* d) {
  int image = 0, order = 0;
  img_probe(d->path, &image, &order);
  return image;
}

int img_read_area(const char* path, uint8_t* area, uint32_t length) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  bool ok = std::fseek(f, DB_HEADER_SIZE, SEEK_SET) == 0 && read_all(f, area, length);
  std::fclose(f);
  return ok;
}

int img_read_index(const char* path, char** keys, uint32_t count) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  // The u32 offsets are read into the front of the key array; relocation
  // widens them to pointers from the last entry down.
  bool ok = read_all(f, keys, static_cast<size_t>(count) * 4);
  std::fclose(f);
  return ok;
}

int img_relocate(const char* index_path, uint8_t* area, uint32_t length, char** keys, uint32_t count) {
  const auto* offsets = reinterpret_cast<const uint8_t*>(keys);
  // Each pointer i covers offsets 2i and 2i + 1, which are consumed first.
  for (uint32_t k = count; k-- > 0;) {
    uint32_t off;
    std::memcpy(&off, offsets + 4 * static_cast<size_t>(k), 4);
    bool ok = off < length;
    const uint8_t* nul = ok ? static_cast<const uint8_t*>(std::memchr(area + off, 0, length - off)) : nullptr;
    ok = nul && nul != area + off;
    if (ok) {
      uint32_t at = static_cast<uint32_t>(nul - area) + 1;
      at += at & 1;
      ok = static_cast<uint64_t>(at) + 2 <= length &&
           static_cast<uint64_t>(at) + 2 + sget_le16(area + at) <= length;
    }
    if (!ok) {
      host_error("Index %s: entry %u points outside its dictionary\n", index_path, k + 1);
      return 0;
    }
    keys[k] = reinterpret_cast<char*>(area + off);
  }
  // Progress in key order, as the entries are reported.
  for (uint32_t k = 0; k < count; ++k) host_dict_progress(++dict_progress_image);
  return 1;
}

int win32img_open(const char* name, uint8_t* area, uint32_t area_cap, char** keys, uint32_t key_cap,
                  uint32_t* count, uint32_t* area_used) {
  *count = 0;
  *area_used = 0;
  std::string index_path = std::string(name) + ".ndx";
  std::string db_path = std::string(name) + ".esd";
  uint32_t index_size = win32img_size(index_path.c_str());
  uint32_t entries = index_size / 4;
  int image = 0, order = 0;
  uint32_t num_recs = 0;
  if (!img_probe(name, &image, &order, &num_recs)) {
    host_error("Unable to get dictionary information from dictionary %s\n", name);
    return 0;
  }
  if (!image) {
    host_error("Trying to read a non-image based dictionary %s\n", name);
    return 0;
  }
  if (order != native_order()) {
    host_error("Dictionary image %s is in the other byte order\n", name);
    return 0;
  }
  if (entries == 0) {
    if (access(index_path.c_str(), F_OK) != 0)
      host_error("Index %s is missing\n", index_path.c_str());
    else
      host_error("Index %s empty\n", index_path.c_str());
    return 0;
  }
  if (index_size % 4 != 0 || entries != num_recs || entries > key_cap) {
    host_error("Index %s has %u entries for the %u records of dictionary %s\n", index_path.c_str(), entries,
               num_recs, name);
    return 0;
  }
  uint32_t db_size = win32img_size(db_path.c_str());
  if (db_size < DB_HEADER_SIZE || db_size - DB_HEADER_SIZE > area_cap) {
    host_error("Unable to read dictionary %s\n", db_path.c_str());
    return 0;
  }
  uint32_t length = db_size - DB_HEADER_SIZE;
  if (!img_read_index(index_path.c_str(), keys, entries)) {
    host_error("Unable to read index %s\n", index_path.c_str());
    return 0;
  }
  if (!img_read_area(db_path.c_str(), area, length)) {
    host_error("Unable to read dictionary %s\n", db_path.c_str());
    return 0;
  }
  if (!img_relocate(index_path.c_str(), area, length, keys, entries)) return 0;
  *count = entries;
  *area_used = length;
  return 1;
}
