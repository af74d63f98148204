// The English-to-Spanish pair's defaults and hooks. The generic defaults
// (tr_opts_init) leave the language letters empty; this unit fills in what
// belongs to the pair. The hooks have nothing to do for this pair.
#include "run/tres.h"

#include "globals.h"
#include "run/tr_opts.h"

int tres_init() {
  source_language = 'E';
  target_language = 'S';
  tr_opts_set_text(source_language_name, LANG_NAME_SIZE, "English");
  tr_opts_set_text(target_language_name, LANG_NAME_SIZE, "Spanish");
  output_conversion = 1;
  temp_malloc_size = 2000000;
  synthesis_switch = '1';
  sentence_end_check = 1;
  tr_opts_set_text(version_banner, VERSION_TEXT_SIZE, "Pel-Nor Version 97-1.6 (July 97 Rel)");
  tr_opts_set_text(ling_version, SHORT_VERSION_SIZE, "ling970715");
  tr_opts_set_text(dict_version, VERSION_TEXT_SIZE, "dict9508-S248/L165");
  tr_opts_set_text(compile_date, SHORT_VERSION_SIZE, "Aug  8 1997");
  tr_opts_set_text(compile_time, SHORT_VERSION_SIZE, "17:13:01");
  return 1;
}

int tres_file_hook() { return 1; }

int tres_sentence_hook() { return 1; }
