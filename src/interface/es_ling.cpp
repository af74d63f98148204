// The pass sequence es_ling: English word initialisation, the LS look-ups
// at their ten points of execution, homograph resolution, the English
// analysis passes, the Spanish preposition pass, the lexical control pass,
// Spanish synthesis and rearrangement, in this fixed order, for the current
// sentence. The passes' results are not inspected; every step always runs.
//
// Where the passes run (the linguistics thread, its time-out and fault
// guard) is safeling; this unit only sequences them.
#include "interface/es_ling.h"

#include "english/elinit.h"
#include "english/epass0.h"
#include "english/epass1.h"
#include "english/epass2.h"
#include "english/epass3.h"
#include "english/epass4.h"
#include "globals.h"
#include "homograph/ehomor.h"
#include "messages.h"
#include "rules/ls_lookup.h"
#include "run/lexicon.h"
#include "run/snapshot.h"
#include "spanish/essyn.h"
#include "spanish/esprep.h"
#include "spanish/esrearr.h"
#include "transfer/eslexctl.h"

namespace {

constexpr char HOMOGRAPH_LETTER = 'h';

// The second look-up is spelled "LS Lookup B", with a capital L.
constexpr LingStep STANDARD_STEPS[] = {
    {'i', "elinit", [] { elinit(); }},
    {'$', "LS lookup C", [] { ls_lookup(POE_C); }},
    {'$', "LS Lookup B", [] { ls_lookup(POE_B); }},
    {HOMOGRAPH_LETTER, "ehomor", [] { ehomor(); }},
    {'0', "epass0", [] { epass0(); }},
    {'$', "LS lookup A", [] { ls_lookup(POE_A); }},
    {'1', "epass1", [] { epass1(); }},
    {'$', "LS lookup 9", [] { ls_lookup(POE_9); }},
    {'2', "epass2", [] { epass2(); }},
    {'$', "LS lookup 8", [] { ls_lookup(POE_8); }},
    {'$', "LS lookup 7", [] { ls_lookup(POE_7); }},
    {'$', "LS lookup 6", [] { ls_lookup(POE_6); }},
    {'3', "epass3", [] { epass3(); }},
    {'$', "LS lookup 5", [] { ls_lookup(POE_5); }},
    {'4', "epass4", [] { epass4(); }},
    {'$', "LS lookup 4", [] { ls_lookup(POE_4); }},
    {'p', "esprep", [] { esprep(); }},
    {'x', "eslexctl", [] { eslexctl(); }},
    {'$', "LS lookup 3", [] { ls_lookup(POE_3); }},
    {'s', "essyn",
     [] {
       TC = 0;  // every word through its class handler
       essyn();
     }},
    {'r', "esrearr", [] { esrearr(); }},
};

}  // namespace

std::span<const LingStep> es_ling_standard_steps() { return STANDARD_STEPS; }

std::span<const LingStep> es_ling_steps = STANDARD_STEPS;

LingStepHook ling_step_hook = nullptr;

void ling_sentence_start() {
  const uint8_t fw = FW, eos = EOS, hmend = HMEND, fwsave = FWSAVE, eossave = EOSSAVE;
  sentence_state_reset(false);
  FW = fw;
  EOS = eos;
  HMEND = hmend;
  FWSAVE = fwsave;
  EOSSAVE = eossave;
}

int es_ling(const char* base) {
  if (verbose_trace) host_message("Attempting linguistics on %d words\n", EOS);
  for (size_t i = 0; i < es_ling_steps.size(); ++i) {
    const LingStep& step = es_ling_steps[i];
    if (step.letter == HOMOGRAPH_LETTER && lexicon_run) {
      // A one-word term goes to the lexicon handler instead of homograph
      // resolution, without snapshots; any other sentence of the run has
      // the handler forget its last term, then is resolved as usual.
      const bool term = lex_one_word_term();
      lex_ling();
      if (term) continue;
    }
    snapshot_before_pass(base, step.letter, step.name);
    if (ling_step_hook) ling_step_hook(i, false);
    step.run();
    if (ling_step_hook) ling_step_hook(i, true);
    aa_refused_flush();  // a pass's refused writes are traced with it
    snapshot_after_pass(base);
  }
  if (verbose_trace) host_message("Finished with Linguistics\n");
  return 1;
}
