// Real text through the pre-conversion, the sentence reader, the look-up
// and Rget against the sample dictionaries of data/dict/: the records of
// the analysis area, the homograph area, a semantic climb, a hyphenated word
// and the lexical routines; and a sentence from a dictionary written in the
// test, run through the passes up to a chosen step and to its printed
// Spanish.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict_builder.h"
#include "dictionary/sem_name.h"
#include "dictionary/sget.h"
#include "dlu.h"
#include "globals.h"
#include "interface/es_ling.h"
#include "real_sentence.h"
#include "rules/lexsetup.h"
#include "run/nfw.h"
#include "sem_codes.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// The dictionaries are loaded once for the suite, while each test reads its own sentence. The
// results are in the global records, EOS and HMEND, so a second build in one test replaces what
// the first one left there.
struct AreaSampleTest : ::testing::Test {
  static void SetUpTestSuite() {
    // The temporary store is shared by the whole test program, so it is set up only when it is not
    // ready yet.
    ASSERT_TRUE(tmalloc_ready() || tmalloc_init(1u << 20) == 0);
    ASSERT_EQ(dict_set_load_from(kt::sample_dict_dir().c_str()), 0);
  }
  static void TearDownTestSuite() { dict_set_release(); }

  kt::RealSentence sentence;  // over the sample dictionaries

  // Builds the analysis area of the given sentence of raw text; the number
  // of sentences the text held up to it.
  int build(const std::string& raw, int n = 1) { return sentence.read(raw, n); }

  // A record without a meaning or without its text gives "-", so a comparison fails with a
  // readable value instead of reading through a null pointer.
  static std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
  static std::string names(unsigned w) {
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    sem_names_print(A(w).B226, stream);
    // The stream must be closed before text is read: open_memstream guarantees the buffer and its
    // size only after a flush or a close. The buffer then belongs to the caller, hence the free
    // after the copy.
    std::fclose(stream);
    std::string out = text;
    std::free(text);
    return out;
  }
};

// Six words and the full stop make EOS 7. No word has a further reading, so HMEND stays at 150 and
// B55 is 0 throughout.
TEST_F(AreaSampleTest, TheManSeesTheBigHouse) {
  ASSERT_EQ(build("The man sees the big house."), 1);
  EXPECT_EQ(EOS, 7);
  EXPECT_EQ(HMEND, 150);
  // The values are gathered into vectors so that one failed comparison prints the whole sentence,
  // not a single word.
  std::vector<int> pos, expected_pos = {0x3C, 0x10, 0x04, 0x3C, 0x20, 0x10, 0xCC};
  std::vector<std::string> meanings, expected_meanings = {"EL", "HOMBRE", "V", "EL", "GRANDE", "CASA", "."};
  for (unsigned w = 1; w <= EOS; ++w) {
    pos.push_back(A(w)[POS]);
    meanings.push_back(meaning(w));
    EXPECT_EQ(A(w)[B0], w);
    EXPECT_EQ(A(w)[B59], w);
    EXPECT_EQ(A(w)[B192], w);  // the output is in input order until RMVE runs
    EXPECT_EQ(A(w)[B193], w);
    EXPECT_EQ(A(w)[B55], 0) << w;
  }
  EXPECT_EQ(pos, expected_pos);
  EXPECT_EQ(meanings, expected_meanings);
  EXPECT_EQ(A(1)[B105], 2);
  EXPECT_STREQ(A(1).B251, "THE");
  EXPECT_STREQ(A(2).B251, "MAN");
  EXPECT_STREQ(A(2).B246, "MAN");  // the dictionary key
  EXPECT_EQ(A(1)[B101], '0');
  EXPECT_EQ(A(7)[B51], B51_SSU);
  // The record after the full stop must have an empty text.
  EXPECT_STREQ(A(8).B251, "");
  // MAN's code pairs and its category with the ancestors it climbs to.
  EXPECT_EQ(A(2)[B11], 0x91);
  // The names are compared as one string, so their order counts as well as their presence.
  EXPECT_EQ(names(2), "ANIMAL,THING,HUMANS,PHENOM,INDIV,ANIM");
  EXPECT_EQ(A(3)[B7], 0x80);  // SEES takes an object
  // The routine number is returned and also stored in LXNUM; a word without a routine gives -1.
  EXPECT_EQ(Lexsetup(1), 84);
  EXPECT_EQ(A(1)[LXNUM], 84);
  EXPECT_EQ(Lexsetup(2), -1);
}

