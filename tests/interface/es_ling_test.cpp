// The pass sequence: its 21 steps with their letters and names in order,
// each run between the snapshot hooks (which make its name the stage name),
// the verbose messages around it, synthesis with TC cleared, and the
// lexicon run's one-word term that skips homograph resolution.
#include "interface/es_ling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dict_builder.h"
#include "globals.h"
#include "interface/attach.h"
#include "run/lexicon.h"
#include "run/snapshot.h"
#include "spanish/tf.h"
#include "english/epass0.h"
#include "english/epass1.h"
#include "english/epass3.h"
#include "english/lexpass4.h"
#include "spanish/verbsyn.h"
#include "translation.h"

namespace {

class EsLingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    ASSERT_EQ(tf_alloc_print_area(), 0);
  }
  void TearDown() override {
    es_ling_steps = es_ling_standard_steps();
    tf_release_print_area();
    kelmora_attach();
  }
};

TEST_F(EsLingTest, StandardStepsInTheirOrder) {
  const std::vector<std::pair<char, std::string>> expected = {
      {'i', "elinit"},      {'$', "LS lookup C"}, {'$', "LS Lookup B"}, {'h', "ehomor"},
      {'0', "epass0"},      {'$', "LS lookup A"}, {'1', "epass1"},      {'$', "LS lookup 9"},
      {'2', "epass2"},      {'$', "LS lookup 8"}, {'$', "LS lookup 7"}, {'$', "LS lookup 6"},
      {'3', "epass3"},      {'$', "LS lookup 5"}, {'4', "epass4"},      {'$', "LS lookup 4"},
      {'p', "esprep"},      {'x', "eslexctl"},    {'$', "LS lookup 3"}, {'s', "essyn"},
      {'r', "esrearr"},
  };
  std::vector<std::pair<char, std::string>> steps;
  for (const LingStep& s : es_ling_standard_steps()) steps.emplace_back(s.letter, s.name);
  EXPECT_EQ(steps, expected);
}

TEST_F(EsLingTest, EveryStepRunsBetweenTheHooksUnderItsName) {
  kt::HostMessages messages;
  kt::AaBuilder b;
  b.word("DOGS", 0x10);
  b.meaning(1, 0x42000000, "PERROS");
  b.word(".", 0xCC);
  b.finish();
  TC = 1;  // synthesis must not see it
  debug_options = 0x04;
  verbose_trace = 1;
  EXPECT_EQ(es_ling("base"), 1);
  std::string expected = "Attempting linguistics on 2 words\n";
  for (const LingStep& s : es_ling_standard_steps()) expected += std::string("Now attempting ") + s.name + "\n";
  expected += "Finished with Linguistics\n";
  EXPECT_EQ(messages.text(), expected);
  EXPECT_STREQ(stage_name, "esrearr");
  EXPECT_EQ(snapshot_ext[0], 'a');  // after the last pass, esrearr's letter
  EXPECT_EQ(snapshot_ext[2], 'r');
  EXPECT_STREQ(A(1).B198, "PERROS");  // the synthesis ran with every class handler
  // The rearrangement's last topic routine leaves in TC the value it saved
  // from word zero's B46 (0x82 when it was empty).
  EXPECT_EQ(TC, 0x82);
}

TEST_F(EsLingTest, LexiconTermSkipsHomographResolution) {
  // Any other sentence of a lexicon run has the handler forget its term.
  struct Case {
    bool lexicon;
    const char* words;
    bool homographs;
    uint8_t next_reading;  // of the handler, 7 before
  } cases[] = {
      {false, "WORD", true, 7},
      {true, "WORD", false, 0},       // a single record
      {true, "WORD $$LN", false, 0},  // the term and its line end
      {true, "TWO WORDS", true, 0},
  };
  for (const Case& c : cases) {
    kt::HostMessages messages;
    kt::AaBuilder b;
    b.words(c.words);
    if (std::string(c.words).find("$$LN") != std::string::npos) A(EOS)[B1] = 0xCC;
    b.finish();
    lexicon_run = c.lexicon;
    debug_options = 0x04;
    lex_next_reading = 7;
    es_ling("base");
    EXPECT_EQ(lex_next_reading, c.next_reading) << c.words << " " << c.lexicon;
    EXPECT_EQ(messages.contains("Now attempting ehomor\n"), c.homographs) << c.words << " " << c.lexicon;
    EXPECT_TRUE(messages.contains("Now attempting epass0\n")) << c.words;
  }
}

std::vector<std::pair<size_t, bool>> hook_calls;

