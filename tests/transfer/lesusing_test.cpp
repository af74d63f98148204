// LESUSING: USING as USAR, AL USAR or CON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// Checks how LESUSING renders USING by what stands before it and by the mood of its verb. The
// meaning becomes USAR in all the rendered cases; what differs is the main text, which is CON on
// USING itself, or AL on a preceding IN. The words before USING must be added to the builder
// first, since their order in the sentence is what the routine goes by.
std::string main_text(uint8_t w) { return A(w).B198 ? A(w).B198 : ""; }

TEST(Lesusing, TheWordsBeforeUsingChooseUsarOrCon) {
  struct Before {
    const char* text;
    uint8_t pos, bpq, b12;
  };
  struct Case {
    const char* what;
    std::vector<Before> before;  // the words before USING, in order
    bool imperative;
    const char* main;  // "" for USAR kept as the meaning's own text
  } cases[] = {
      {"after a verb", {{"HE", 0x70, 0, 0}, {"CUTS", 0x04, 0, B12_CVB}}, false, "CON"},
      {"after an adverb after a verb", {{"HE", 0x70, 0, 0}, {"CUTS", 0x04, 0, B12_CVB}, {"QUICKLY", 0x30, 0, 0}}, false, "CON"},
      {"after a noun", {{"THE", 0x3C, 0, 0}, {"MAN", 0x10, 0, B12_CN}}, false, ""},
      {"after a participle", {{"IT", 0x24, 0, 0}, {"MADE", 0x38, 0x38, 0}}, false, ""},
      {"after a conjunction", {{"HE", 0x70, 0, 0}, {"WHILE", 0x5C, 0, 0}}, false, ""},
      {"at the head, imperative", {}, true, "CON"},
      {"at the head, not imperative", {}, false, ""},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // The mark in B12 tells a clause verb or noun from other words; the adverb row expects CON as
    // well, so an adverb in between does not hide the verb.
    for (const Before& w : c.before) A(b.word(w.text, w.pos, w.bpq))[B12] = w.b12;
    uint8_t using_ = b.word("USING", 0x4C);
    uint8_t verb = b.word("LOOSEN", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(using_)[B12] = B12_CPART;
    A(using_)[SPRED] = verb;
    // At the head of the sentence no earlier word can decide, so the imperative mark on the verb
    // reached through SPRED does.
    if (c.imperative) A(verb)[B50] = B50_IMPRT;
    CW = using_;
    LESUSING();
    EXPECT_EQ(kt::lex_meaning(using_), "USAR") << c.what;
    EXPECT_EQ(kt::lex_code(using_), 0xC0000065u) << c.what;
    EXPECT_EQ(main_text(using_), c.main) << c.what;
  }
}

TEST(Lesusing, InUsingIsAlUsarAndAProgressiveIsLeftAlone) {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50), using_ = b.word("USING", 0x4C);
  b.word(".", 0xCC);
  b.finish();
  // The link matters as well as the position: IN takes AL, and USING gets 0x80 in B46.
  set_link(in, OBJ, using_);
  CW = using_;
  LESUSING();
  EXPECT_EQ(main_text(in), "AL");
  EXPECT_EQ(A(using_)[B46] & 0x80, 0x80);
  EXPECT_EQ(kt::lex_meaning(using_), "USAR");

  kt::AaBuilder p;
  p.word("IS", 0x40);
  uint8_t progressive = p.word("USING", 0x4C);
  p.word(".", 0xCC);
  p.finish();
  // A text other than USAR, so that a progressive wrongly rendered would show.
  p.meaning(progressive, 0xC0000002, "EMPLE");
  A(progressive)[B3] = B3_PROG;
  CW = progressive;
  LESUSING();
  EXPECT_EQ(kt::lex_meaning(progressive), "EMPLE");
  EXPECT_EQ(main_text(progressive), "");
}

}  // namespace
