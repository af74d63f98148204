// LEXTHERT: THE ... THE comparative correlatives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "step_path.h"

namespace {

// [prefix ...] THE MORE YOU READ , THE MORE YOU LEARN .
// Returns the index of the first THE.
uint8_t more_more(kt::AaBuilder& b, const std::vector<std::pair<const char*, uint8_t>>& prefix = {}) {
  // The prefix words shift the whole pair. Without a prefix the first clause is 1 to 5 (THE MORE
  // YOU READ ,) and the second 6 to 10; a prefix of three words makes the first THE 4 and the
  // second 9, which is why tests use first + 5.
  for (auto [t, pos] : prefix) b.word(t, pos);
  uint8_t first = 0;
  for (const char* verb : {"READ", "LEARN"}) {
    uint8_t the = b.word("THE", 0x3C, '=');
    // Word indices start at 1, so 0 can stand for "no THE seen yet" and the second pass leaves the
    // first index alone.
    if (!first) first = the;
    b.word("MORE", 0x28, '2');
    b.word("YOU", 0x70);
    uint8_t v = b.word(verb, 0x04, 0x04);
    A(v)[B12] = B12_CVB;
    // Only READ takes the comma, which closes the first clause and separates it from the second
    // THE.
    if (verb[0] == 'R') b.word(",", 0x60);
  }
  b.word(".", 0xCC);
  b.finish();
  // Gives every word one main clause number, so a test can tell words LEXTHERT renumbered from
  // words it left. It follows finish() because the loop runs up to EOS.
  for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 241;
  return first;
}

// Runs LEXTHERT on one THE and returns the labels of the steps it passed through, joined by
// blanks. The routine takes its word from CW, so CW must be set before the call.
std::string run_the(uint8_t the) {
  kt::StepPath::start("LEXTHERT", lexthert_label);
  CW = the;
  LEXTHERT();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

TEST(Lexthert, TheMoreYouReadTheMoreYouLearn) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  more_more(b);
  // A value that neither clause uses, so that the 241 checked at the end must have been stored by
  // LEXTHERT.
  THECL = 99;
  EXPECT_EQ(run_the(1), "S1 S2 S3 S4 S5 S5B S7 DONE");
  EXPECT_EQ(A(1)[LXMNG], 1);
  EXPECT_EQ(A(1)[LMOD], 2);
  EXPECT_EQ(A(2)[MODL], 1);
  // Word 2 is MORE and word 4 is READ. The link is checked from both ends, OBJ on the verb and B28
  // on the object, and MORE's part of speech moves from 0x28 to 0x24.
  EXPECT_EQ(A(4)[OBJ], 2);  // MORE becomes READ's object
  EXPECT_EQ(A(2)[B28], 4);
  EXPECT_EQ(A(2)[POS], 0x24);
  EXPECT_EQ(A(3)[B34], B34_CLSBJ);
  // The comma, word 5, belongs to the first clause, so it gets the same clause number, predicate
  // (READ, 4) and subject (YOU, 3) as the words before it.
  for (unsigned w = 1; w <= 5; ++w) {
    EXPECT_EQ(A(w)[B140], 16) << w;
    EXPECT_EQ(A(w)[SPRED], 4) << w;
    EXPECT_EQ(A(w)[PSUBJ], 3) << w;
  }
  // The end mark sits on the comma, and the second THE right behind it still has the builder's
  // 241: the first run must not reach into the second clause.
  EXPECT_EQ(A(5)[B51], 0xFF);
  EXPECT_EQ(A(6)[B140], 241);
  for (const char* line :
       {"Word: 03 LEXTHERT SETS ON B34 X01 IF NOT ON ALREADY\n", "Word: 04 LEXTHERT SETS 1828\n",
        "Word: 02 LEXTHERT CHANGES POS TO 24\n", "Word: 01 LEXTHERT SETS 1626 IF NOT ALREADY SET\n",
        "Word: 01 LEXTHERT SETS B140 OF THIS CLAUSE\n"})
    EXPECT_TRUE(trace.has(line)) << line;

  // The second run works on what the first one left behind, so the order of the two calls matters.
  // This THE gets meaning 2 where the first got 1.
  run_the(6);
  EXPECT_EQ(A(6)[LXMNG], 2);
  for (unsigned w = 6; w <= EOS; ++w) EXPECT_EQ(A(w)[B140], 241) << w;
  EXPECT_EQ(A(9)[OBJ], 7);
  EXPECT_EQ(A(5)[B51], 0xFF);
  EXPECT_EQ(THECL, 241);
}

TEST(Lexthert, SecondClauseIsNumberedAboveTheMainClauseBeforeThePair) {
  kt::AaBuilder b;
  // HE SAID : takes words 1 to 3, so the pair starts at 4, the second THE is 9 and the final
  // period is 13.
  uint8_t first = more_more(b, {{"HE", 0x70}, {"SAID", 0x04}, {":", 0xC4}});
  // Overwrites the builder's 241 on the prefix only. The second clause must then become 242 + 1 =
  // 243, while the first clause still gets 16.
  for (unsigned w = 1; w <= 3; ++w) A(w)[B140] = 242;
  A(3)[B51] = 0xFF;
  run_the(first);
  run_the(first + 5);
  EXPECT_EQ(A(first + 5)[B140], 243);
  EXPECT_EQ(A(EOS)[B140], 243);
  EXPECT_EQ(A(first)[B140], 16);
}

TEST(Lexthert, ClauseNumberAboveTheLastMainClauseNumberStaysAtItsTop) {
  kt::AaBuilder b;
  uint8_t first = more_more(b, {{"HE", 0x70}, {"SAID", 0x04}, {":", 0xC4}});
  // One more than 0xFF would wrap to 0 in a byte, so the second clause is expected to stay at
  // 0xFF.
  for (unsigned w = 1; w <= 3; ++w) A(w)[B140] = 0xFF;
  A(3)[B51] = 0xFF;
  run_the(first);
  run_the(first + 5);
  EXPECT_EQ(A(EOS)[B140], 0xFF);
}

TEST(Lexthert, SubordinatingConjunctionBeforeTheFirstTheOpensAnEmbeddedPart) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  // AS is word 1, so the first THE is 2, the comma 6 and the second THE 7.
  uint8_t first = more_more(b, {{"AS", 0x5C}});
  // The value that must turn up as the clause number of AS in B140.
  A(1)[POTCLO] = 5;
  run_the(first);
  EXPECT_EQ(A(1)[B51], 0xFF);
  EXPECT_EQ(A(1)[B140], 5);
  EXPECT_EQ(A(first)[B51], 0xF0);
  EXPECT_EQ(A(1)[B99], 6);   // the comma
  EXPECT_EQ(A(1)[B141], 7);  // the second THE
  // The links run both ways: AS points to the comma and to the second THE, and the second THE
  // points back to the first THE and to AS.
  EXPECT_EQ(A(7)[B100], first);
  EXPECT_EQ(A(7)[B142], 1);
  EXPECT_TRUE(trace.has("Word: 01 LEXTHERT SETS B51,B140,141/142 99/100\n"));
}

