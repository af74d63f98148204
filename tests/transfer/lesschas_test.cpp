// LESSCHAS and LEXSCHAS: TAL, TAN, TAL(ES) COMO and POR EJEMPLO.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
// B218 is read with the length held in B120, not up to a terminating zero. A null pointer gives an
// empty string.
std::string before_text(unsigned w) { return A(w).B218 ? std::string(A(w).B218, A(w)[B120]) : ""; }

// What follows the article decides. A noun directly after A gives value 0x12 and TAL, an adjective
// in between gives 0x13 and TAN, and without an article only a following conjunction has an
// effect.
TEST(Lesschas, SuchBeforeANoun) {
  // SUCH A VALVE and SUCH A LARGE VALVE
  {
    kt::AaBuilder b;
    uint8_t such = b.word("SUCH", 0x28), a = b.word("A", 0x3C), valve = b.word("VALVE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(such, 0x80000001, "SEMEJANTE");
    set_link(such, LMOD, valve);
    set_link(a, LMOD, valve);
    CW = such;
    kt::TraceFile trace;
    LESSCHAS();
    EXPECT_EQ(A(such)[LXMNG], 0x12);
    EXPECT_EQ(meaning(such), "TAL");
    // The code moves from 0x80000001 to 0x80000002 along with the text, so TAL comes in as a
    // different meaning entry.
    EXPECT_EQ(A(such).B194->meaning_code, 0x80000002u);
    EXPECT_EQ(A(valve)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
    EXPECT_TRUE(trace.has("LESSCHAS SETS B43 X01"));
  }
  {
    kt::AaBuilder b;
    uint8_t such = b.word("SUCH", 0x28), a = b.word("A", 0x3C), large = b.word("LARGE", 0x28);
    uint8_t valve = b.word("VALVE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(such, LMOD, valve);
    A(a)[LMOD] = valve;
    A(large)[LMOD] = valve;
    CW = such;
    LESSCHAS();
    EXPECT_EQ(A(such)[LXMNG], 0x13);
    // TAN is attached in front of LARGE while SUCH itself is suppressed through B53. VALVE's B43
    // stays 0 here, unlike in the TAL case, where its article is dropped.
    EXPECT_EQ(before_text(large), "TAN");
    EXPECT_EQ(A(such)[B53] & B53_SETTR, B53_SETTR);
    EXPECT_EQ(A(valve)[B43], 0);
  }
  // SUCH VALVES AND PUMPS : nothing printed; SUCH VALVES : no article, no change
  for (bool conj : {true, false}) {
    kt::AaBuilder b;
    uint8_t such = b.word("SUCH", 0x28), valves = b.word("VALVES", 0x10);
    // The word after the noun is the only difference between the two turns. AND with POS 0x6C
    // gives value 0x11 and suppresses SUCH, and WORK leaves everything at 0.
    b.word(conj ? "AND" : "WORK", conj ? 0x6C : 0x04);
    b.word(".", 0xCC);
    b.finish();
    set_link(such, LMOD, valves);
    CW = such;
    LESSCHAS();
    EXPECT_EQ(A(such)[LXMNG], conj ? 0x11 : 0) << conj;
    EXPECT_EQ(A(such)[B53], conj ? B53_SETTR : 0) << conj;
  }
}

TEST(Lexschas, SuchAsAPronounTakesTheNumberOfItsAntecedent) {
  // VALVES AS SUCH : the noun before AS
  kt::AaBuilder b;
  uint8_t valves = b.word("VALVES", 0x10);
  b.word("AS", 0x50);
  uint8_t such = b.word("SUCH", 0x24);
  b.word(".", 0xCC);
  b.finish();
  A(valves)[B44] = 0x82;
  A(such)[B44] = 0x01;
  CW = such;
  LESSCHAS();
  EXPECT_EQ(A(such)[B32], valves);
  // Only the number is taken over: VALVES has 0x82 and SUCH goes from 0x01 to 0x02 without gaining
  // the 0x80 gender bit.
  EXPECT_EQ(A(such)[B44], 0x02);
  EXPECT_EQ(A(such)[LXMNG], 0);
}

// TOOLS SUCH.AS HAMMERS AND SAWS .
struct Tools {
  kt::AaBuilder b;
  uint8_t tools = b.word("TOOLS", 0x10), such_as = b.word("SUCH.AS", 0x50), hammers = b.word("HAMMERS", 0x10),
          and_ = b.word("AND", 0x6C), saws = b.word("SAWS", 0x10), stop = b.word(".", 0xCC);
  Tools() {
    b.finish();
    A(tools)[B12] = B12_CN;
    A(tools)[B44] = 0x82;
    // The object link goes to the last conjunct, SAWS, and B48 leads back to HAMMERS. The examples
    // are therefore reached from the end of the list towards its start.
    set_link(such_as, OBJ, saws);
    A(saws)[B48] = hammers;
    CW = such_as;
  }
};

// The number of TOOLS selects TALES or TAL. The article is dropped from HAMMERS, while B34_MODDEF
// protects SAWS, so the B43 trace line must appear exactly once.
TEST(Lesschas, SuchAsAfterANoun) {
  Tools s;
  A(s.saws)[B34] = B34_MODDEF;  // a determined example keeps its article
  kt::TraceFile trace;
  LESSCHAS();
  EXPECT_EQ(A(s.such_as)[LXMNG], 1);
  EXPECT_EQ(main_text(s.such_as), "TALES COMO");
  EXPECT_EQ(A(s.such_as)[B32], s.tools);
  EXPECT_EQ(A(s.such_as)[B44] & 0x03, 0x02);
  EXPECT_EQ(A(s.hammers)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
  EXPECT_EQ(A(s.saws)[B43], 0);
  EXPECT_EQ(trace.count("LESSCHAS SETS B43 X01"), 1u);

  Tools singular;
  A(singular.tools)[B44] = 0x81;
  LESSCHAS();
  EXPECT_EQ(main_text(singular.such_as), "TAL COMO");
}

// Each turn removes one thing that TAL COMO needs: a noun before SUCH.AS, a word after it that is
// not a preposition, or an object. Any one of them missing gives value 2.
TEST(Lesschas, SuchAsMeaningForExample) {
  for (int c = 0; c < 3; ++c) {
    Tools s;
    if (c == 0) A(s.tools)[B12] = 0;          // after a word that is not a noun
    if (c == 1) A(s.hammers)[POS] = 0x50;     // a preposition next
    if (c == 2) clear_link(s.such_as, OBJ);   // no object
    LESSCHAS();
    EXPECT_EQ(A(s.such_as)[LXMNG], 2) << c;
    EXPECT_EQ(main_text(s.such_as), "POR EJEMPLO") << c;
  }
}

TEST(Lexschas, TheNounBeforeOfCanBeTheAntecedent) {
  // THE VARIABLES OF THE PROCESS SUCH.AS TEMPERATURE .
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  uint8_t variables = b.word("VARIABLES", 0x10), of = b.word("OF", 0x50);
  b.word("THE", 0x3C);
  uint8_t process = b.word("PROCESS", 0x10), such_as = b.word("SUCH.AS", 0x50), temperature = b.word("TEMPERATURE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(variables)[B12] = A(process)[B12] = B12_CN;
  A(variables)[B44] = 0x42;
  A(process)[B28] = of;
  // PROCESS is the nearest noun, and B28 to OF and then PGV to VARIABLES is the route to the other
  // candidate. Only VARIABLES has a plural B44 at this point.
  A(of)[PGV] = variables;
  set_link(such_as, OBJ, temperature);
  CW = such_as;
  // LEXSCHAS is called directly because only its choice of antecedent is under test, and each
  // later call writes B32 anew for the changed marks.
  LEXSCHAS();
  EXPECT_EQ(A(such_as)[B32], variables);
  EXPECT_EQ(A(such_as)[B44] & 0x03, 0x02);
  // a plural example: the number rules and then the human test decide
  A(temperature)[B39] = 0x02;
  A(variables)[B39] = 0x02;
  A(process)[B39] = 0x01;
  LEXSCHAS();
  EXPECT_EQ(A(such_as)[B32], variables);
  // Swapping the two B39 values swaps the answer. TEMPERATURE has 0x02, and the antecedent is now
  // PROCESS, the candidate that has 0x02 too.
  A(variables)[B39] = 0x01;
  A(process)[B39] = 0x02;
  LEXSCHAS();
  EXPECT_EQ(A(such_as)[B32], process);
  A(process)[B39] = 0;
  LEXSCHAS();
  EXPECT_EQ(A(such_as)[B32], process);  // PROCESS is not human
}

}  // namespace
