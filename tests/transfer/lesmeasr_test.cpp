// LESMEASR and LEXMEASR: measure phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "real_sentence.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// FEET starts with IS as its governor and LONG as its right modifier. The call hands those roles
// on: LONG becomes the predicate of IS, FEET hangs on LONG as an adverbial, and the old links at
// FEET are cleared so that IS does not keep two predicates.
TEST(Lesmeasr, FiveFeetLongPutsDeBeforeTheAdjective) {
  kt::AaBuilder b;  // IT IS 5 FEET LONG .
  uint8_t it = b.word("IT", 0x24), is = b.word("IS", 0x40), five = b.word("5", 0xA0);
  uint8_t feet = b.word("FEET", 0x10), longw = b.word("LONG", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(is)[B12] = 0;
  set_link(five, LMOD, feet);
  A(feet)[B27] = longw;
  A(longw)[B17] = feet;
  A(feet)[LINKGVR] = is;
  A(longw)[PSUBJ] = it;
  // LESMEASR takes no argument. It works on the word numbered in CW, so CW must name the unit, not
  // the number or the adjective, once the links are in place.
  CW = feet;
  LESMEASR();
  EXPECT_EQ(A(feet)[LXMNG], 1);
  EXPECT_EQ(kt::lex_before(longw), "DE");
  EXPECT_EQ(kt::lex_before(five), "");  // the predicate form: TIENE 5 PIES DE LARGO
  // 0x81 is masculine singular. The adjective is fixed in DE LARGO and must not agree with the
  // plural PIES.
  EXPECT_EQ(A(longw)[B44], 0x81);
  EXPECT_EQ(A(feet)[ADVVERB], longw);
  EXPECT_EQ(A(longw)[VERBADV], feet);
  EXPECT_EQ(A(feet)[B27], 0);
  // the linking verb takes the adjective as its predicate
  EXPECT_EQ(A(feet)[LINKGVR], 0);
  EXPECT_EQ(A(is)[PRDNADJ], longw);
  // LONG is tied to the subject IT as its semantic head, which follows from the PSUBJ link set on
  // it above.
  EXPECT_EQ(A(longw)[SEMHDN], it);
}

// HE USED 5 TONS OF FORCE .
struct Force {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x24), used = b.word("USED", 0x40), five = b.word("5", 0xA0),
          tons = b.word("TONS", 0x10), of = b.word("OF", 0x50), force = b.word("FORCE", 0x10),
          stop = b.word(".", 0xCC);
  Force() {
    b.finish();
    set_link(five, LMOD, tons);
    // The verb and its object point at each other, OBJ on USED and B28 on TONS. Both ends have to
    // move together when FORCE takes over as object.
    A(used)[OBJ] = tons;
    A(tons)[B28] = used;
    A(of)[OBJ] = force;
    // The spelling FORCE is not enough for the rule. Without this category the same words give
    // LXMNG 0, as a later test shows.
    Set_cat(force, cat::FORCE);
    CW = tons;
  }
};

// The number and its unit go behind the noun as a pair. Words 1 2 3 4 5 6 7 come out as 1 2 5 6 3
// 4 7, that is HE USED OF FORCE 5 TONS, with DE put before the 5.
TEST(Lesmeasr, TonsOfForceMoveAfterTheNoun) {
  Force f;
  kt::TraceFile trace;
  LESMEASR();
  EXPECT_EQ(A(f.tons)[LXMNG], 2);
  // OF keeps its place in the output order even though it gets this mark, so the expected order
  // below still lists it.
  EXPECT_EQ(A(f.of)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(kt::lex_before(f.five), "DE");
  EXPECT_EQ(A(f.force)[B43] & B43_INDEFINITE, B43_INDEFINITE);
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{f.he, f.used, f.of, f.force, f.five, f.tons, f.stop}));
  // FORCE is now the object at both ends of the link, and TONS must no longer point to the verb.
  EXPECT_EQ(A(f.used)[OBJ], f.force);
  EXPECT_EQ(A(f.force)[B28], f.used);
  EXPECT_EQ(A(f.tons)[B28], 0);
  EXPECT_TRUE(trace.has("RP3 7 6 1"));
}