TEST(Lexthert, TheAfterAPrepositionIsLeftAlone) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t first = more_more(b, {{"OF", 0x50}});
  // The path ends after S1, before any field is written, hence the zero fields and the empty trace
  // below.
  EXPECT_EQ(run_the(first), "S1 DONE");
  EXPECT_EQ(A(first)[LXMNG], 0);
  EXPECT_EQ(A(first)[LMOD], 0);
  EXPECT_FALSE(trace.has("LEXTHERT"));
}

TEST(Lexthert, FoldedMoreBeforeAComparativeAdjective) {
  // THE MORE (folded) EXPENSIVE IT IS , THE ...: EXPENSIVE is the
  // comparative and becomes the complement of IS.
  kt::AaBuilder b;
  b.word("THE", 0x3C, '=');
  uint8_t more = b.word("MORE", 0x30, '2');
  uint8_t exp = b.word("EXPENSIVE", 0x20);
  uint8_t it = b.word("IT", 0x70);
  uint8_t is = b.word("IS", 0x40);
  b.word(",", 0x60);
  b.word("THE", 0x3C, '=');
  b.word(".", 0xCC);
  b.finish();
  // The fold mark makes the routine pass over MORE and take the next word as the comparative.
  A(more)[B50] = B50_FOLDED;
  A(exp)[B4] = 0x08;
  A(is)[B12] = B12_CVB;
  // IS is a linking verb here, so EXPENSIVE is tied to it by PRDNADJ and LINKGVR instead of
  // becoming an object as MORE does with READ. The adjective is also tied to the subject IT
  // through SEMHDN and SEMMOD.
  A(is)[B7] = B7_LINK;
  run_the(1);
  EXPECT_EQ(A(is)[PRDNADJ], exp);
  EXPECT_EQ(A(exp)[LINKGVR], is);
  EXPECT_EQ(A(exp)[SEMHDN], it);
  EXPECT_EQ(A(it)[SEMMOD], exp);
  EXPECT_EQ(A(1)[LXMNG], 1);
}

