// The one-time load: creates the temporary store with temp_malloc_size
// bytes, allocates the analysis area in the permanent store, reads the
// dictionary set of the run's dictionary directory and marks the
// dictionaries loaded; and, for every run, the customer dictionaries.
//
// A load that fails is reported and leaves the dictionaries unloaded, so
// that the next Load or translation tries again; what it had already set up
// (the store, the analysis area) is kept and not made twice.
//
// The name table ("qx_names.txt" in the dictionary directory) belongs to the
// lexicon runs and is not read by this build.
#include "run/xx_load.h"

#include <cstdlib>
#include <cstring>

#include "globals.h"
#include "messages.h"
#include "run/pending.h"
#include "spanish/tf.h"
#include "tmalloc.h"

namespace {

constexpr char DEFAULT_DICT_DIR[] = "../dict/";

int read_dictionary_set() {
  char directory[DICT_PATH_SIZE];
  if (!xx_dict_path(directory)) return 1;
  return dict_set_load_from ? dict_set_load_from(directory) : 0;
}

void close_dictionary_set() {
  if (dict_set_close) dict_set_close();
}

}  // namespace

XxLoadDictionariesFn xx_load_dictionaries = read_dictionary_set;
XxCloseDictionariesFn xx_close_dictionaries = close_dictionary_set;

bool xx_dict_path(char* out) {
  const char* d = dictionary_path;
  if (!*d) d = std::getenv("KELDICT");
  if (!d || !*d) d = DEFAULT_DICT_DIR;
  size_t n = std::strlen(d);
  bool ends_in_separator = d[n - 1] == '/' || d[n - 1] == '\\';
  if (n + (ends_in_separator ? 0 : 1) >= static_cast<size_t>(DICT_PATH_SIZE)) {
    host_error("Dictionary path %s is too long (at most %d characters)\n", d, DICT_PATH_SIZE - 2);
    return false;
  }
  std::memcpy(out, d, n);
  if (!ends_in_separator) out[n++] = '/';
  out[n] = '\0';
  host_message("Dictionary path is %s\n", out);
  return true;
}

void xx_load_customer_dicts(const char* cds, const char* cdx) {
  if (dict_set_load_customer) dict_set_load_customer(cds, cdx);
}

void xx_no_customer_dicts() {
  if (dict_set_clear_customer) dict_set_clear_customer();
}

bool xx_alloc_analysis_area() {
  if (tf_alloc_print_area() != 0) return false;
  if (aa_table) return true;
  dbg_printf("size of AA = %d bytes\n", static_cast<int>(sizeof(AA)));
  constexpr uint32_t bytes = AA_RECORDS * sizeof(AA);
  auto* area = static_cast<AA*>(pmalloc(bytes));
  if (!area) {
    host_error("Unable to allocate the analysis area of %u bytes\n", bytes);
    return false;
  }
  std::memset(static_cast<void*>(area), 0, bytes);
  aa_table = area;
  return true;
}

int xx_load() {
  if (dict_loaded) return XX_LOAD_ALREADY;
  if (tmalloc_init(static_cast<uint32_t>(temp_malloc_size)) != 0) return XX_LOAD_FAILED;
  if (!xx_alloc_analysis_area()) return XX_LOAD_FAILED;

  // ---- the dictionary set ----
  if (xx_load_dictionaries && xx_load_dictionaries() != 0) {
    host_error("Fatal Error: Unable to read dictionary file");
    return XX_LOAD_FAILED;
  }

  dict_loaded = 1;
  return XX_LOAD_DONE;
}
