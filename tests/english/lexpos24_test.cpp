// LEXPOS24: antecedents of POS 0x24 pronoun words.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "lex_sentence.h"

namespace {

using W = kt::LexWord;
using kt::lex_sentence;

uint8_t run24(unsigned w) {
  // B32 is not cleared first, and an antecedent already set is kept, so a test that calls this
  // twice on one word must clear B32 itself to get a new answer.
  CW = static_cast<uint8_t>(w);
  LEXPOS24();
  return A(w)[B32];
}

TEST(Lexpos24, AllOfTheBoys) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  lex_sentence(b, {{"ALL", 0x24, ')'}, {"OF", 0x50}, {"THE", 0x3C}, {"BOYS", 0x10}, {"LEFT", 0x04}});
  A(1)[PCOMP] = 2;
  set_link(2, OBJ, 4);
  // BOYS is reached by way of PCOMP and the object of OF. Of its two B11 bits only B11_HU may
  // arrive in ALL; B11_CT stays behind.
  A(4)[B11] = B11_HU | B11_CT;
  A(4)[B39] = 0x80;
  A(1)[B4] = 0x03;
  EXPECT_EQ(run24(1), 4);
  EXPECT_EQ(A(1)[B11], B11_HU);
  EXPECT_EQ(A(1)[B39], 0x80);  // its number was open
  EXPECT_TRUE(trace.has("Word: 01 entering lexpos24\n"));
}

TEST(Lexpos24, TheBooksIfAny) {
  kt::AaBuilder b;
  lex_sentence(b, {{"THE", 0x3C}, {"BOOKS", 0x10}, {",", 0x60}, {"IF", 0x5C}, {"ANY", 0x24},
               {",", 0x60}, {"ARE", 0x40}});
  EXPECT_EQ(run24(5), 2);
  A(5)[B32] = 0;
  A(3)[POS] = 0x64;  // no comma between: nothing
  EXPECT_EQ(run24(5), 0);
}

TEST(Lexpos24, ThoseWhoGainsHumanWithoutAnAntecedent) {
  kt::AaBuilder b;
  lex_sentence(b, {{"THOSE", 0x24}, {"WHO", 0x7C, '|'}, {"WAIT", 0x04}});
  // ANTEC here gives the relative WHO. It does not count as an antecedent for B32, which stays 0,
  // but B11_HU is still set.
  A(1)[ANTEC] = 2;
  EXPECT_EQ(run24(1), 0);
  EXPECT_EQ(A(1)[B11], B11_HU);
}

TEST(Lexpos24, LeftAlone) {
  for (const char* text : {"WHO", "WHAT"}) {
    kt::AaBuilder b;
    lex_sentence(b, {{"MEN", 0x10}, {"AND", 0x64}, {text, 0x24, '|'}});
    A(3)[B48] = 1;
    EXPECT_EQ(run24(3), 0) << text;
  }
  kt::AaBuilder b;
  lex_sentence(b, {{"MEN", 0x10}, {"AND", 0x64}, {"WHICH", 0x24, '|'}, {"DOGS", 0x10}});
  A(3)[B48] = 1;
  EXPECT_EQ(run24(3), 1);  // WHICH is handled
  // B48 would now lead to DOGS (4). B32 is not cleared before the call, so 1 shows that the
  // earlier result stands.
  A(3)[B48] = 4;
  EXPECT_EQ(run24(3), 1);  // an antecedent already set is kept
}

TEST(Lexpos24, AmbiguousAntecedentLeavesHumanAndAnimalBits) {
  kt::AaBuilder b;
  lex_sentence(b, {{"STAFF", 0x10}, {"AND", 0x64}, {"OTHERS", 0x24}});
  A(3)[B48] = 1;
  // B11_AMB on STAFF blocks the copy of B11 alone: the link in B32 is still made.
  A(1)[B11] = B11_AMB | B11_HU;
  A(3)[B11] = B11_AN;
  EXPECT_EQ(run24(3), 1);
  EXPECT_EQ(A(3)[B11], B11_AN);
}

