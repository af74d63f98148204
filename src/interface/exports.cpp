// The library's exports for versions, options, debugging and translation,
// and the host's callbacks. Each export is a thin layer over the settings
// of run control (globals.h) and the units behind them; the dictionary
// exports are in load.
#include "interface/exports.h"

#include <atomic>
#include <cstring>

#include "globals.h"
#include "kelmora.h"
#include "messages.h"
#include "run/tr_opts.h"
#include "run/xx_tran.h"
#include "tmalloc.h"

namespace {

char* copy_version(char* buffer, const char* text) {
  if (buffer) std::strcpy(buffer, text);
  return buffer;
}

int32_t as_flag(int32_t value) { return value ? 1 : 0; }

}  // namespace

char* export_bounded_copy(char* buffer, int32_t size, const char* text) {
  if (!buffer || size < 1) return buffer;
  buffer[0] = '\0';
  if (text) {
    size_t n = strnlen(text, static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
  }
  buffer[size - 1] = '\0';
  return buffer;
}

// ---- versions --------------------------------------------------------------

char* GetVersion(char* buffer) { return copy_version(buffer, version_banner); }
char* GetDictVersion(char* buffer) { return copy_version(buffer, dict_version); }
char* GetLingVersion(char* buffer) { return copy_version(buffer, ling_version); }
char* GetXXVersion(char* buffer) { return copy_version(buffer, xx_version); }
char* GetCompileDate(char* buffer) { return copy_version(buffer, compile_date); }
int32_t GetKelmoraVersion() { return 259; }

// ---- options ---------------------------------------------------------------

uint32_t SetOptions(uint32_t bits) {
  names_file = (bits & 0x01) ? 1 : 0;
  break_long_sentences = (bits & 0x02) ? 1 : 0;
  gloss_output = (bits & 0x04) ? 1 : 0;
  safety_net = (bits & 0x08) ? 1 : 0;
  return bits;
}

int32_t TrOpts(int32_t argc, char** argv) { return tr_opts_parse(argc, argv); }
int32_t GetOptionErrors() { return option_errors; }

void SetInputCharSet(const char* name) { tr_opts_set_text(input_charset, CHARSET_SIZE, name); }

int32_t SetOutputWidth(int32_t width) {
  no_wrap = width == 0 ? 1 : 0;
  return no_wrap;
}

int32_t SetInputMode(int32_t mode) {
  bool allowed;
  if (source_language == 'J')
    allowed = mode == 0;
  else if (source_language == 'C')
    allowed = mode == 2;
  else
    allowed = mode == 2 || mode == 3 || mode == INPUT_MODE_CAPITALS;
  if (!allowed) return -1;
  int32_t previous = tr_opts_input_mode();
  tr_opts_set_input_mode(mode);
  return previous;
}

int32_t GetInputMode() { return tr_opts_input_mode(); }

char SetDocumentType(char type) {
  document_type = type;
  return type;
}

int32_t GetDocumentType() { return static_cast<signed char>(document_type); }

void SetTopicalGlossaries(const char* letters) {
  tr_opts_set_text(topical_glossaries, GLOSSARIES_SIZE, letters);
}

char* GetTopicalGlossaries(char* buffer, int32_t size) {
  return export_bounded_copy(buffer, size, topical_glossaries);
}

int32_t SetStemOnly(int32_t on) {
  tr_opts_set_stem_only(on, "SetStemOnly");
  return stem_only;
}
int32_t GetStemOnly() { return stem_only; }

void SetNfwMarker(const char* marker) {
  char* copy = marker ? smart_strdup(marker) : nullptr;
  if (nfw_marker) smart_free(nfw_marker);
  nfw_marker = copy;
}

char* GetNfwMarker(char* buffer, int32_t size) { return export_bounded_copy(buffer, size, nfw_marker); }

int32_t SetCrAsLineBreak(int32_t on) { return cr_as_line_break = as_flag(on); }
int32_t GetCrAsLineBreak() { return cr_as_line_break; }

// The store is made once, by the first load (even one that failed).
int32_t SetTempMallocSize(int32_t bytes) {
  if (tr_opts_before_load("SetTempMallocSize", bytes != temp_malloc_size, dict_loaded || tmalloc_ready()))
    temp_malloc_size = bytes;
  return temp_malloc_size;
}
int32_t GetTempMallocSize() { return temp_malloc_size; }

int32_t GetSourceLanguage() { return static_cast<signed char>(source_language); }
int32_t GetTargetLanguage() { return static_cast<signed char>(target_language); }

void RunLexicon() { tr_opts_lexicon_run(); }

// A regular run: neither a lexicon run nor one of -Pm or -PP.
void RunRegular() { lexicon_run = mce_run = pdiag_run = 0; }

// ---- debugging -------------------------------------------------------------

int32_t SetDebugFile(const char* path) {
  if (!path) {
    debug_file_close();
    host_error("SetDebugFile: no file name given; no debug file is open\n");
    return 0;
  }
  return debug_file_open(path) ? 1 : 0;
}

// Every trace switch: the bits, and the full tracing of -d3 off.
uint32_t SetDebugOptions(uint32_t bits) {
  verbose_trace = 0;
  return debug_options = bits;
}

uint32_t AddDebugOptions(uint32_t bits) {
  debug_options |= bits;
  return bits;
}

uint32_t UnSetDebugOptions(uint32_t bits) {
  debug_options &= ~bits;
  return ~bits;
}

uint32_t GetDebugOptions() { return debug_options; }

void SetHexPass(const char* letters) { tr_opts_set_text(hex_pass, HEX_PASS_SIZE, letters); }

// ---- translation and host callbacks ----------------------------------------

namespace {

// Every setting of a run is global: one translation at a time. A call that
// finds one under way is refused with a fixed text, handed to the host
// without the shared formatting buffers, which the running translation uses.
std::atomic<bool> translation_running{false};

int32_t refuse_second_translation() {
  if (KelMessageFn message = host_interface().message_function)
    message("TranslateFile: a translation is already running\r\n");
  return 0;
}

int32_t translate(const char* input_name, const char* output_name) {
  if (!input_name || !output_name) {
    host_error("TranslateFile: an input and an output file name are needed (the output name may be empty)\n");
    return 0;
  }
  if (!tr_opts_set_path(output_file_name, FILE_NAME_SIZE, output_name)) return 0;
  return xx_translate_file(input_name);
}

}  // namespace

int32_t TranslateFile(const char* input_name, const char* output_name) {
  bool idle = false;
  if (!translation_running.compare_exchange_strong(idle, true)) return refuse_second_translation();
  int32_t result = translate(input_name, output_name);
  translation_running.store(false);
  return result;
}

KelMessageFn SetMessageFunction(KelMessageFn function) { return host_interface().message_function = function; }
KelStatusFn SetStatusFunction(KelStatusFn function) { return host_interface().status_function = function; }
KelDictFn SetDictFunction(KelDictFn function) { return host_interface().dict_function = function; }
int32_t* SetAbortVariable(int32_t* flag) { return host_interface().abort_variable = flag; }