TEST_F(EsLingTest, TheStepHookBracketsTheWorkOfEveryStepRun) {
  kt::AaBuilder b;
  b.words("WORD .");
  b.finish();
  hook_calls.clear();
  ling_step_hook = [](size_t position, bool done) { hook_calls.emplace_back(position, done); };
  es_ling("base");
  lexicon_run = 1;  // a one-word term: the homograph step is not run
  b.finish();
  EOS = 1;
  es_ling("base");
  lexicon_run = 0;
  ling_step_hook = nullptr;
  size_t n = es_ling_standard_steps().size();
  std::vector<std::pair<size_t, bool>> expected;
  for (size_t i = 0; i < n; ++i) expected.insert(expected.end(), {{i, false}, {i, true}});
  for (size_t i = 0; i < n; ++i)
    if (es_ling_standard_steps()[i].letter != 'h') expected.insert(expected.end(), {{i, false}, {i, true}});
  EXPECT_EQ(hook_calls, expected);
}

// ---- the start of a sentence ---------------------------------------------------

TEST_F(EsLingTest, ASentenceStartsFromFreshSwitchesAndKeepsItsBoundsAndTheRunState) {
  kt::AaBuilder b;
  b.word("SHE", 0x70);
  b.word("SLEEPS", 0x04);
  b.word(".", 0xCC);
  b.finish();
  HMEND = 152;
  word_zero()[B44] = 0x41;  // the topic the last sentence left
  pass0::ML = 7;            // run-long: the main clause number
  THECL = 3;
  pass3::S0 = 2;
  pass0::LISTSW = pass0::LISTWORD = 1;
  pass1::CLCOMSW = 1;
  CW = WA = 2;
  ling_sentence_start();
  EXPECT_EQ(FW, 1);
  EXPECT_EQ(EOS, 3);
  EXPECT_EQ(EOSSAVE, 3);
  EXPECT_EQ(HMEND, 152);
  EXPECT_EQ(word_zero()[B44], 0x41);
  EXPECT_EQ(pass0::ML, 7);
  EXPECT_EQ(THECL, 3);
  EXPECT_EQ(pass3::S0, 0);
  EXPECT_EQ(pass0::LISTSW, 0);
  EXPECT_EQ(pass0::LISTWORD, 0);
  EXPECT_EQ(pass1::CLCOMSW, 0);
  EXPECT_EQ(CW, 0);
  EXPECT_EQ(WA, 0);
}

const char* const START_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry ","
  B pos=0x60 class=0x60
  F sel=0x01 gloss=0 num=1 text=","
entry "AND"
  B pos=0x64 class=0x64
  F sel=0x01 gloss=0 num=1 text="Y"
entry "CITY"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="CIUDAD"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "IN"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 code=0x00000001 text="EN"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ELLA"
entry "SHEEP"
  B pos=0x10 class=0x10 gn=0x23
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="OVEJA"
entry "SLEEPS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "TO"
  B pos=0x50 class=0x50
  F sel=0x01 gloss=0 num=1 text="A"
entry "WALKED"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CAMIN"
)";

// A sentence prints the same Spanish alone, after other sentences, and
// after switches that an earlier sentence left set.
TEST(EsLingSentenceStart, ASentencePrintsTheSameAloneAndAfterOthers) {
  kt::DictBuilder dict("sentence-start");
  ASSERT_TRUE(dict.build("es_st", START_STEMS, "--compress") && dict.build("es_ls", "") &&
              dict.build("es_idr", ""))
      << dict.output();
  const std::string last = "She sleeps in the house, and the sheep walked.\n";
  kt::Translation alone = kt::translate(last, {.dictionaries = dict.dir()});
  EXPECT_EQ(alone.output, "Ella duerme en la casa, y las ovejas caminaron.\n");
  kt::Translation after = kt::translate("She sleeps.\n" + last, {.dictionaries = dict.dir()});
  EXPECT_EQ(after.output, "Ella duerme.  " + alone.output);
  // Switches of the verb synthesis and of the analysis as a sentence may
  // leave them.
  kt::Translation stale = kt::translate(last, {.dictionaries = dict.dir(), .setup = [] {
                                                 AUX1SW = NOFORMSW = NEXTVBSW = 1;
                                                 pass3::S0 = 5;
                                                 pass0::LISTSW = 1;
                                                 pass0::LISTWORD = 3;
                                                 RPROSW = 1;
                                                 RPROWP = 4;
                                               }});
  EXPECT_EQ(stale.output, alone.output);
}

}  // namespace
