// LESCASER and LEXCASER: CAJA or CASO, with the class bits of CASE.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Checks how LESCASER chooses between CAJA and CASO for the noun CASE and how it narrows the
// noun's class bits to match. All tests share one sentence whose words are unlinked at first; each
// test adds only the links and attributes that make up its context. The value in LXMNG records
// which rule applied, and several values lead to the same noun. Two tests also read the trace for
// the class bit that was switched off.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// IN THE RED CASE OF THE PUMP AGAINST X .
struct Words {
  kt::AaBuilder b;
  uint8_t in = b.word("IN", 0x50), the = b.word("THE", 0x3C), red = b.word("RED", 0x28), kase = b.word("CASE", 0x10),
          of = b.word("OF", 0x50), the2 = b.word("THE", 0x3C), pump = b.word("PUMP", 0x10),
          against = b.word("AGAINST", 0x50), x = b.word("X", 0x10), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    b.meaning(kase, 0x42000009, "ESTUCHE");
    // Both classes are set at the start so that a test can see one go: CAJA keeps CON and CASO
    // keeps ABS.
    A(kase)[B11] = B11_ABS | B11_CON;
    // Both upper bits are on, and the chosen noun leaves one of them: 0xC1 becomes 0x41 with CAJA
    // and 0x81 with CASO.
    A(kase)[B44] = 0xC1;
    CW = kase;
  }
};

TEST(Lescaser, AColourMakesABox) {
  Words s;
  set_link(s.red, LMOD, s.kase);
  Set_cat(s.red, 0x1140);
  kt::TraceFile trace;
  LESCASER();
  EXPECT_EQ(A(s.kase)[LXMNG], 4);
  EXPECT_EQ(meaning(s.kase), "CAJA");
  EXPECT_EQ(A(s.kase).B194->meaning_code, 0x41000001u);
  EXPECT_EQ(A(s.kase)[B44], 0x41);
  EXPECT_EQ(Tst_smc(s.kase, 0x0304), 1);
  EXPECT_EQ(A(s.kase)[B11], B11_CON);
  EXPECT_TRUE(trace.has("LEXCASER SETS OFF B11 X02--ABS")) << trace.text();
}

TEST(Lescaser, CaseAgainstTakesEnContra) {
  Words s;
  A(s.kase)[PCOMP] = s.against;
  set_link(s.against, OBJ, s.x);
  kt::TraceFile trace;
  LESCASER();
  EXPECT_EQ(A(s.kase)[LXMNG], 3);
  EXPECT_EQ(meaning(s.kase), "CASO");
  EXPECT_EQ(A(s.kase)[B44], 0x81);
  // The preposition is rendered together with the noun, so AGAINST receives a meaning and a
  // category too.
  EXPECT_EQ(meaning(s.against), "EN CONTRA");
  EXPECT_EQ(Tst_smc(s.against, 0x0402), 1);
  EXPECT_EQ(A(s.kase)[B11], B11_ABS);
  EXPECT_TRUE(trace.has("LEXCASER SETS OFF B11 X01--CON")) << trace.text();
}

TEST(Lexcaser, TheContextChoosesTheValue) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
    uint8_t value;
  };
  // Each row starts from the unlinked sentence, which by itself gives 6, as the row "a case"
  // shows. Neighbouring rows often differ in one attribute: after FOR, a concrete object gives 4
  // and one without that bit gives 3.
  const std::vector<Case> cases = {
      {"a container verb", [](Words& s) { A(s.kase)[SEMGVR] = s.x, A(s.x)[B133] = 0x08; }, 4},
      {"a comparative modifier",
       [](Words& s) {
         set_link(s.red, LMOD, s.kase);
         // The word's text is replaced through its pointer, and B250 must hold the matching
         // length, 8 for RELATIVE. The cast is needed because the field is not const; the literal
         // itself must not be written to.
         A(s.red).B251 = const_cast<char*>("RELATIVE"), A(s.red).B250 = 8;
       },
       5},
      {"case for a thing", [](Words& s) { A(s.kase)[PCOMP] = s.against, A(s.against).B251 = const_cast<char*>("FOR"), A(s.against).B250 = 3, set_link(s.against, OBJ, s.x), A(s.x)[B11] = B11_CON; }, 4},
      {"case for an idea", [](Words& s) { A(s.kase)[PCOMP] = s.against, A(s.against).B251 = const_cast<char*>("FOR"), A(s.against).B250 = 3, set_link(s.against, OBJ, s.x); }, 3},
      {"in case of an abstract thing",
       [](Words& s) { A(s.kase)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), A(s.pump)[B11] = B11_ABS; }, 6},
      {"the case of the user",
       [](Words& s) { A(s.kase)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), A(s.pump)[B11] = B11_HU; }, 1},
      {"case of a food product", [](Words& s) { A(s.kase)[AD] = s.pump, Set_cat(s.pump, 0x4001); }, 4},
      {"a case of the thing", [](Words& s) { A(s.kase)[AD] = s.pump, A(s.kase)[B34] = B34_MODINDF; }, 1},
      {"in case of the pump",
       [](Words& s) {
         // Only the link to IN in B28 separates this row from the next one. With it the value is
         // 6, without it 1, though PUMP has the same attributes in both.
         A(s.kase)[AD] = s.pump, A(s.kase)[B28] = s.in;
         A(s.pump)[B11] = B11_CON | B11_CT, A(s.pump)[B44] = 0x01, A(s.pump)[B34] = B34_MODDEF;
       },
       6},
      {"the case of the pump (singular, countable, determined)",
       [](Words& s) { A(s.kase)[AD] = s.pump, A(s.pump)[B11] = B11_CON | B11_CT, A(s.pump)[B44] = 0x01, A(s.pump)[B34] = B34_MODDEF; }, 1},
      {"a case of pumps",
       [](Words& s) { A(s.kase)[AD] = s.pump, A(s.pump)[B11] = B11_CON | B11_CT, A(s.pump)[B44] = 0x02; }, 4},
      {"the case that is", [](Words& s) { A(s.kase)[LINKGVR] = s.x, A(s.kase)[B34] = B34_MODDEF; }, 2},
      {"a case", [](Words&) {}, 6},
      {"not a noun", [](Words& s) { A(s.kase)[POS] = 0x04; }, 0},
  };
  for (const Case& c : cases) {
    Words s;
    c.set(s);
    LESCASER();
    EXPECT_EQ(A(s.kase)[LXMNG], c.value) << c.what;
    // Value 0 means no rule applied and ESTUCHE stays. Value 4 is the only one in the table that
    // gives CAJA; the others give CASO.
    const char* expected = c.value == 0 ? "ESTUCHE" : c.value == 4 ? "CAJA" : "CASO";
    EXPECT_EQ(meaning(s.kase), expected) << c.what;
  }
}

}  // namespace
