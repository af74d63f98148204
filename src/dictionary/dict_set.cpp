// This unit holds the dictionary set: it names and sizes the slots of the
// language pair, opens every slot in use, loads each into memory (read_dic)
// with its decompression table (tcomp1), loads the customer dictionaries of
// a run and re-keys the customer LS dictionary (fixlscsd), and closes and
// frees the set. The layout of the set and of one dictionary is in dlu.h.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dictionary/fixlscsd.h"
#include "dictionary/get_drec.h"
#include "dictionary/read_dic.h"
#include "dictionary/tcomp1.h"
#include "dictionary/win32img.h"
#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

constexpr uint32_t STEM_RECORD_BYTES = 35, LS_RECORD_BYTES = 70, IDIOM_RECORD_ESTIMATE = 2000;
constexpr char DEFAULT_DICT_DIR[] = "../dict/";

struct MainSlot {
  const char* suffix;
  uint32_t bytes_per_record;  // 0: a fixed estimate
};

// The file's size, reported to the host as the driver reports file sizes.
uint32_t dict_file_size(const char* name) {
  uint32_t size = win32img_size(name);
  host_message("File %s size %ld bytes.\n", name, static_cast<long>(size));
  return size;
}

// The file of a slot: main slots are named without their ".esd".
std::string dict_file_name(const dict_desc* d) {
  char file[DICT_NAME_SIZE + 4];
  return kel_db_file_name(d->path, file, sizeof file) ? file : d->path;
}

// Names and sizes a slot; false when the name does not fit its field.
bool prepare_slot(dict_desc* d, const char* name, bool with_extension, uint32_t bytes_per_record) {
  std::memset(d, 0, sizeof *d);
  if (std::strlen(name) >= sizeof d->path) {
    host_error("Dictionary name %s is too long\n", echo_cut(name).text);
    return false;
  }
  std::strcpy(d->path, name);
  std::string file = with_extension ? std::string(name) : std::string(name) + ".esd";
  uint32_t size = dict_file_size(file.c_str());
  d->in_memory = dict_in_memory ? 1 : 0;
  d->area_size = size + DICT_AREA_SLACK;
  d->rec_estimate = bytes_per_record ? d->area_size / bytes_per_record : IDIOM_RECORD_ESTIMATE;
  return true;
}

// prepare_slot for a customer slot, which keeps the memory of the
// previous customer dictionary for the reader to release (on success and
// on failure alike).
bool prepare_customer_slot(dict_desc* d, const char* name, uint32_t bytes_per_record) {
  dict_desc old = *d;
  bool ok = prepare_slot(d, name, true, bytes_per_record);
  d->area = old.area;
  d->keys = old.keys;
  d->key_prefix = old.key_prefix;
  d->prefix_keys = old.prefix_keys;
  d->prefix_count = old.prefix_count;
  d->key_bucket = old.key_bucket;
  d->bucket_skip = old.bucket_skip;
  return ok;
}

// Loads path + ".tab" into d's table; false when the file exists but is bad.
// A stem dictionary's table must hold 'B' lines: one without them is an LS
// dictionary's table, and would have every stem record read as LS records.
bool load_table(dict_desc* d, bool stems) {
  std::string tab = std::string(d->path) + ".tab";
  int bad = 0;
  d->table = tcomp_load(tab.c_str(), &bad);
  if (bad) return false;
  if (stems && d->table && d->table->no_b_lines) {
    host_error("Decompression table %s holds no 'B' lines: it is no stem dictionary's table\n", tab.c_str());
    tcomp_free(d->table);
    d->table = nullptr;
    return false;
  }
  return true;
}

// ---- what a slot holds -------------------------------------------------------
//
// A stem dictionary's records hold 'B' lines, an LS dictionary's do not.
// Files put in each other's place, or compressed records without their
// table, would be read without a fault and give every word garbage or no
// reading: the first records of a loaded slot show which it holds.

constexpr uint32_t KIND_SAMPLE = 16;

enum class RecordKind { Unreadable, Stem, Other };

