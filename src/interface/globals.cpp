// Definitions of the engine's shared state declared in globals.h, in the
// same sections.
#include "globals.h"

#include <initializer_list>

#include "steps.h"
#include "dictionary/dlu_lib.h"  // ll_csd_word_lookup
#include "english/lexitrtn.h"
#include "english/lexnatnr.h"
#include "english/lexp12.h"
#include "english/lexpass4.h"
#include "english/propnoun.h"
#include "english/qlinit.h"
#include "english/epass0.h"
#include "english/equest.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "english/epass3.h"
#include "english/epass4.h"
#include "rules/ls_lookup.h"
#include "rules/cls_rule.h"
#include "rules/ls_util.h"
#include "spanish/esrearr.h"
#include "transfer/eslexctl.h"
#include "run/lexicon.h"         // lex_state_reset
#include "spanish/esprep.h"
#include "spanish/inflect.h"
#include "spanish/verbsyn.h"
#include "homograph/ehmrt001.h"
#include "homograph/ehmrt002.h"
#include "homograph/ehmrt003.h"
#include "homograph/ehmrt005.h"
#include "homograph/ehmrt025.h"
#include "homograph/ehmrt020.h"
#include "homograph/emrt102.h"
#include "homograph/emrt103.h"

// ---- sentence state --------------------------------------------------------
AA* aa_table = nullptr;
uint64_t aa_touched[AA_RECORDS / 64] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
uint8_t FW = 1, EOS = 0, HMEND = 150, EOSSAVE = 0, FWSAVE = 1;
uint8_t CW = 0, WA = 0, WB = 0, WC = 0, WD = 0, WP = 0, PW = 0;
uint8_t WE = 0;
uint8_t TC = 0;
uint32_t SCANCNT = 0;
uint8_t ANDRES = 0;
uint8_t LGA = 0, RGA = 0, IPA = 0;
uint8_t WPSAVE = 0;

// ---- rules: reading choice and prepositions ---------------------------------
RULES_SWITCHES(SWITCH_DEFINE)

// ---- English analysis ----------------------------------------------------
ENGLISH_SHARED_SWITCHES(SWITCH_DEFINE)

// ---- homograph resolution -------------------------------------------------
HOMOGRAPH_SWITCHES(SWITCH_DEFINE)

// ---- run control: options and settings -----------------------------------
// The values here are only the initial image; the attach handler sets the
// defaults again on every load of the library.
char source_language = 'E', target_language = 'S';
char source_language_name[LANG_NAME_SIZE], target_language_name[LANG_NAME_SIZE];
char document_type = 'X';
int input_mode = 3;
int interactive_mode = 0;
uint32_t debug_options = 0;
int verbose_trace = 0;
char hex_pass[HEX_PASS_SIZE];
char dictionary_path[DICT_PATH_SIZE];
int dict_in_memory = 1;
char csd_stem_name[FILE_NAME_SIZE];
char csd_ls_name[FILE_NAME_SIZE];
char csd_cdw_name[FILE_NAME_SIZE];
char output_file_name[FILE_NAME_SIZE];
char input_charset[CHARSET_SIZE], output_charset[CHARSET_SIZE];
uint8_t input_conversion = 0, output_conversion = 1;
int temp_malloc_size = 2000000;
char topical_glossaries[GLOSSARIES_SIZE] = "0";
int stem_only = 0;
int no_wrap = 0;
uint8_t gloss_output = 0;
uint8_t sentence_end_check = 1;
uint8_t lexicon_run = 0, mce_run = 0, pdiag_run = 0;
uint8_t bypass = 0;
int cr_as_line_break = 0;
int names_file = 0, break_long_sentences = 0, safety_net = 0;
int server_flag = 0;
uint8_t FIGSW = 0, TITLESW = 0;
char synthesis_switch = '1';
char* nfw_marker = nullptr;
int gloss_option_1 = 0;
char eds_option = 0;
char m_option = 0;
int option_errors = 0;
char version_banner[VERSION_TEXT_SIZE];
char dict_version[VERSION_TEXT_SIZE];
char xx_version[SHORT_VERSION_SIZE], ling_version[SHORT_VERSION_SIZE];
char compile_date[SHORT_VERSION_SIZE], compile_time[SHORT_VERSION_SIZE];

// ---- one-time load (xx_load) ----------------------------------------------
int dict_loaded = 0;
NameTable name_table;

// ---- dictionaries ----------------------------------------------------------
dict_set* dictionary_set = nullptr;
uint32_t dict_progress_records = 0;
uint32_t dict_progress_image = 0;
dic_rec* ll_free_list = nullptr;
uint8_t dic_info_ls_numbers = 0;
CsdWordLookup csd_word_lookup = ll_csd_word_lookup;

// ---- word look-up (dlu, kelverb) -------------------------------------------
int16_t kelverb_index[3][1000];

// ---- text input ----------------------------------------------------------
int sentence_case = 0;
int sentence_case_preset = 0;
char* sentence_text = nullptr;
llin_word* llin_head = nullptr;

