// The one-time load of an attachment: creates the temporary store with
// temp_malloc_size bytes, allocates the analysis area in the permanent
// store, reads the dictionary set and then the name table from the same
// directory, and marks the dictionaries loaded; and, for every run, the
// customer dictionaries.
//
// A load that fails is reported and leaves the dictionaries unloaded, so
// that the next Load or translation tries again; what it had already set up
// (the store, the analysis area) is kept and not made twice.
#include "run/xx_load.h"

#include <cstring>
#include <string>

#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "run/nametbl.h"
#include "spanish/tf.h"
#include "tmalloc.h"

XxLoadDictionariesFn xx_load_dictionaries = dict_set_load;
XxCloseDictionariesFn xx_close_dictionaries = dict_set_close;

int xx_load_customer_dicts(const char* cds, const char* cdx) { return dict_set_load_customer(cds, cdx); }

void xx_no_customer_dicts() { dict_set_clear_customer(); }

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
  aa_touch_all();
  return true;
}

int xx_load() {
  if (dict_loaded) return XX_LOAD_ALREADY;
  if (tmalloc_init(static_cast<uint32_t>(temp_malloc_size)) != 0) return XX_LOAD_FAILED;
  if (!xx_alloc_analysis_area()) return XX_LOAD_FAILED;

  // ---- the dictionary set ----
  if (xx_load_dictionaries && xx_load_dictionaries() != 0) {
    host_error("Fatal Error: Unable to read dictionary file\n");
    return XX_LOAD_FAILED;
  }

  xx_load_name_table();
  dict_loaded = 1;
  return XX_LOAD_DONE;
}

void xx_load_name_table() {
  char dir[DICT_NAME_SIZE];
  if (!dict_set_directory(dir, false)) return;
  std::string name = std::string(dir) + (source_language == 'J' ? "je_names.txt" : "qx_names.txt");
  nametbl_load(&name_table, name.c_str());
}