// DRINK has three readings: the first stays in record 2, the others go to 151 and 152, which moves
// HMEND from 150 to 152. B55 chains them 2, 151, 152, and 0 ends the chain.
TEST_F(AreaSampleTest, AWordWithTwoFurtherReadingsFillsTheHomographArea) {
  ASSERT_EQ(build("They drink water."), 1);
  EXPECT_EQ(EOS, 4);
  EXPECT_EQ(HMEND, 152);
  EXPECT_EQ(A(2)[B55], 151);
  EXPECT_EQ(A(151)[B55], 152);
  EXPECT_EQ(A(152)[B55], 0);
  EXPECT_EQ(A(1)[B55], 0);
  for (unsigned w : {2u, 151u, 152u}) {
    EXPECT_EQ(A(w)[B91] & B91_HAS_READINGS, B91_HAS_READINGS) << w;
    // Each reading points back through B59 to word 2 of the sentence, whereas B0 holds the
    // record's own number, 151 for the second one.
    EXPECT_EQ(A(w)[B59], 2) << w;
    EXPECT_EQ(A(w)[HMNUM], 3) << w;
    EXPECT_STREQ(A(w).B251, "DRINK");
  }
  EXPECT_EQ(A(2)[POS], 0x04);
  EXPECT_EQ(A(151)[POS], 0x10);
  EXPECT_EQ(A(152)[POS], 0x48);
  EXPECT_EQ(meaning(151), "BEBIDA");
  EXPECT_EQ(A(151)[B0], 151);
}

// RAY is the known part and supplies the meaning RAYO. The rest becomes fixed texts around it: X-
// of 2 characters before and -LIKE of 5 after, which with the 3 of RAY make the 10 in B250. The
// whole word takes one record, so EOS is 4.
TEST_F(AreaSampleTest, AHyphenatedWordIsRebuiltFromItsKnownPart) {
  ASSERT_EQ(build("The x-ray-like house."), 1);
  EXPECT_EQ(EOS, 4);
  const AA& r = A(2);
  EXPECT_STREQ(r.B251, "X-RAY-LIKE");
  EXPECT_EQ(r.B250, 10);
  EXPECT_EQ(r[POS], 0x10);
  EXPECT_EQ(meaning(2), "RAYO");
  EXPECT_STREQ(r.B218, "X-");
  EXPECT_EQ(r[B120], 2);
  EXPECT_STREQ(r.B222, "-LIKE");
  EXPECT_EQ(r[B124], 5);
  EXPECT_EQ(r[B53] & (B53_MB_JOINED | B53_MA_JOINED), B53_MB_JOINED | B53_MA_JOINED);
  EXPECT_EQ(r[B91], B91_HYPHENATED);
  EXPECT_EQ(r[B84], 16);
  EXPECT_EQ(r.B210, 0u);
  EXPECT_EQ(r.B214, nullptr);
  EXPECT_EQ(r[B59], 2);
  EXPECT_EQ(meaning(3), "CASA");  // the sentence goes on after the word
  EXPECT_EQ(A(3)[B59], 3);
}

TEST_F(AreaSampleTest, TheRebuiltHyphenatedWordIsListedAsNotFound) {
  ASSERT_EQ(build("The x-ray-like house."), 1);
  std::string path = kt::make_temp_dir("area-nfw") + "/list.nfw";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  put_nfw(f);
  // Closed before the file is read back, since the line may still be in the stream's buffer.
  std::fclose(f);
  // The source word comes first, then after the separator the before-text, the meaning and the
  // after-text, all in small letters.
  EXPECT_EQ(kt::read_file(path), "x-ray-like /-/ x- rayo -like\n");
}

// With no part known there is nothing to build on: the word keeps its full text and the not-found
// mark, and gets neither a before-text nor the hyphenated mark.
TEST_F(AreaSampleTest, AHyphenatedWordWithoutKnownPartsStaysNotFound) {
  ASSERT_EQ(build("The zip-zap house."), 1);
  EXPECT_EQ(A(2)[B101], B101_NOT_FOUND);
  EXPECT_STREQ(A(2).B251, "ZIP-ZAP");
  EXPECT_STREQ(A(2).B218, "");
  EXPECT_NE(A(2)[B91], B91_HYPHENATED);
}

// Words 1, 3 and 5 are THE, ALLOWS and CHILDREN. THE gives 84 here as in the other sentence, and
// CHILDREN has no routine.
TEST_F(AreaSampleTest, LexicalRoutinesOfTheSentenceWords) {
  ASSERT_EQ(build("The man allows the children."), 1);
  EXPECT_EQ(Lexsetup(1), 84);
  EXPECT_EQ(Lexsetup(3), 7);
  EXPECT_EQ(A(3)[LXNUM], 7);
  EXPECT_EQ(Lexsetup(5), -1);
}

