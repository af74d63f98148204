// This unit opens dictionary database files (kel_db_*) and reads one
// dictionary into its record area and key array (read_dic): record by
// record from a record file, or in one piece through win32img when the
// file is an image. Decompression of records is in tcomp1; the set of
// dictionaries is dict_set.
//
// Every size read from a file is checked against what is there: the header's
// record count against the file size and the key array, each record's size
// against the reader's limit and the record area, its key against its size.
// A bad file gives its error code with a message naming the file.
#include "dictionary/read_dic.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dictionary/get_drec.h"
#include "dictionary/sget.h"
#include "dictionary/win32img.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

long stream_file_size(FILE* f) {
  struct stat st;
  if (fstat(fileno(f), &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

int read_fault(const char* step, int code) { return tmalloc_error(step, code); }

// The file a dictionary name stands for, as messages name it: with its
// ".esd" when the name has no extension.
struct DictFile {
  char text[DICT_NAME_SIZE + 4];
};
DictFile dict_file(const char* name) {
  DictFile f{};
  if (!kel_db_file_name(name, f.text, sizeof f.text)) std::snprintf(f.text, sizeof f.text, "%s", name);
  return f;
}

// A load that the host stopped is a failed load: the dictionary is not
// kept half read, and the next load starts again.
int load_stopped(const char* name) {
  host_error("Loading of dictionary %s stopped at the host's request\n", dict_file(name).text);
  return read_fault("reading dic into mem", READ_DIC_STOPPED);
}

// Reads the records of d's open stream into area and keys; 0 or 602/603.
int read_records(dict_desc* d, uint8_t* area, uint32_t area_size, char** keys, uint32_t key_cap) {
  FILE* f = d->db.stream;
  const DictFile file = dict_file(d->db.name);
  const char* name = file.text;
  uint32_t off = 0, n = 0;
  if (!f) return read_fault("reading database record", 603);
  for (;;) {
    // The end of the file is seen before the record is counted, so that
    // the last record reported makes 100 percent.
    if (std::fgetc(f) == EOF) break;
    host_dict_progress(++dict_progress_records);
    if (!host_continue()) return load_stopped(d->db.name);
    uint16_t size = 0;
    if (!fget_le16(f, &size)) {
      host_error("Dictionary %s: record %u is cut short\n", name, n + 1);
      return read_fault("reading database record size", 602);
    }
    if (size > READ_DIC_BUFFER) {
      host_error("Dictionary %s: record %u of %u bytes is larger than %d bytes\n", name, n + 1, size,
                 READ_DIC_BUFFER);
      return read_fault("reading database record", 603);
    }
    if (n >= key_cap) {
      host_error("Dictionary %s holds more records than its header's %u\n", name, key_cap);
      return read_fault("reading database record", 603);
    }
    // The entry takes at most size + 3 bytes: NUL and key are in size,
    // a padding byte and the u16 data length are not.
    if (static_cast<uint64_t>(off) + size + 3 > area_size) {
      host_error("Dictionary %s does not fit its record area of %u bytes\n", name, area_size);
      return read_fault("reading database record", 603);
    }
    uint8_t* entry = area + off;
    size_t got = std::fread(entry, 1, size, f);
    if (got != size) {
      host_error("Size short %d\n", static_cast<int>(got));
      host_error("Dictionary %s: record %u is cut short\n", name, n + 1);
      return read_fault("reading database record", 603);
    }
    auto* nul = static_cast<uint8_t*>(std::memchr(entry, 0, size));
    if (!nul || nul == entry) {
      host_error("Dictionary %s: record %u has no key\n", name, n + 1);
      return read_fault("reading database record", 603);
    }
    uint32_t key_len = static_cast<uint32_t>(nul - entry);
    uint32_t data_len = size - key_len - 1;
    uint32_t kept = key_len > DREC_KEY_MAX ? DREC_KEY_MAX : key_len;
    uint32_t len_at = off + kept + 1;
    len_at += len_at & 1;
    std::memmove(area + len_at + 2, entry + key_len + 1, data_len);
    entry[kept] = 0;
    if (len_at > off + kept + 1) area[len_at - 1] = 0;
    sput_le16(area + len_at, static_cast<uint16_t>(data_len));
    keys[n++] = reinterpret_cast<char*>(entry);
    off = len_at + 2 + data_len;
  }
  if (n != key_cap) {
    host_error("Dictionary %s holds %u records, its header says %u\n", name, n, key_cap);
    return read_fault("reading database record", 603);
  }
  d->num_recs = n;
  d->area_used = off;
  return 0;
}

// The look-up searches the keys by bisection: a file whose records are not
// in ascending key order (unsigned bytes, equal keys adjacent) would have
// words not found. Such a file is refused with its first misplaced record.
bool keys_in_order(const dict_desc* d) {
  for (uint32_t i = 1; i < d->num_recs; ++i) {
    if (std::strcmp(d->keys[i - 1], d->keys[i]) > 0) {  // strcmp compares unsigned bytes
      host_error("Dictionary %s: record %u (key %.40s) is not in key order after %.40s\n", dict_file(d->path).text, i + 1,
                 d->keys[i], d->keys[i - 1]);
      return false;
    }
  }
  return true;
}

}  // namespace

bool kel_db_file_name(const char* name, char* out, int size) {
  size_t len = std::strlen(name);
  bool has_dot = false;
  for (size_t i = len >= 4 ? len - 4 : 0; i < len; ++i)
    if (name[i] == '.') has_dot = true;
  int n = std::snprintf(out, static_cast<size_t>(size), has_dot ? "%s" : "%s.esd", name);
  return n >= 0 && n < size;
}

int kel_db_open(kel_db* db, const char* name, int open, uint32_t* num_recs) {
  db->state = 0;
  db->stream = nullptr;
  db->name[0] = '\0';
  char file[DICT_NAME_SIZE + 4];
  if (!name || std::strlen(name) >= sizeof db->name || !kel_db_file_name(name, file, sizeof file)) {
    host_error("Dictionary name %s is too long\n", name ? name : "(none)");
    return tmalloc_error("Opening database", 814);
  }
  std::strcpy(db->name, name);
  if (!open) return 0;
  FILE* f = std::fopen(file, "rb");
  if (!f) {
    host_error("Unable to open dictionary %s: %s\n", file, std::strerror(errno));
    return tmalloc_error("Opening database", 814);
  }
  std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  uint8_t header[DB_HEADER_SIZE];
  if (std::fread(header, 1, DB_HEADER_SIZE, f) != DB_HEADER_SIZE) {
    std::fclose(f);
    host_error("Dictionary %s has no header\n", file);
    return tmalloc_error("reading header from top of db", 815);
  }
  uint32_t n = sget_be32(header + DB_NUM_RECS);
  long size = stream_file_size(f);
  if (size < DB_HEADER_SIZE || n > static_cast<uint64_t>(size - DB_HEADER_SIZE) / DB_MIN_ENTRY) {
    std::fclose(f);
    host_error("Dictionary %s: its header counts %u records, more than the file holds\n", file, n);
    return tmalloc_error("reading header from top of db", 815);
  }
  if (verbose_trace) host_message("num_recs = %d\n", static_cast<int>(n));
  if (num_recs) *num_recs = n;
  db->stream = f;
  return 0;
}

void kel_db_close(kel_db* db, const char* name) {
  if (name && db->stream) {
    std::fclose(db->stream);
    db->stream = nullptr;
  }
}

int kel_db_reset(kel_db* db, const char* name) {
  if (db->stream) std::fclose(db->stream);
  db->stream = nullptr;
  if (!name) {
    db->state = 1;
    return 0;
  }
  char copy[DICT_NAME_SIZE];
  std::snprintf(copy, sizeof copy, "%s", name);
  uint32_t n = 0;
  int rc = kel_db_open(db, copy, 1, &n);
  if (rc == 814) return tmalloc_error("kel_db_reset", 816);
  if (rc) return tmalloc_error("kel_db_reset", 817);
  return 0;
}

void read_dic_release(dict_desc* d) {
  drec_prefix_free(d);
  pfree(d->area);
  pfree(d->keys);
  d->area = nullptr;
  d->keys = nullptr;
  d->num_recs = 0;
  d->area_used = 0;
}

int read_dic(dict_desc* d) {
  if (host_abort_requested()) return load_stopped(d->path);
  if (d->area || d->keys) {
    host_message("Unloading previous customer dictionary\n");
    read_dic_release(d);
  }
  uint32_t area_size = d->area_size ? d->area_size : DICT_DEFAULT_AREA;
  uint32_t key_cap = d->rec_estimate;
  void* area = nullptr;
  void* keys = nullptr;
  uint64_t key_bytes = sizeof(char*) * static_cast<uint64_t>(key_cap ? key_cap : 1);
  if (palloc(&area, area_size, 0)) return tmalloc_error("reading dic into mem", 600);
  if (key_bytes > 0xFFFFFFFFu || palloc(&keys, static_cast<uint32_t>(key_bytes), 0)) {
    pfree(area);
    return tmalloc_error("reading dic into mem", 601);
  }
  d->area = static_cast<uint8_t*>(area);
  d->keys = static_cast<char**>(keys);
  int rc = 0;
  if (is_image_dic(d)) {
    kel_db_close(&d->db, d->path);
    uint32_t count = 0, used = 0;
    if (!win32img_open(d->path, d->area, area_size, d->keys, key_cap, &count, &used))
      rc = tmalloc_error("Reading dictionary image file", 604);
    d->num_recs = count;
    d->area_used = used;
  } else {
    rc = read_records(d, d->area, area_size, d->keys, key_cap);
  }
  if (!rc && !keys_in_order(d)) rc = read_fault("reading dic into mem", 603);
  if (rc)
    read_dic_release(d);
  else
    drec_prefix_build(d);
  return rc;
}