// ---- driver and sentence loop --------------------------------------------
uint8_t sentence_split = 0;
uint8_t split_point = 0;
uint8_t split_saved_eos = 0;
AA split_saved_record;
const char* stage_name = "\"Unknown Module\"";
char input_file_name[FILE_NAME_SIZE];
char base_name[FILE_NAME_SIZE];
WorkFileNames work_names;
const char* converter_program = "uconvert";
int xx_run_failed = 0;

// ---- linguistics thread ------------------------------------------------------
int ling_timeout = 180;
int ling_grace_ms = 2000;
int ling_abort_count = 0;
int ling_aborting = 0;
int ling_refused = 0;
int ling_sentence_failed = 0;
int ling_threads_created = 0;
std::atomic<int> ling_cancel{0};

// ---- output and printing -------------------------------------------------
char* target_text = nullptr;
char* rtr_convert_unchanged(char* text, size_t) { return text; }
RtrConvertFn rtr_output_convert = rtr_convert_unchanged;
uint8_t print_conversion = 0;

// ---- Spanish synthesis ---------------------------------------------------
char* print_area = nullptr;
char* print_area_end = nullptr;
char* print_word_start = nullptr;
char* print_ptr = nullptr;
DM *DMCUR = nullptr, *DMADJ = nullptr, *DMNOUN = nullptr, *DMVERB = nullptr;
uint8_t ADJINSW = 0, OBJASW = 0;
uint8_t DAARSW = 0;

// ---- the start values of the sentence state ------------------------------
// Each subsystem resets its own switches in its section below; the per-run
// state goes under `if (run)`.
StepHook step_hook = nullptr;

void sentence_state_reset(bool run) {
  // sentence state
  FW = FWSAVE = 1;
  EOS = EOSSAVE = 0;
  HMEND = HMEND_NONE;
  CW = WA = WB = WC = WD = WP = PW = WE = WPSAVE = 0;
  TC = 0;
  SCANCNT = 0;
  ANDRES = 0;
  LGA = RGA = IPA = 0;
  // rules: reading choice and prepositions
  RULES_SWITCHES(SWITCH_CLEAR)
  // English analysis: line initialisation, proper nouns, passes 1 and 2.
  // The figure, title and heading marks of word zero's B50 last across the
  // sentences of a file: word zero is not reset here.
  TITLECAPSSW = TITLEOKSW = 0;
  QSQUOTESW = QOQUOTESW = QANGLESW = QANGLEWP = QDANGLESW = QDANGLEWP = 0;
  PNCAPSSW = PNFORMSW = PNWORDSW = PNLISTSW = PNYEARSW = PNGENDSW = 0;
  PNCONJWP = PNCASE = 0;
  PNPARTCOUNT = 0;
  TORTNTOSW = 0;
  lexdater::K = lexdater::Y = lexdater::R = lexdater::Yw = lexdater::M = lexdater::Rw = 0;
  lexdater::entry = 0;
  // English analysis
  ENGLISH_SHARED_SWITCHES(SWITCH_CLEAR)
  equest_state_reset();  // question analysis
  pass0::reset_state();
  pass2::reset_state();  // pass 2's three units
  pass3::reset_state();
  pass4::reset_state();
  {
    using namespace pass1;
    for (Slot* s : {&ADJ, &ADV, &AV2, &NO2, &PAP, &PRP, &VRB, &pass1::INF, &IN2, &PRE, &PON}) *s = Slot{0, 0};
    NSW = NP = 0;
    pass1::reset_state();
  }
  // pass 4's lexical routines
  ITCATSW = 0;
  THEKSW = THEQSW = 0;
  lexnatnr_reset();
  // rules: the LS rule engine (its word-state rows are cleared by each
  // look-up point before its first rule)
  ls_poe = 0;
  ls_rebuild = 1;
  ls_if_cw = 0;
  ls_wp_first = ls_wp_second = nullptr;
  cls_saved_word = cls_group_allow_ad = 0;
  // transfer: the lexical routines
  lexical_mode = 0;
  // Spanish synthesis: the switches of the conjugation and the inflection.
  AUX1SW = AUX2SW = CLITSW = NOFORMSW = NEXTVBSW = 0;
  ADJINSW = OBJASW = 0;
  DAARSW = 0;
  B5301SW = 0;
  meaning_rest = {"", 0};
  // homograph resolution
  HOMOGRAPH_SWITCHES(SWITCH_CLEAR)
  CANDSW = CANDWD = 0;
  SGNOUNSW = NPSW = NOVERBSW = CONJVBSW = NOTCAUSSW = 0;
  hm002::NEXTVBSW = hm002::VERBRD = 0;
  hm005::ADJSW = 0;
  SCANANDSW = FWDCONJSW = HM3SW = HM3WP = RELCOMMASW = FWDVERBSW = PREPNOUNSW = 0;
  TOVERBSW = TOVERBWP = THEREWP = HMWSAVE2 = 0;
  hm020::clear_flags();
  e102::clear_flags();
  e103::clear_flags();
  WPKEEP = 0;
  // Spanish synthesis: the rearrangement pass
  REARRSW = 0;
  PHRASEEND = 0;
  if (run) {
    // state that lasts across the sentences of a run
    pass0::ML = pass0::ML_START;
    THECL = 0;  // LEXTHERT's clause number
    // lexicon runs: the handler's last term and next reading
    lex_state_reset();
  }
}