// Here TONS also carries the subject mark and the semantic link to USED. Moving the phrase must
// pass these to FORCE as well, or the verb would keep naming the unit as its subject.
TEST(Lesmeasr, AUnitThatWasTheSubjectHandsItOver) {
  Force f;
  A(f.tons)[B34] |= B34_CLSBJ;
  A(f.tons)[B108] = f.used;
  A(f.tons)[SEMPRED] = f.used;
  kt::TraceFile trace;
  LESMEASR();
  EXPECT_EQ(A(f.tons)[B34] & B34_CLSBJ, 0);
  EXPECT_EQ(A(f.used)[PSUBJ], f.force);
  // The semantic relation has two ends, SEMAGNT on the verb and SEMPRED on the noun. Both must
  // name the new pair, and the unit's own end is cleared.
  EXPECT_EQ(A(f.used)[SEMAGNT], f.force);
  EXPECT_EQ(A(f.force)[SEMPRED], f.used);
  EXPECT_EQ(A(f.tons)[SEMPRED], 0);
  EXPECT_TRUE(trace.has("LESMEASR RESETS RELATIONSHIPS WITH THIS WORD"));
}

// With no stop there is no word after FORCE to put the group in front of. Words 1 2 3 4 must still
// come out as 3 4 1 2, with none lost at the end of the chain.
TEST(Lesmeasr, ForceLastInTheSentenceTakesTheGroupToTheEnd) {
  kt::AaBuilder b;  // 5 TONS OF FORCE (no end punctuation)
  uint8_t five = b.word("5", 0xA0), tons = b.word("TONS", 0x10), of = b.word("OF", 0x50);
  uint8_t force = b.word("FORCE", 0x10);
  b.finish();
  set_link(five, LMOD, tons);
  A(of)[OBJ] = force;
  Set_cat(force, cat::FORCE);
  CW = tons;
  LESMEASR();
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{of, force, five, tons}));
}

// Two conditions of the force phrase are broken one at a time. Each block builds its own Force,
// because LESMEASR changes links and order in place.
TEST(Lesmeasr, ADeterminedNumberOrAnotherNounIsNoForcePhrase) {
  {
    Force f;
    A(f.five)[B34] |= B34_MODDEF;
    LESMEASR();
    EXPECT_EQ(A(f.tons)[LXMNG], 0);
  }
  {
    Force f;
    Clr_cat(f.force, cat::FORCE);
    LESMEASR();
    EXPECT_EQ(A(f.tons)[LXMNG], 0);
    // A rejected phrase must also leave the number without DE, not just keep the value 0.
    EXPECT_EQ(kt::lex_before(f.five), "");
  }
}

