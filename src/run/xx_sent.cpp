// The sentence loop: inside one file run, the input is taken one sentence
// at a time. For each: progress to the host and its stop request, an empty
// temporary store, the sentence read into its word list (stage
// "llin_next_sent"), idioms replaced ("idr_match_sent"), every word looked
// up ("dlu_lookup"), the analysis area built ("mdl_transfer"), the
// not-found words listed ("put_nfw"), the pass sequence run on the
// linguistics thread ("linguistics") and the Spanish printed ("rtrprint").
// A sentence that the passes cut in two is printed and run again from its
// second part without a new look-up.
//
// The file-level steps around the loop (names, files, conversions) are
// xx_tran; where the passes run is safeling.
#include "run/xx_sent.h"

#include <cstring>

#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "dictionary/idrep.h"
#include "dictionary/rget.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "interface/es_ling.h"
#include "run/safeling.h"
#include "run/nextsent.h"
#include "run/mceanal.h"
#include "run/pdiagd.h"
#include "run/nfw.h"
#include "run/rtrprint.h"
#include "run/sentsplit.h"
#include "run/snapshot.h"
#include "run/sipavp.h"
#include "run/tres.h"
#include "tmalloc.h"

namespace {

constexpr uint8_t TERM_AND_LINE_END = 2;  // a lexicon term and its line end

// What the loop keeps from one sentence to the next within a run.
struct LoopState {
  long sentence_start = 0;
  unsigned reread = 0;  // lexicon runs: further reads of the current term
};

long position_of(FILE* in) {
  long p = std::ftell(in);
  return p < 0 ? 0 : p;
}

unsigned count_words(const llin_word* list) {
  unsigned n = 0;
  for (; list; list = list->next) ++n;
  return n;
}

// Steps 1 to 4: status, stop request, fresh store, lexicon re-read; the
// sentence start position is noted. False when the host asks to stop.
bool begin_sentence(LoopState& state, FILE* in, long total) {
  long position = position_of(in);
  host_status(static_cast<int32_t>(total), static_cast<int32_t>(position));
  if (!host_continue()) return false;
  tmalloc_reset();
  ling_sentence_failed = 0;
  tres_sentence_hook();
  ll_free_reset();
  if (lexicon_run && state.reread && --state.reread) {
    std::fseek(in, state.sentence_start, SEEK_SET);
    position = state.sentence_start;
  }
  state.sentence_start = position;
  return true;
}

// The tag of a line of input mode 1 and a blank, before its translation.
void print_tag(const char* tag, rtr_printer* printer) {
  if (!printer) return;
  std::string text = std::string(tag ? tag : "") + " ";
  // Unwrapped, the sentence is written straight after it.
  if (no_wrap && printer->stream)
    std::fputs(text.c_str(), printer->stream);
  else
    rtr_wrap_print(text.c_str(), printer);
}

// Steps 6 and 7: the echoes of the words read. In input mode 1 the first
// word of each line is a tag: it is printed, before the line's translation,
// on the console (interactive mode 1) or in the output and on the console
// (a file), and it is not translated.
void echo_sentence(llin_word*& list, RunStreams& s, rtr_printer* output, rtr_printer* console) {
  if (s.tip) xx_echo_words(list, s.tip);
  if (hex_stream) {
    std::fputs("\nInput:\n", hex_stream);
    xx_echo_words(list, hex_stream);
  }
  if (interactive_mode != 1) xx_echo_words_host(list);
  if (input_mode != 1 || !list) return;
  if (interactive_mode != 1) {
    print_tag(list->word, output);
    if (!(debug_options & 0x200) && !gloss_output) print_tag(list->word, console);
  } else {
    print_tag(list->word, console);
  }
  list = list->next;
}

// Steps 8 to 11: idioms, look-up and the analysis area.
void analyse_sentence(llin_word*& list, LoopState& state, unsigned words) {
  xx_set_stage("idr_match_sent");
  dict_set* set = dictionary_set;
  idrep_match(&list, set);
  llin_head = list;
  if (source_language == 'S' || source_language == 'P') {
    xx_set_stage("sipavp");
    sipavp(list);
  }
  xx_set_stage("dlu_lookup");
  MDL* chain = ll_lookup_list(list, set, stdout, verbose_trace);
  xx_set_stage("mdl_transfer");
  Rget(chain);
  if (lexicon_run && words == TERM_AND_LINE_END && state.reread == 0)
    state.reread = HMEND > 149 ? HMEND - 149u : 1u;
}

// Step 14: the source check, the passes, the printing and the snapshots of
// the printed part, again for each part of a cut sentence. False when the
// run must end.
bool translate_parts(RunStreams& s, rtr_printer* output, rtr_printer* console) {
  for (;;) {
    if (mce_run) mce_write(base_name, 0);
    if (!bypass) {
      xx_set_stage("linguistics");
      if (EOS) xx_run_passes(base_name);
      if (ling_refused) return false;
    }
    if (pdiag_run) {
      int failed_before = xx_run_failed;
      pdiag(base_name, 0);
      if (!failed_before && xx_run_failed) return false;
    }
    xx_set_stage("rtrprint");
    rtrprint(output, console, s.top);
    snapshot_printed_part(base_name);
    if (!sentence_split) return true;
    sentence_split = 0;
    sent_split_restore();
  }
}

}  // namespace

void xx_run_passes(const char* base) {
  ling_sentence_start();
  if (debug_options & 0x02)
    es_ling(base);
  else
    ling_thread_run(base);
}

void xx_set_stage(const char* name) {
  stage_name = name;
  if (debug_options & 0x04) dbg_printf("Now attempting %s\n", name);
}

void xx_echo_words(const llin_word* list, FILE* stream) {
  for (; list; list = list->next) std::fprintf(stream, "%s ", list->word ? list->word : "");
  std::fputs("\n", stream);
}

int xx_echo_words_host(const llin_word* list) {
  if (debug_options & 0x100) return 0;
  for (; list; list = list->next) host_message("%s ", list->word ? list->word : "");
  return host_message("\n");
}

void xx_bypass_sentence() {
  for (unsigned w = FW; w <= EOS; ++w) {
    AA& r = A(w);
    Set_mn_src(w);
    r[B53] |= 0x80;
    r[B105] |= 0x10;
    Clr_mb(w);
    Clr_ma(w);
    r[B101] = '0';
    r[B91] = 0;
  }
}

namespace {
long sentences_done = 0;
}  // namespace

long xx_sentences_done() { return sentences_done; }

bool xx_sentence_loop(RunStreams& s, rtr_printer* output, rtr_printer* console, long total) {
  LoopState state;
  sentences_done = 0;
  // Every selection request full ends the run after the sentence, as a success.
  while (!xx_run_failed && !pdiag_full) {
    if (!begin_sentence(state, s.input, total)) return true;
    xx_set_stage("llin_next_sent");
    llin_word* list = nullptr;
    if (!llin_next_sent(&list, s.input, input_mode)) return !xx_run_failed;
    unsigned words = count_words(list);
    echo_sentence(list, s, output, console);
    analyse_sentence(list, state, words);
    // A failure while the sentence was read or looked up (the temporary
    // store full) ends the run here: the words after the failure have no
    // records, and a sentence with holes is neither translated nor printed.
    if (xx_run_failed) return false;
    if (bypass) xx_bypass_sentence();
    xx_set_stage("put_nfw");
    if (!bypass) put_nfw(s.nfw);
    if (!translate_parts(s, output, console)) return false;
    ++sentences_done;
  }
  return !xx_run_failed;
}
