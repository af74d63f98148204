// A real sentence for the tests of the passes: English text goes through the
// pre-conversion, the sentence reader, the idioms, the look-up and Rget as
// the sentence loop does them, against dictionaries written inline in the
// test (the tool's source form) or the set already loaded; then the steps of
// es_ling run up to a chosen step, and the test reads the records.
//
//   kt::RealSentence s("pass1", {.stem = "entry \"MAN\"\n  B pos=0x10\n ..."});
//   ASSERT_TRUE(s.ok()) << s.error();
//   ASSERT_EQ(s.read("The man sees the big house."), 1);
//   s.run_to('h');                       // elinit, the first LS look-ups, ehomor
//   EXPECT_EQ(A(2)[POS], 0x10);
//
//   std::string spanish = s.translate("The man sees the big house.");
//
// The steps run through es_ling itself (its snapshot hooks, its lexicon-run
// rule), with es_ling_steps pointed at the chosen ones and put back after.
// Each sentence starts as in a run (ling_sentence_start once its area is
// built); word zero keeps what the previous sentence left in it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "aa_builder.h"
#include "lookup_set.h"

struct LingStep;

namespace kt {

class RealSentence {
 public:
  // Dictionaries compiled from the sources by the tool (a LookupSet; its
  // directory is named after tag) and made the engine's dictionary set.
  RealSentence(const std::string& tag, const LookupSources& sources);
  // The dictionary set already loaded (dictionary_set), e.g. the sample one.
  RealSentence();
  ~RealSentence();
  RealSentence(const RealSentence&) = delete;
  RealSentence& operator=(const RealSentence&) = delete;

  // False (with the reason in error()) when a dictionary did not build or
  // load, or no dictionary set is loaded.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Reads text up to its sentence-th sentence and builds the analysis area
  // of that one; the number of sentences read (less than sentence when the
  // text ended before).
  int read(const std::string& text, int sentence = 1);

  // Runs the es_ling steps from the first up to and including the first step
  // of the letter (a pass letter: 'i', 'h', '0' ... 'r'); '$' is no pass.
  void run_to(char letter);
  // The same, stopping before that step.
  void run_before(char letter);
  // Runs the steps of these names ("elinit", "LS lookup C" ...) in the order
  // given.
  void run(std::initializer_list<std::string_view> names);
  // Runs every step.
  void run_all();
  // The sentence as the printer makes it (case, codes and post-edits done,
  // in the engine's notation), after whatever steps have run.
  std::string printed();
  // read, run_all and printed for the first sentence of text.
  std::string translate(const std::string& text);

 private:
  void prepare();
  void run_span(const LingStep* first, size_t count);
  std::unique_ptr<LookupSet> set_;
  std::unique_ptr<AaBuilder> area_;
  std::string error_;
};

}  // namespace kt