RecordKind record_kind(const dict_desc* d, uint32_t i) {
  int len = 0;
  const uint8_t* data = drec_data(d, i, &len);
  uint8_t lines[DREC_LINES_SIZE];
  int n = 0;
  if (!data || tdecompress(d->table, data, len, lines, sizeof lines, &n) == TDEC_MALFORMED)
    return RecordKind::Unreadable;
  bool stem = false;
  int pos = 0;
  while (pos + 2 <= n) {
    int l = lines[pos] | lines[pos + 1] << 8;
    if (l == 0 || pos + 2 + l > n) return RecordKind::Unreadable;
    if (lines[pos + 2] == 'B') stem = true;
    pos += 2 + l;
  }
  if (pos != n) return RecordKind::Unreadable;
  return stem ? RecordKind::Stem : RecordKind::Other;
}

// True when the loaded slot holds what its group needs: some stem record
// among the first of a stem slot, not only stem records in an LS slot (an
// LS slot with a table keeps its records in a form of its own).
bool holds_its_records(const dict_desc* d, bool stems) {
  if (!d->num_recs || (!stems && d->table)) return true;
  uint32_t n = d->num_recs < KIND_SAMPLE ? d->num_recs : KIND_SAMPLE, stem_records = 0;
  for (uint32_t i = 0; i < n; ++i)
    if (record_kind(d, i) == RecordKind::Stem) ++stem_records;
  std::string file = dict_file_name(d);
  if (stems && stem_records == 0) {
    host_error("Dictionary %s holds no stem records (no B line in its first %u): it is no stem dictionary%s\n",
               file.c_str(), n, d->table ? "" : ", or its records are compressed and its .tab is missing");
    return false;
  }
  if (!stems && stem_records == n) {
    host_error("Dictionary %s holds stem records (B lines): it is no LS dictionary\n", file.c_str());
    return false;
  }
  return true;
}

void free_slot(dict_desc* d) {
  kel_db_close(&d->db, d->path);
  read_dic_release(d);
  tcomp_free(d->table);
  d->table = nullptr;
}

}  // namespace

bool dict_set_directory(char* out, bool report) {
  const char* d = dictionary_path[0] ? dictionary_path : std::getenv("KELDICT");
  if (!d || !*d) d = DEFAULT_DICT_DIR;
  size_t n = std::strlen(d);
  bool slash = d[n - 1] == '/' || d[n - 1] == '\\';
  if (n + (slash ? 0 : 1) >= static_cast<size_t>(DICT_NAME_SIZE)) {
    host_error("Dictionary path %s is too long\n", echo_cut(d).text);
    return false;
  }
  std::snprintf(out, DICT_NAME_SIZE, slash ? "%s" : "%s/", d);
  if (report) host_message("Dictionary path is %s\n", out);
  return true;
}

int dict_open_all(dict_set* set) {
  dict_desc* ls = set->ls_count ? &set->slot[ls_slot(set)] : nullptr;
  if (!load_table(&set->slot[SLOT_STEM], true) || (ls && !load_table(ls, false)))
    return tmalloc_error("Opening main dictionary file", DSET_OPEN_MAIN);
  for (dict_desc& d : set->slot) {
    if (!d.area_size) continue;
    if (kel_db_open(&d.db, d.path, static_cast<int>(d.in_memory), &d.rec_estimate))
      return tmalloc_error("Opening main dictionary file", DSET_OPEN_MAIN);
  }
  host_message("\nLoading Dictionaries into memory ... \n\n");
  for (uint32_t i = 0; i < static_cast<uint32_t>(DICT_SLOTS); ++i) {
    dict_desc& d = set->slot[i];
    if (!d.area_size) continue;
    d.num_recs = 0;
    if (d.in_memory && read_dic(&d)) return tmalloc_error("reading in dic", DSET_READ_MAIN);
    bool stems = i < set->stem_count;
    if ((stems || i == ls_slot(set)) && !holds_its_records(&d, stems))
      return tmalloc_error("reading in dic", DSET_READ_MAIN);
  }
  return 0;
}

int dict_open_csd(dict_set* set, int slot) {
  dict_desc& d = set->slot[slot];
  if (kel_db_open(&d.db, d.path, static_cast<int>(d.in_memory), &d.rec_estimate))
    return tmalloc_error("Opening csd dictionary file", DSET_OPEN_CSD);
  d.num_recs = 0;
  int rc = 0;
  if (d.in_memory && read_dic(&d)) {
    rc = tmalloc_error("reading in dic", DSET_READ_CSD);
  } else if (!holds_its_records(&d, slot == SLOT_CSD_STEM)) {
    read_dic_release(&d);
    rc = tmalloc_error("reading in dic", DSET_READ_CSD);
  }
  kel_db_close(&d.db, d.path);
  return rc;
}

