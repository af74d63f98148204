// The one-time load: the temporary store, the analysis area and the
// dictionary set, once per attachment of the library.
#pragma once

// Results of xx_load (and of the Load export).
inline constexpr int XX_LOAD_DONE = 0;     // loaded by this call
inline constexpr int XX_LOAD_ALREADY = 1;  // loaded before
inline constexpr int XX_LOAD_FAILED = 3;   // not loaded; a later call tries again

int xx_load();

// Reads the dictionary set into memory; 0 on success. Null: there is
// nothing to read. By default the dictionary set of the run's dictionary
// directory (xx_dict_path) is read.
using XxLoadDictionariesFn = int (*)();
extern XxLoadDictionariesFn xx_load_dictionaries;

// Closes the dictionary set's files when the library is detached. Null:
// there is nothing to close. By default the dictionary set's.
using XxCloseDictionariesFn = void (*)();
extern XxCloseDictionariesFn xx_close_dictionaries;

// The dictionary directory of the run into out (DICT_PATH_SIZE bytes):
// dictionary_path when set, else the environment variable KELDICT, else
// "../dict/", with a '/' added when it ends in neither '/' nor '\\'. The
// result goes to the host ("Dictionary path is %s"). False (with a message)
// when it would not fit.
bool xx_dict_path(char* out);

// The customer dictionaries of a run: the .cds name into the stem group's
// customer slot and the .cdx name into the LS group's, both loaded; or
// neither slot in use.
void xx_load_customer_dicts(const char* cds, const char* cdx);
void xx_no_customer_dicts();

// Allocates the print area of the synthesis and the zeroed analysis area
// (AA_RECORDS records) in the permanent store unless they exist; false
// (with a message) when memory runs out.
bool xx_alloc_analysis_area();