TEST(Lexthert, AdverbOfTheVerbLendsTheAdverbReading) {
  // THE SOONER WE GO , ...: GO has no object but governs (B6 0x01), so
  // SOONER becomes GO's adverb and takes the meaning fields of its adverb
  // reading.
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("THE", 0x3C, '=');
  uint8_t sooner = b.word("SOONER", 0x20);
  uint8_t we = b.word("WE", 0x70);
  uint8_t go = b.word("GO", 0x04, 0x04);
  b.word(",", 0x60);
  b.word(".", 0xCC);
  b.finish();
  // A second reading of SOONER as an adverb. The routine has to find it among the word's readings
  // and copy its meaning fields into the main entry.
  uint8_t adv = b.reading(sooner, 0x30);
  b.meaning(adv, 0xC0000000, "ANTES");
  A(adv)[B148] = 0x80;
  A(sooner)[B4] = 0x08;
  // A noun function that no longer fits once SOONER is an adverb; it is expected to be cleared to
  // 0.
  A(sooner)[B12] = B12_CN;
  A(go)[B12] = B12_CVB;
  A(go)[B6] = 0x01;  // so the comparative is no object: it becomes GO's adverb
  run_the(1);
  EXPECT_EQ(A(sooner)[ADVVERB], go);
  EXPECT_EQ(A(go)[VERBADV], sooner);
  EXPECT_EQ(A(sooner)[POS], 0x30);
  EXPECT_EQ(A(sooner)[B12], 0);
  EXPECT_EQ(A(sooner).B194, A(adv).B194);
  EXPECT_EQ(A(sooner)[B148], 0x80);
  EXPECT_EQ(A(we)[B34], B34_CLSBJ);
  EXPECT_TRUE(trace.has("Word: 02 LEXTHERT SETS 2333\n"));
  EXPECT_TRUE(trace.has("Word: 02 LEXTHERT CHANGES POS TO 30\n"));
}

TEST(Lexthert, ClauseLeftOpenRunsToTheEndOfTheSentence) {
  // THE MORE YOU READ  (no end punctuation): the marks stop at EOS and the
  // clause is numbered as a second clause, not with the last run's number.
  kt::AaBuilder b;
  b.word("THE", 0x3C, '=');
  b.word("MORE", 0x28, '2');
  b.word("YOU", 0x70);
  uint8_t read = b.word("READ", 0x04, 0x04);
  b.finish();
  A(read)[B12] = B12_CVB;
  // A sentinel in the entry just past the sentence. If the marking loop ran on looking for
  // punctuation, this 77 would be overwritten.
  A(EOS + 1)[B140] = 77;
  // Looks like the number left by an earlier first clause. The open clause must get 241 and not
  // pick up this 16.
  THECL = 16;
  run_the(1);
  EXPECT_EQ(EOS, 4);
  // B140 was never filled in this sentence, so word 1 still reads 0: the numbering here covers
  // words 2 to 4 only.
  for (unsigned w = 2; w <= EOS; ++w) EXPECT_EQ(A(w)[B140], 241) << w;
  EXPECT_EQ(A(1)[B140], 0);
  EXPECT_EQ(A(EOS + 1)[B140], 77);
  EXPECT_EQ(A(EOS)[B51], 0xFF);
}

TEST(Lexthert, NoVerbBeforeAnotherWord) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("THE", 0x3C, '=');
  b.word("MORE", 0x28, '2');
  b.word("YOU", 0x70);
  b.word("OF", 0x50);
  b.word(".", 0xCC);
  b.finish();
  // The search for a verb meets OF first and gives up after S4. Nothing may have been written by
  // then, so meaning, subject mark and trace all stay empty.
  EXPECT_EQ(run_the(1), "S1 S2 S3 S4 DONE");
  EXPECT_EQ(A(1)[LXMNG], 0);
  EXPECT_EQ(A(3)[B34], 0);
  EXPECT_FALSE(trace.has("LEXTHERT"));
}

}  // namespace
