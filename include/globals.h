// State that the engine shares between its units. Each section belongs to
// the units named in its heading; keep additions inside their section.
//
// Where pass state lives:
// - Every switch and global that a pass or routine is written with is a
//   named global under that name, never a file static, so that a test can
//   set it and reset it. Those that several units share are declared here,
//   one section per subsystem (a section that outgrows about 150 lines moves
//   to include/globals_<subsystem>.h, included from here); those of one pass
//   are declared in that pass's own header.
// - Each declaration says its start value, the pass that resets it, and
//   whether it is reset per sentence or lasts across the sentences of a run
//   (ML, THECL, the dump counters ...). sentence_state_reset() puts the
//   per-sentence ones back to their start values, sentence_state_reset(true)
//   also those of a run.
// - When two passes use one name for two different bytes (pass 0's and
//   pass 1's LISTSW, pass 0's and pass 3's PENDSW, pass 1a's and the
//   homograph routines' CONJSW, the English passes' and routine 20's
//   PARENSW), each keeps the name inside its own pass's namespace
//   (pass0::LISTSW). A byte that several units really share stays one
//   global.
// - A flag that one routine clears on entry and no other routine reads may
//   be a local of one run of that routine.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "switches.h"
#include "types.h"

// ---- sentence state: the word pointers and bounds of the analysis area ----
// Per sentence: Rget sets the bounds of each sentence it builds; the passes
// move the pointers. sentence_state_reset() gives FW and FWSAVE 1, EOS and
// EOSSAVE 0, HMEND 150 and every other byte here 0.
extern uint8_t FW, EOS, HMEND, EOSSAVE, FWSAVE;
extern uint8_t CW, WA, WB, WC, WD, WP, PW;
extern uint8_t WE;  // a further word pointer of the LS rules' registers
extern uint8_t TC;
extern uint32_t SCANCNT;
extern uint8_t ANDRES;
extern uint8_t LGA, RGA, IPA;
extern uint8_t WPSAVE;  // a saved WP

// The record one step past the sentence's end punctuation.
inline unsigned end_pseudo_word() { return EOS + 1u; }
inline bool in_homograph_area(unsigned i) { return i >= HM_FIRST && i <= HMEND; }

// Puts every sentence global (word pointers, TC, sentence bounds and the
// switches the passes declare) back to its start value; with run true also
// the state that lasts across the sentences of a run. Each pass adds its own
// switches here, in its subsystem's section of the definition. The engine
// runs it (keeping the bounds) at the start of every sentence's passes,
// ling_sentence_start.
void sentence_state_reset(bool run = false);

// ---- rules: reading choice and prepositions (mvehm, preplu) -----------------
// Per sentence, start value 0 (sentence_state_reset()); the LS rule commands
// and prep_set_prepid set them.
// How mvehm_select compares a reading with TC; set by the LS rule command
// that chooses the comparison. The first set one of B2, B4, B8 decides;
// with all three clear the part of speech does, unless TCB5SW is set.
#define RULES_SWITCHES(X)                                                        \
  X(TCB2SW)                          /* B2 equal to TC */                        \
  X(TCB4SW)                          /* B4 shares a bit with TC */               \
  X(TCB8SW)                          /* BPQ equal to TC */                       \
  X(TCB5SW)                          /* B5 shares a bit with TC */               \
  /* The English preposition being handled, and its governance byte and bit. */  \
  X(PREPID) X(PREPBYTE) X(PREPMASK)
RULES_SWITCHES(SWITCH_DECLARE)

