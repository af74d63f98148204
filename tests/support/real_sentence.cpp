/*
 * Takes English text through reading, look-up and the analysis steps inside the test process,
 * stopping where the test asks. The work goes through engine globals: dictionary_set feeds the
 * look-up, llin_head and the analysis area hold the current sentence, and es_ling_steps selects
 * what es_ling runs. So read must succeed before a run method, and a run before printed.
 */
#include "real_sentence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "dictionary/idrep.h"
#include "dictionary/rget.h"
#include "globals.h"
#include "interface/es_ling.h"
#include "run/nextsent.h"
#include "run/precvt.h"
#include "run/rtrprint.h"
#include "spanish/tf.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace kt {

namespace {
constexpr int RAW_TEXT_MODE = 3;        // the reader's input mode for raw text
constexpr char SNAPSHOT_BASE[] = "sentence";  // base name of the snapshot files
}  // namespace

RealSentence::RealSentence(const std::string& tag, const LookupSources& sources)
    : set_(std::make_unique<LookupSet>(tag, sources)) {
  if (!set_->ok()) error_ = set_->error();
  prepare();
}

// set_ stays null here, so the set belongs to whoever loaded it and must outlive this object.
RealSentence::RealSentence() {
  if (!dictionary_set) error_ = "no dictionary set is loaded";
  prepare();
}

RealSentence::~RealSentence() { es_ling_steps = es_ling_standard_steps(); }

void RealSentence::prepare() {
  area_ = std::make_unique<AaBuilder>(print_defaults);
  sentence_state_reset(true);
  std::strcpy(topical_glossaries, "0");
  precvt_reset();
  // The print area is a global that is allocated once and then shared by later objects.
  if (!print_area && tf_alloc_print_area() != 0) error_ += "no print area\n";
}

int RealSentence::read(const std::string& text, int sentence) {
  std::string pre = precvt_text(text);
  FILE* in = stream_of(pre);
  if (!in) return 0;
  int n = 0;
  // Earlier sentences are read only to be passed over: with sentence = 3, the first two rounds end
  // at the continue and the third is looked up. If the text ends in round 2, n is 1 and no area is
  // built.
  for (int i = 0; i < sentence; ++i) {
    tmalloc_reset();
    ll_free_reset();
    llin_word* head = nullptr;
    if (!llin_next_sent(&head, in, RAW_TEXT_MODE)) break;
    ++n;
    if (i + 1 < sentence) continue;
    idrep_match(&head, dictionary_set);
    // Set only after idrep_match, which takes the address of head and so can change the first
    // word.
    llin_head = head;
    Rget(ll_lookup_list(head, dictionary_set, nullptr, 0));
    ling_sentence_start();
  }
  std::fclose(in);
  return n;
}

void RealSentence::run_span(const LingStep* first, size_t count) {
  // The span only refers to the caller's steps, so the standard ones must be back before the
  // caller's storage goes away; run passes a local vector.
  es_ling_steps = std::span<const LingStep>(first, count);
  es_ling(SNAPSHOT_BASE);
  es_ling_steps = es_ling_standard_steps();
}

namespace {
// The index of the first step of a pass letter, or the number of steps
// (after a test failure) when no pass has it.
size_t pass_step(char letter) {
  std::span<const LingStep> all = es_ling_standard_steps();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].letter == letter && letter != '$') return i;
  ADD_FAILURE() << "no pass has the letter " << letter;
  return all.size();
}
}  // namespace

void RealSentence::run_to(char letter) {
  size_t i = pass_step(letter);
  // The count includes the step found: index 4 runs five steps, 0 to 4, where run_before runs the
  // four before it.
  if (i < es_ling_standard_steps().size()) run_span(es_ling_standard_steps().data(), i + 1);
}

void RealSentence::run_before(char letter) {
  size_t i = pass_step(letter);
  if (i < es_ling_standard_steps().size()) run_span(es_ling_standard_steps().data(), i);
}

void RealSentence::run(std::initializer_list<std::string_view> names) {
  std::vector<LingStep> chosen;
  for (std::string_view name : names) {
    bool found = false;
    for (const LingStep& s : es_ling_standard_steps())
      if (name == s.name) {
        chosen.push_back(s);
        found = true;
        break;
      }
    // An unknown name fails the test, but the steps that were found still run.
    if (!found) ADD_FAILURE() << "no step is named " << name;
  }
  run_span(chosen.data(), chosen.size());
}

void RealSentence::run_all() {
  std::span<const LingStep> all = es_ling_standard_steps();
  run_span(all.data(), all.size());
}

std::string RealSentence::printed() {
  // The printer needs a stream, but the result is taken from target_text and the file is
  // discarded.
  FILE* out = std::tmpfile();
  if (!out) return {};
  rtr_printer printer;
  rtr_printer_init(&printer, out);
  int wrap = no_wrap;
  no_wrap = 1;  // the sentence as it is, without the printer's line ends
  rtr_print_output(&printer);
  no_wrap = wrap;
  std::fclose(out);
  return target_text ? target_text : "";
}

std::string RealSentence::translate(const std::string& text) {
  if (read(text) < 1) return {};
  run_all();
  return printed();
}

}  // namespace kt
