// State that the engine shares between its units. Each section belongs to
// the units named in its heading; keep additions inside their section.
#pragma once

#include <cstdint>

#include "types.h"

// ---- sentence state: the word pointers and bounds of the analysis area ----
extern uint8_t FW, EOS, HMEND, EOSSAVE, FWSAVE;
extern uint8_t CW, WA, WB, WC, WD, WP, PW;
extern uint8_t TC;
extern uint32_t SCANCNT;
extern uint8_t ANDRES;
extern uint8_t LGA, RGA, IPA;

// ---- run control: options and settings -----------------------------------
// Field sizes of the fixed-size text settings (each holds size - 1 characters).
inline constexpr int DICT_PATH_SIZE = 122;
inline constexpr int FILE_NAME_SIZE = 120;
inline constexpr int GLOSSARIES_SIZE = 10;
inline constexpr int CHARSET_SIZE = 20;
inline constexpr int HEX_PASS_SIZE = 100;
inline constexpr int LANG_NAME_SIZE = 20;

extern char source_language, target_language;
extern char source_language_name[LANG_NAME_SIZE], target_language_name[LANG_NAME_SIZE];
extern char document_type;
extern int input_mode;
extern int interactive_mode;
extern uint32_t debug_options;
extern int verbose_trace;
extern char hex_pass[HEX_PASS_SIZE];
extern char dictionary_path[DICT_PATH_SIZE];
extern int dict_in_memory;
extern char csd_stem_name[FILE_NAME_SIZE];  // .cds
extern char csd_ls_name[FILE_NAME_SIZE];    // .cdx
extern char csd_cdw_name[FILE_NAME_SIZE];   // .cdw
extern char output_file_name[FILE_NAME_SIZE];
extern char input_charset[CHARSET_SIZE], output_charset[CHARSET_SIZE];
extern uint8_t input_conversion, output_conversion;
extern int temp_malloc_size;
extern char topical_glossaries[GLOSSARIES_SIZE];
extern int stem_only;
extern int no_wrap;
extern uint8_t gloss_output;
extern uint8_t sentence_end_check;
extern uint8_t lexicon_run, mce_run, pdiag_run;
extern uint8_t bypass;
extern int cr_as_line_break;
extern int names_file, break_long_sentences, safety_net;
extern int server_flag;
extern uint8_t FIGSW, TITLESW;
extern char synthesis_switch;
extern char* nfw_marker;  // copy in the permanent pool, or null

// ---- dictionaries ----------------------------------------------------------
struct dict_set;
struct dic_rec;
extern dict_set* dictionary_set;          // the loaded set (dlu.h), or null
extern uint32_t dict_progress_records;    // records read from record files in this load
extern uint32_t dict_progress_image;      // index entries relocated in this load
extern dic_rec* ll_free_list;             // released look-up records, reused first
// Set while the LS nodes of a word are built: record lines then go to the
// meaning entry of their selector's low nibble instead of entry 1.
extern uint8_t dic_info_ls_numbers;
// The word look-up that resolves a customer LS expression component: fills
// ls_key (size bytes) with the LS key of the word's first reading and
// returns 1, or returns 0 when the word has none. Null: an exact search
// of the stem dictionaries stands in.
using CsdWordLookup = int (*)(const char* word, char* ls_key, int size);
extern CsdWordLookup csd_word_lookup;

// ---- text input ----------------------------------------------------------

// ---- driver and sentence loop --------------------------------------------

// ---- output and printing -------------------------------------------------