// ---- English analysis: state that several passes read -----------------------
// Scratch bytes that each English pass sets and reads within its own run
// (each pass clears them where its steps say; sentence_state_reset clears
// them too).
#define ENGLISH_SHARED_SWITCHES(X)                                                                                \
  X(ENTERSW)                                         /* the caller has placed a scan's start itself */            \
  X(CWSAVE)                                          /* a saved CW */                                             \
  /* Further saved words of passes 2 to 4. */                                                                     \
  X(WBSAVE) X(WCSAVE) X(WAHOLD) X(WBHOLD) X(WCHOLD)                                                               \
  X(PARENSW)                                         /* pass 0: a parenthesis directly followed by an opener; */  \
  /* pass 2: its right scan met a closing parenthesis */                                                          \
  /* Pass 1's RPR slot (a relative word waiting for its antecedent): switch */                                    \
  /* and word. The homograph routines read the switch as one of their path */                                     \
  /* flags. */                                                                                                    \
  X(RPROSW) X(RPROWP)
ENGLISH_SHARED_SWITCHES(SWITCH_DECLARE)

// ---- homograph resolution: the driver, the reading choice and the routines --
// Per sentence, start value 0 (sentence_state_reset()). HM2SW is written only
// by ehomor; exec_homograph clears SWA, SWB, TESTSW and TC before every
// routine call (a routine's own restart does not clear them); every other
// byte is set and cleared by the routines whose names its line gives.
#define HOMOGRAPH_SWITCHES(X)                                                                    \
  X(HM2SW)       /* 0 during the first homograph walk, 1 during the second */                    \
  X(SWA)         /* restart marker of a routine that runs its tests again (RERUNSW) */           \
  X(SWB)         /* second result of hm_sentence_start_test (STARTSW) */                         \
  X(TESTSW)      /* result of hm_sem_overlap, first of hm_sentence_start_test */                 \
  X(VBSAVE)      /* the verb reading of the word being decided */                                \
  X(HMWSAVE)     /* a word one step keeps for a later one: routines 2, 20 and 25 */              \
  X(PREVNOUNSW)  /* result of hm020_prev_noun_test (NOUNSW): routines 3, 20, emrt101 */          \
  X(PTSAVE)      /* a word the sub-routines emrt101 to emrt103 keep while they look on */        \
  /* Routine 3 and emrt103. */                                                                   \
  X(EMRTBSW)     /* emrt103 takes its right-scan entry (RSCANSW) */                              \
  X(EMRTASW)     /* emrt103 takes its final-tests entry (FINALSW) */                             \
  X(CLAUSESW)    /* the word a sub-routine marked for the restart (SUBJMARKSW) */                \
  X(CLAUSEWP)    /* its index (SUBJMARKWP) */                                                    \
  X(CLAUSEFW)    /* whether it is the first word (SUBJFWSW) */                                   \
  X(INFSW)                                                                                       \
  X(TOSW)        /* an infinitive marker before the infinitive candidate: routine 1, emrt103 */  \
  /* Routines 3, 20, 25 and their sub-routines. */                                               \
  X(CONJSW)      /* a coordinator met by a scan */                                               \
  X(CONJWP)      /* and its index */                                                             \
  /* Routine 20 and emrt101. */                                                                  \
  X(TRANSSW)     /* the verb reading, or a verb examined, has ATRAN (ATRANSW) */                 \
  X(ARTSCANSW)   /* routine 20's article scan; emrt101's relative flag */                        \
  /* Routine 25 and emrt102. */                                                                  \
  X(E102ASW)     /* first manner of call: left analysis (LEFTSW) */                              \
  X(E102BSW)     /* second manner, at the sentence start (RIGHTSW) */                            \
  X(LEFTVERBSW)  /* the left scan met a finite verb or modal, WP on it (VERBSW) */               \
  X(TRANSOBJSW)  /* VBTRANSW */                                                                  \
  X(WBADVSW)     /* ADVSW */                                                                     \
  X(CMCONJWP)    /* with CMCONJSW (NEXTCONJSW) */                                                \
  X(MOVEDSW)     /* emrt102 moved WA (WARERUNSW) */                                              \
  X(OPENCLSW)    /* no comma follows CW (E102CONJSW); cleared only by routine 25 */              \
  X(LEFTENDSW)   /* emrt102's left scan ended undecided (COMMASCANSW) */                         \
  /* Shared by name among routines 1, 3, 20 and 25; each clears them where its */                \
  /* steps say. */                                                                               \
  X(CMSW)        /* a comma met by a list scan */                                                \
  X(THERESW)                                                                                     \
  X(CMCONJSW)
