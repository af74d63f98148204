// LESUSDTO and LEXUSDTO: USED TO + infinitive as the imperfect.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Builds NEVER USED TO GO, with GO as the infinitive of USED and CW on USED, and checks that
// LESUSDTO moves the verb's role to the infinitive. USED and TO are marked settled, and GO becomes
// the clause verb with the tense mark in B41. Negation and adverb links set on USED before the
// call move along.
struct UsedTo {
  kt::AaBuilder b;
  uint8_t never = b.word("NEVER", 0x30), used = b.word("USED", 0x04), to = b.word("TO", 0xA8),
          go = b.word("GO", 0x48);
  UsedTo() {
    b.word(".", 0xCC);
    b.finish();
    A(used)[SPRED] = used;
    set_link(used, INF, go);
    CW = used;
  }
};

TEST(Lesusdto, TheInfinitiveBecomesTheImperfectVerb) {
  UsedTo s;
  LESUSDTO();
  EXPECT_EQ(A(s.used)[LXMNG], 1);
  EXPECT_EQ(A(s.used)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(s.to)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(s.go)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(s.go)[B41], 0x40);

  UsedTo neg;  // with NEG the adverb moves to the infinitive; passive adds 0x01
  A(neg.used)[B50] = B50_NEG;
  set_link(neg.never, ADVVERB, neg.used);
  A(neg.go)[B3] = B3_PSV;
  LESUSDTO();
  EXPECT_EQ(A(neg.go)[B50], B50_NEG);
  EXPECT_EQ(A(neg.never)[ADVVERB], neg.go);
  EXPECT_EQ(A(neg.used)[VERBADV], 0);
  EXPECT_EQ(A(neg.go)[VERBADV], neg.never);
  // The 0x40 of the plain case plus 0x01 for the passive.
  EXPECT_EQ(A(neg.go)[B41], 0x41);
}

TEST(Lesusdto, APassiveUsedOrOneWithoutToOrInfinitiveIsLeftAlone) {
  for (int k = 0; k < 3; ++k) {
    UsedTo s;
    if (k == 0) A(s.used)[B3] = B3_PSV;
    // Only the text changes, to IT with length 2; the position and the infinitive link stay, so
    // the routine must be looking at the word itself.
    if (k == 1) A(s.to).B251 = const_cast<char*>("IT"), A(s.to).B250 = 2;
    if (k == 2) A(s.used)[INF] = 0;
    LESUSDTO();
    EXPECT_EQ(A(s.used)[LXMNG], 0) << k;
    EXPECT_EQ(A(s.go)[B41], 0) << k;
    EXPECT_EQ(A(s.used)[B53], 0) << k;
  }
}

}  // namespace