TEST(Lexpos24, Tests) {
  struct Case {
    const char* name;
    std::vector<W> words;
    unsigned pronoun;
    void (*setup)();
    uint8_t expect;
  };
  const Case cases[] = {
      {"apposition head", {{"TOOLS", 0x10}, {"EACH", 0x24}}, 2, [] { A(2)[APGV] = 1; }, 1},
      {"BPQ '*' stops", {{"TOOLS", 0x10}, {"EACH", 0x24, '*'}, {"OF", 0x50}, {"IT", 0x74}}, 2,
       [] {
         // The same links lead ALL to BOYS in the first test; here the BPQ '*' of EACH keeps them
         // from being used.
         A(2)[PCOMP] = 3;
         set_link(3, OBJ, 4);
       },
       0},
      {"subject with a noun complement",
       {{"THIS", 0x24, '\''}, {"IS", 0x40}, {"A", 0x3C}, {"TOOL", 0x10}}, 1,
       [] {
         // The way goes from THIS through SEMPRED to IS and through PRDNADJ to TOOL (4), which is
         // marked B12_CN.
         A(1)[B34] = B34_CLSBJ;
         kt::link_pair(1, SEMPRED, SEMAGNT, 2);
         A(2)[PRDNADJ] = 4;
         A(4)[B12] = B12_CN;
       },
       4},
      {"subject of the clause before",
       {{"JOHN", 0x10}, {"CAME", 0x04}, {",", 0x60}, {"THIS", 0x24, '\''}, {"WAS", 0x40}}, 4,
       [] {
         // WAS has no complement here, so the subject before the comma is used. It is read from
         // the comma itself, which carries B51_SSU and PSUBJ 1.
         A(4)[B34] = B34_CLSBJ;
         kt::link_pair(4, SEMPRED, SEMAGNT, 5);
         A(3)[B51] = B51_SSU;
         A(3)[PSUBJ] = 1;
       },
       1},
      {"predicate complement takes the subject",
       {{"IT", 0x70}, {"IS", 0x40}, {"THAT", 0x24}}, 3,
       [] {
         A(3)[LINKGVR] = 2;
         A(3)[PSUBJ] = 1;
       },
       1},
      {"ALL as subject of a later verb takes the word before",
       {{"THE", 0x3C}, {"MEN", 0x10}, {"ALL", 0x24}, {"LEFT", 0x04}}, 3,
       [] {
         A(2)[B12] = B12_CN;
         A(4)[PSUBJ] = 3;
       },
       2},
      {"BOTH after the verb takes the subject",
       {{"THEY", 0x70}, {"WANT", 0x04}, {"TO", 0xA8}, {"SEE", 0x48}, {"BOTH", 0x24}, {"IT", 0x74}}, 5,
       [] {
         // IT (6) leads by INFGV to SEE (4) and on to WANT (2), and there PSUBJ gives THEY (1).
         A(6)[INFGV] = 4;
         A(4)[INFGV] = 2;
         A(2)[PSUBJ] = 1;
       },
       1},
      {"ANOTHER before OTHER",
       {{"ONE", 0x24}, {"TOOL", 0x10}, {"OR", 0x64}, {"THE", 0x3C}, {"OTHER", 0x24}}, 5,
       [] { A(1)[LMOD] = 2; }, 2},
      {"SAME of MEAN", {{"IT", 0x70}, {"MEANS", 0x04}, {"THE", 0x3C}, {"SAME", 0x24}}, 4,
       [] {
         set_link(2, OBJ, 4);
         A(2)[SEMAGNT] = 1;
       },
       1},
      {"THAT of a preposition attached to a noun",
       {{"THE", 0x3C}, {"PRICE", 0x10}, {"OF", 0x50}, {"THAT", 0x24}}, 4,
       [] {
         set_link(3, OBJ, 4);
         A(3)[PGV] = 2;
         A(2)[B34] = B34_CLSBJ;
       },
       2},
      {"THOSE of a preposition attached to a verb",
       {{"WE", 0x70}, {"TOOK", 0x04}, {"PARTS", 0x10}, {"FROM", 0x50}, {"THOSE", 0x24}}, 5,
       [] {
         // The preposition hangs on TOOK, but the antecedent expected is not the verb: it is the
         // verb's object PARTS (3).
         set_link(4, OBJ, 5);
         A(4)[PGV] = 2;
         set_link(2, OBJ, 3);
       },
       3},
      {"other pronouns are left", {{"TOOLS", 0x10}, {"OF", 0x50}, {"NONE", 0x24}}, 3,
       [] {
         // OF is linked as in the row with THAT above, yet NONE gets nothing: these links alone
         // are not enough.
         set_link(2, OBJ, 3);
         A(2)[PGV] = 1;
       },
       0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    lex_sentence(b, c.words);
    c.setup();
    EXPECT_EQ(run24(c.pronoun), c.expect) << c.name;
  }
}

}  // namespace