HOMOGRAPH_SWITCHES(SWITCH_DECLARE)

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
// Settings that options store and nothing else reads.
extern int gloss_option_1;   // -G1
extern char eds_option;      // -eds=c
extern char m_option;        // -mc
// The arguments that the last TrOpts refused or could not use (invalid
// options, option files that could not be read, values too long).
extern int option_errors;
// Version texts (set with the defaults).
inline constexpr int VERSION_TEXT_SIZE = 40;
inline constexpr int SHORT_VERSION_SIZE = 20;
extern char version_banner[VERSION_TEXT_SIZE];
extern char dict_version[VERSION_TEXT_SIZE];
extern char xx_version[SHORT_VERSION_SIZE], ling_version[SHORT_VERSION_SIZE];
extern char compile_date[SHORT_VERSION_SIZE], compile_time[SHORT_VERSION_SIZE];

// ---- one-time load (xx_load) ----------------------------------------------
extern int dict_loaded;  // the dictionaries are in memory
// The name table (nametbl), loaded with the dictionaries: the whole file in
// one permanent block, its lines cut at their line feed and at the first ','
// after the name; lines[i] points at the name (the third character of a
// line), rests[i] at what followed the ',' (an empty text without one).
// Empty (count 0) when no table was loaded; the attach forgets it.
struct NameTable {
  char* text = nullptr;
  char** lines = nullptr;
  char** rests = nullptr;
  uint32_t count = 0;
};
extern NameTable name_table;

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
extern CsdWordLookup csd_word_lookup;  // the look-up list's ll_csd_word_lookup

// ---- word look-up (dlu, kelverb) -------------------------------------------
// The first row of each class in each ending table (kelverb_init); -1 for a
// class without rows.
extern int16_t kelverb_index[3][1000];  // [KELVERB_TABLES][KELVERB_CLASSES]

// ---- text input ----------------------------------------------------------
struct llin_word;
// Case state of the sentence last read: 0, 2 (every word capitalised) or 3
// (every word in capitals). With 3 the pre-conversion writes words unchanged.
extern int sentence_case;
// The case state every run starts from (precvt_reset): 3 after option -i
// with the digit 5, else 0.
extern int sentence_case_preset;
// The current sentence as read (temporary store), or null.
extern char* sentence_text;
// Head of the current sentence's word list (temporary store), or null.
extern llin_word* llin_head;

// ---- driver and sentence loop --------------------------------------------
// A sentence cut in two by the passes (sentsplit): the flag that the loop
// reads after printing, the word after which it was cut, the sentence's end
// before the cut and the record that followed the cut.
extern uint8_t sentence_split;
extern uint8_t split_point;
extern uint8_t split_saved_eos;
extern AA split_saved_record;
// The step now running, quoted by the fault messages: a stage of the
// sentence loop, a pass name set by the snapshot hooks, "systems code" and
// "Systems Code" around the passes, "\"Unknown Module\"" after a run.
extern const char* stage_name;
// The run's file names (xx_tran): the input as given, the input cut at its
// last '.', and the work files derived from the output name.
extern char input_file_name[FILE_NAME_SIZE];
extern char base_name[FILE_NAME_SIZE];
struct WorkFileNames {
  char jis[FILE_NAME_SIZE];  // removed after every run
  char nfw[FILE_NAME_SIZE];  // not-found words, kept with debug bit 0x10
  char pre[FILE_NAME_SIZE];  // intermediate text, kept with debug bit 0x80
  char rji[FILE_NAME_SIZE];
  char seg[FILE_NAME_SIZE];
  char kel[FILE_NAME_SIZE];  // converted input
  char tip[FILE_NAME_SIZE];  // source side, one sentence per line
  char tmp[FILE_NAME_SIZE];  // converted output before it replaces the output
  char top[FILE_NAME_SIZE];  // target side, one sentence per line
};
extern WorkFileNames work_names;
// The driver's name for the external character-set converter, started
// through the search path.
extern const char* converter_program;
// Set when the engine failed outside the linguistic passes (a full store,
// a handler that could not be installed): the run ends at the next step.
extern int xx_run_failed;