void dict_close_all(dict_set* set) {
  for (dict_desc& d : set->slot) {
    if (!d.area_size || !d.in_memory) continue;
    kel_db_close(&d.db, d.path);
    d.db.state = 1;
  }
}

void dict_set_free(dict_set* set) {
  if (!set) return;
  for (dict_desc& d : set->slot) free_slot(&d);
  pfree(set);
}

int dict_set_load_from(const char* directory) {
  if (dictionary_set) return 0;
  dict_progress_records = 0;
  dict_progress_image = 0;
  auto* set = static_cast<dict_set*>(pmalloc(sizeof(dict_set)));
  if (!set) return tmalloc_error("Opening main dictionary file", DSET_OPEN_MAIN);
  std::memset(set, 0, sizeof *set);
  set->stem_count = 2;
  set->ls_count = stem_only ? 0 : 2;
  set->idiom_count = stem_only ? 0 : 1;
  const char* dir = directory ? directory : "";
  size_t n = std::strlen(dir);
  std::string base = std::string(dir) + (n && dir[n - 1] != '/' ? "/" : "");
  char lang[3] = {static_cast<char>(std::tolower(source_language)), static_cast<char>(std::tolower(target_language)),
                  0};
  const MainSlot mains[] = {{"_st", STEM_RECORD_BYTES}, {"_ls", LS_RECORD_BYTES}, {"_idr", 0}};
  const uint32_t numbers[] = {SLOT_STEM, ls_slot(set), idiom_slot(set)};
  int rc = 0;
  for (int i = 0; i < 3 && !rc; ++i) {
    if (i > 0 && stem_only) break;
    std::string name = base + lang + mains[i].suffix;
    if (!prepare_slot(&set->slot[numbers[i]], name.c_str(), false, mains[i].bytes_per_record))
      rc = tmalloc_error("Opening main dictionary file", DSET_OPEN_MAIN);
  }
  if (!rc) rc = dict_open_all(set);
  dict_close_all(set);
  if (rc) {
    dict_set_free(set);
    return rc;
  }
  dictionary_set = set;
  return 0;
}

int dict_set_load() {
  char dir[DICT_NAME_SIZE];
  if (!dict_set_directory(dir)) return tmalloc_error("Opening main dictionary file", DSET_OPEN_MAIN);
  return dict_set_load_from(dir);
}

int dict_set_load_customer(const char* cds, const char* cdx) {
  dict_set* set = dictionary_set;
  if (!set) return 0;
  if (!cds || !*cds) {
    dict_set_clear_customer();
    return 0;
  }
  host_message("\nLoading Customer Dictionaries\n");
  int rc = 0;
  dict_desc& stem = set->slot[SLOT_CSD_STEM];
  if (!prepare_customer_slot(&stem, cds, STEM_RECORD_BYTES)) {
    stem.area_size = 0;
    rc = DSET_OPEN_CSD;
  } else if ((rc = dict_open_csd(set, SLOT_CSD_STEM))) {
    stem.area_size = 0;
  }
  if (!set->ls_count || !cdx) return rc;
  dict_desc& ls = set->slot[ls_csd_slot(set)];
  if (!prepare_customer_slot(&ls, cdx, LS_RECORD_BYTES)) {
    ls.area_size = 0;
    return DSET_OPEN_CSD;
  }
  if (int r = dict_open_csd(set, static_cast<int>(ls_csd_slot(set)))) {
    ls.area_size = 0;
    return r;
  }
  fixlscsd();
  return rc;
}

void dict_set_clear_customer() {
  dict_set* set = dictionary_set;
  if (!set) return;
  set->slot[SLOT_CSD_STEM].area_size = 0;
  set->slot[SLOT_CSD_STEM].num_recs = 0;
  if (!set->ls_count) return;
  dict_desc& ls = set->slot[ls_csd_slot(set)];
  ls.area_size = 0;
  ls.num_recs = 0;
}

void dict_set_close() {
  if (dictionary_set) dict_close_all(dictionary_set);
}

void dict_set_release() {
  dict_set_free(dictionary_set);
  dictionary_set = nullptr;
}
