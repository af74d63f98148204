// The one-time load: the temporary store, the analysis area, the
// dictionary set and the name table, once per attachment of the library.
#pragma once

// Results of xx_load (and of the Load export).
inline constexpr int XX_LOAD_DONE = 0;     // loaded by this call
inline constexpr int XX_LOAD_ALREADY = 1;  // loaded before
inline constexpr int XX_LOAD_FAILED = 3;   // not loaded; a later call tries again

int xx_load();

// The name table from the dictionary directory of the load ("qx_names.txt";
// "je_names.txt" for the source 'J'): run by xx_load after the dictionaries.
void xx_load_name_table();

// Reads the dictionary set into memory; 0 on success. Null: there is
// nothing to read. The dictionary set's loader (dict_set_load) by default;
// tests put their own here.
using XxLoadDictionariesFn = int (*)();
extern XxLoadDictionariesFn xx_load_dictionaries;

// Closes the dictionary set's files when the library is detached
// (dict_set_close by default). Null: there is nothing to close.
using XxCloseDictionariesFn = void (*)();
extern XxCloseDictionariesFn xx_close_dictionaries;

// The customer dictionaries of a run: the .cds name into the stem group's
// customer slot and the .cdx name into the LS group's, both loaded; or
// neither slot in use. 0, or the error code of a customer dictionary that
// could not be opened or read (reported to the host).
int xx_load_customer_dicts(const char* cds, const char* cdx);
void xx_no_customer_dicts();

// Allocates the print area of the synthesis and the zeroed analysis area (AA_RECORDS records) in the permanent
// store unless it exists; false (with a message) when memory runs out.
bool xx_alloc_analysis_area();