// LESS starts as a left modifier of ROPE. The routine cuts that link and hangs LESS on FEET
// through B17 and B27, the pair named 1727 in the trace message. LXMNG stays 0, so the relinking
// does not depend on a measure value being chosen.
TEST(Lesmeasr, LessOfTheNextWordBecomesTheUnitsRightModifier) {
  kt::AaBuilder b;  // 5 FEET LESS ROPE .
  uint8_t five = b.word("5", 0xA0), feet = b.word("FEET", 0x10), less = b.word("LESS", 0x28);
  uint8_t rope = b.word("ROPE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(five, LMOD, feet);
  set_link(less, LMOD, rope);
  A(feet)[B20] = rope;
  CW = feet;
  kt::TraceFile trace;
  LESMEASR();
  EXPECT_EQ(A(feet)[LXMNG], 0);
  EXPECT_EQ(A(less)[B17], feet);
  EXPECT_EQ(A(feet)[B27], less);
  EXPECT_EQ(A(rope)[MODL], 0);
  EXPECT_EQ(A(rope)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
  EXPECT_TRUE(trace.has("LESMEASR CANCELS 1626 AND SETS 1727"));
}

// FEET and TALL are not linked to each other here. Both hang on MAN, so the adjective has to be
// reached through the governor. DEEP has the same links but gets no value, and its sentence must
// stay as it was.
TEST(Lesmeasr, DimensionAdjectiveBeforeTheGovernor) {
  for (const char* adjective : {"TALL", "DEEP"}) {
    kt::AaBuilder b;  // A 5 FEET TALL MAN
    uint8_t five = b.word("5", 0xA0), feet = b.word("FEET", 0x10), adj = b.word(adjective, 0x20);
    uint8_t man = b.word("MAN", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(five, LMOD, feet);
    A(feet)[B30] = man;
    A(man)[B20] = feet;
    A(man)[MODL] = adj;
    CW = feet;
    LESMEASR();
    const bool tall = std::string(adjective) == "TALL";
    EXPECT_EQ(A(feet)[LXMNG], tall ? 3 : 0) << adjective;
    EXPECT_EQ(kt::lex_before(adj), tall ? "DE" : "") << adjective;
    // For TALL the link from MAN back to FEET is cut. For DEEP it must still name FEET.
    EXPECT_EQ(A(man)[B20], tall ? 0 : feet) << adjective;
    if (tall) {
      EXPECT_EQ(A(adj)[B45] & 0x40, 0x40);
      EXPECT_EQ(A(feet)[B43] & B43_COMPLETED_BY_DE, B43_COMPLETED_BY_DE);
    }
  }
}

// Both units have the same B91 value but take different values, 16 for 1-METRE and 17 for X-METRE.
// The second has no before-text, so the routine must also cope with nothing to shorten.
TEST(Lesmeasr, CompoundUnitsLoseAFinalHyphen) {
  kt::AaBuilder b;
  uint8_t unit = b.word("1-METRE", 0x10);
  uint8_t other = b.word("X-METRE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(unit)[B91] = 0xFF;
  // The before-text shrinks from three characters to two, UN- to UN.
  lex_set_before(unit, "UN-");
  A(other)[B91] = 0xFF;
  A(other)[B65] = 0xF3;
  CW = unit;
  LESMEASR();
  EXPECT_EQ(A(unit)[LXMNG], 16);
  EXPECT_EQ(kt::lex_before(unit), "UN");
  EXPECT_EQ(A(unit)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
  CW = other;
  LESMEASR();
  EXPECT_EQ(A(other)[LXMNG], 17);
  EXPECT_EQ(kt::lex_before(other), "");
}

// The entries hold base forms, so UNA, PIES and TIENE in the expected sentences are made by the
// program. The number 5 has no entry and must come through unchanged.
constexpr char MEASURE_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  C sel=0x01 codes=05:81
  D sel=0x01 codes=0E:40
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "HAS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
entry "A"
  B pos=0x3C class=0x3E gn=0x01
  D sel=0x01 codes=1B:02
  F sel=0x01 gloss=0 num=1 code=0x80000011 text="UN"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  D sel=0x01 codes=3A:40
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "TABLE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="MESA"
entry "FEET"
  B pos=0x10 class=0x10 gn=0x82
  D sel=0x01 codes=MU
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PIE"
entry "LONG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="LARGO"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="SER"
)";
// The measure after a noun takes DE before its number as well; the
// predicate form does not.
TEST(LesmeasrSentence, AMeasureAfterANounTakesDeBeforeItsNumber) {
  kt::RealSentence s("measure", {.stem = MEASURE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He has a table 5 feet long."), "E'l tiene una mesa de 5 pies de largo.");
  // IS is entered as SER, yet TIENE is printed: the verb of the predicate form comes from
  // transfer, not from the dictionary. The same fixture has already translated one sentence, so
  // nothing of that one may carry over.
  EXPECT_EQ(s.translate("The table is 5 feet long."), "La mesa tiene 5 pies de largo.");
}

}  // namespace