TEST_F(AreaSampleTest, EveryWordOfTheSampleTextIsInTheDictionaryWithItsCodes) {
  std::string raw = kt::read_file(kt::source_dir() + "/data/sample.txt");
  ASSERT_FALSE(raw.empty());
  int sentences = 0;
  // build returns how many sentences the text held up to the one asked for, so the loop ends at
  // the first s for which the count differs from s.
  for (int s = 1; build(raw, s) == s; ++s) {
    ++sentences;
    ASSERT_GT(EOS, 1);
    for (unsigned w = 1; w <= EOS; ++w) {
      std::string text = A(w).B251;
      EXPECT_NE(A(w)[B101], B101_NOT_FOUND) << text;
      EXPECT_NE(A(w)[POS], 0) << text;
      EXPECT_NE(A(w).B226, nullptr) << text << " has no semantic codes";
      EXPECT_NE(meaning(w), "-") << text;
    }
  }
  // Without this count the test would also pass if the loop stopped early or never ran.
  EXPECT_EQ(sentences, 11);
}

}  // namespace

// A sentence from a dictionary written in the test, run through the passes.
constexpr char INLINE_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "BIG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="GRANDE"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  D sel=0x01 codes=CONENC
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  D sel=0x01 codes=HUMANS
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="V"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

// The steps run up to and including ehomor, and the records are then checked directly: the parts
// of speech, texts and categories must still be those given in INLINE_STEMS.
TEST(InlineSentenceTest, RunsThePassesUpToTheHomographStepAndLeavesTheRecords) {
  kt::RealSentence s("inline-sentence", {.stem = INLINE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("The man sees the big house."), 1);
  // Created after the sentence is read, so that the compared text holds only the messages of the
  // steps run below.
  kt::HostMessages messages;
  debug_options = 0x04;  // each step's name as it starts
  s.run_to('h');
  // debug_options is global; left set, it would make later tests print step names too.
  debug_options = 0;
  EXPECT_EQ(messages.text(),
            "Now attempting elinit\nNow attempting LS lookup C\nNow attempting LS Lookup B\n"
            "Now attempting ehomor\n");
  ASSERT_EQ(EOS, 7);
  const std::vector<int> expected_pos = {0x3C, 0x10, 0x04, 0x3C, 0x20, 0x10, 0xCC};
  for (unsigned w = 1; w <= EOS; ++w) EXPECT_EQ(A(w)[POS], expected_pos[w - 1]) << w;
  EXPECT_STREQ(A(2).B251, "MAN");
  EXPECT_STREQ(A(6).B194->text, "CASA");
  EXPECT_EQ(Tst_cat(2, cat::HUMANS), 1);   // its category from the 'D' line
  EXPECT_EQ(Tst_cat(6, cat::CONENC), 1);
  EXPECT_EQ(A(1)[B105], 2);                // "The" is capitalised
  EXPECT_EQ(A(7)[B51], B51_SSU);
}

// The chosen steps run in the order listed. run_before then starts again from elinit and does not
// go on from where the list ended, and ehomor is the last step before pass 0.
TEST(InlineSentenceTest, RunsAChosenListOfStepsAndStopsBeforeAPass) {
  kt::RealSentence s("inline-steps", {.stem = INLINE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("The man sees the big house."), 1);
  kt::HostMessages messages;
  debug_options = 0x04;
  s.run({"epass4", "LS lookup 4"});
  s.run_before('0');
  debug_options = 0;
  EXPECT_EQ(messages.text(),
            "Now attempting epass4\nNow attempting LS lookup 4\n"
            "Now attempting elinit\nNow attempting LS lookup C\nNow attempting LS Lookup B\n"
            "Now attempting ehomor\n");
  // Running a chosen list must leave the global step list as long as the standard one, or later
  // tests would run other passes.
  EXPECT_EQ(es_ling_steps.size(), es_ling_standard_steps().size());  // put back
}

// The dictionary holds only EL and V, so the passes themselves must produce the rest: LA to agree
// with CASA, the verb form VE, and GRANDE moved behind its noun.
TEST(InlineSentenceTest, TranslatesASentenceToItsPrintedSpanish) {
  kt::RealSentence s("inline-print", {.stem = INLINE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("The man sees the big house."), "El hombre ve la casa grande.");
}

// 0x400 is 1024, more than a byte can hold. The failure must come back through ok and error, so a
// test has to check ok before it reads a sentence.
TEST(InlineSentenceTest, ABadDictionarySourceIsReported) {
  kt::RealSentence s("inline-bad", {.stem = "entry \"X\"\n  B pos=0x400\n"});
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.error().find("st:"), std::string::npos) << s.error();
}