// ---- linguistics thread (safeling) ---------------------------------------
// How long one sentence's passes may run (seconds), and how long passes
// that were cancelled have to come back (milliseconds).
extern int ling_timeout;
extern int ling_grace_ms;
// Sentences whose passes were abandoned after the time-out (never reset).
extern int ling_abort_count;
// Set while a first fault of the passes is being handled.
extern int ling_aborting;
// Set when the current sentence's passes were ended by a failure of the
// engine (a full temporary store), which its printing may meet again.
extern int ling_sentence_failed;
// Set after a thread that did not come back: no later run may touch the
// sentence state.
extern int ling_refused;
// Linguistics threads created, one per run (the tests count them).
extern int ling_threads_created;
// Set by the run's watch when the passes have run past the time-out; the
// pass code polls it (ling_poll_cancel, safeling.h) and goes back to the guard.
extern std::atomic<int> ling_cancel;

// ---- output and printing -------------------------------------------------
// The last sentence printed by rtr_print_output, in the temporary store.
extern char* target_text;
// Output conversion of the engine's Spanish notation into the output
// character set. Every text that the printers write to the output file or
// the console passes through it: it gets a writable text in a buffer of size
// bytes, converts it in place and returns it (null when it could not; what
// the buffer then holds is written). The default leaves the text unchanged.
using RtrConvertFn = char* (*)(char* text, size_t size);
extern RtrConvertFn rtr_output_convert;
// The default conversion: returns text as it is.
char* rtr_convert_unchanged(char* text, size_t size);
// What the printer converts while it prints a run (set where the run starts,
// cleared where it ends): PRINT_SPANISH, the Spanish notation of the output
// into Latin-1, so that the output's later conversion sees no notation and
// text passed through untranslated is never mistaken for it;
// PRINT_ACCENTS, the accent codes of such text ("JOS3E", from an input
// converted into them) back into Latin-1.
inline constexpr uint8_t PRINT_SPANISH = 0x01;
inline constexpr uint8_t PRINT_ACCENTS = 0x02;
extern uint8_t print_conversion;

// ---- Spanish synthesis ---------------------------------------------------
// The print area into which the synthesis writes every word's Spanish text
// (tf): its first byte, the byte after its last, the start of the word being
// written and the write pointer (always on the NUL that ends the text so far).
inline constexpr unsigned PRINT_AREA_SIZE = 3000;
extern char* print_area;
extern char* print_area_end;
extern char* print_word_start;
extern char* print_ptr;
// Meaning nodes shared by the synthesis handlers and the inflection: the
// node the last meaning search found, and the nodes the adjective, noun and
// verb inflection print.
extern DM *DMCUR, *DMADJ, *DMNOUN, *DMVERB;
// Per sentence, start value 0 (sentence_state_reset()). ADJINSW: set by a
// caller that runs ADJSYN inside its own inflection; ADJSYN clears it.
// OBJASW: set while VERBOBJCL has the clitic form of an object marked for A
// written (the pronoun then takes its dative form), cleared after.
extern uint8_t ADJINSW, OBJASW;
// Per sentence, start value 0 (sentence_state_reset()): set while the
// contraction step after an adjective or adverb writes the article of the
// noun after it; LOCART then starts after CW and ARTPRT writes an article
// for a noun that already has one.
extern uint8_t DAARSW;
