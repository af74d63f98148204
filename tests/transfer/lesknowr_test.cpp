// LESKNOWR and LEXKNOWR: KNOW as CONOCER or SABER, KNOWN AS, KNOW HOW TO.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "real_sentence.h"

namespace {

// Most tests here build a sentence around KNOW, link its neighbours and run the word under this
// number through kt::run_lexical. The value in LXMNG then goes with CONOCER for 1 and 5 and with
// SABER for 2, 3 and 4, and some branches also settle or renumber a neighbouring word. The last
// test uses a small dictionary and translates a whole sentence, so it also covers the result in
// running text.
constexpr unsigned KNOW = 46;

TEST(Lesknowr, KnownAsGivesTheAsItsOwnNumber) {
  kt::AaBuilder b;
  b.word("IT", 0x24);
  b.word("IS", 0x40);
  uint8_t known = b.word("KNOWN", 0x38);
  b.word("LOCALLY", 0x30);
  uint8_t as = b.word("AS", 0x50);
  b.word("X", 0x10);
  b.word(".", 0xCC);
  b.finish();
  kt::run_lexical(known, KNOW);
  EXPECT_EQ(A(known)[LXMNG], 5);
  EXPECT_EQ(kt::lex_meaning(known), "CONOCER");
  EXPECT_EQ(kt::lex_code(known), 0xC0000078u);
  // LOCALLY stands between KNOWN and AS, so the AS must be found past an adverb.
  EXPECT_EQ(A(as)[LXMNG], 17);
}

TEST(Lesknowr, HowToSwimIsSaberWithHowSettled) {
  kt::AaBuilder b;
  uint8_t know = b.word("KNOW", 0x04);
  uint8_t how = b.word("HOW", 0x5C);
  b.word("TO", 0xA8);
  uint8_t swim = b.word("SWIM", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(know, OBJ, how);
  // SWIM is linked to HOW here. A later test links the infinitive to KNOW instead, and both ways
  // must settle HOW and put the verb in the infinitive.
  set_link(how, INF, swim);
  kt::run_lexical(know, KNOW);
  EXPECT_EQ(A(know)[LXMNG], 3);
  EXPECT_EQ(kt::lex_meaning(know), "SABER");
  EXPECT_EQ(A(how)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(swim)[B46] & 0x80, 0x80);
}

TEST(Lesknowr, TheObjectChoosesConocerOrSaber) {
  struct Case {
    const char* what;
    uint8_t pos, b11;
    uint8_t value;
    const char* meaning;
    bool smc_a;
  };
  // The last column is the code 0x0401, which only the human object brings. The number also gives
  // CONOCER but goes without it.
  const Case cases[] = {
      {"a person", 0x10, B11_HU, 1, "CONOCER", true},
      {"a number", POS_NUM, 0, 1, "CONOCER", false},
      {"a pronoun", 0x24, 0, 2, "SABER", false},
      {"a thing", 0x10, 0, 4, "SABER", false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t know = b.word("KNOW", 0x04);
    uint8_t obj = b.word("MARY", c.pos);
    b.word(".", 0xCC);
    b.finish();
    A(obj)[B11] = c.b11;
    set_link(know, OBJ, obj);
    kt::run_lexical(know, KNOW);
    EXPECT_EQ(A(know)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(know), c.meaning) << c.what;
    EXPECT_EQ(Tst_smc(know, 0x0401) == 1, c.smc_a) << c.what;
  }
}

TEST(Lesknowr, AboutCountsOnlyWithAnObjectOrALot) {
  for (bool alot : {true, false}) {
    kt::AaBuilder b;
    uint8_t know = b.word("KNOW", 0x04);
    uint8_t adv = b.word(alot ? "A.LOT" : "LITTLE", 0x30);
    uint8_t about = b.word("ABOUT", 0x50);
    b.word("IT", 0x24);
    b.word(".", 0xCC);
    b.finish();
    // ABOUT is linked to KNOW in both rounds, so the adverb alone makes the difference: A.LOT
    // gives 4 and LITTLE does not.
    kt::link_pair(know, PCOMP, PGV, about);
    set_link(adv, ADVVERB, know);
    kt::run_lexical(know, KNOW);
    // Without A.LOT the two records after KNOW decide: none of them opens a
    // clause, so the default 2.
    EXPECT_EQ(A(know)[LXMNG], alot ? 4 : 2) << alot;
  }
}

// KNOW HOW: the HOW goes only before an infinitive (its own B21 word, or
// KNOW's B21 word after it, as pass 1 links KNOW HOW TO READ); before a
// clause it keeps its meaning.
TEST(Lesknowr, HowGoesBeforeAnInfinitiveOnly) {
  enum Follows { CLAUSE, INFINITIVE_OF_KNOW };
  for (Follows f : {CLAUSE, INFINITIVE_OF_KNOW}) {
    kt::AaBuilder b;
    b.word("SHE", 0x70);
    uint8_t know = b.word("KNOWS", 0x04);
    uint8_t how = b.word("HOW", 0x5C);
    // Either word fills position 4, so READ or READS is word 5 in both variants and the links can
    // be set the same way.
    uint8_t he = f == CLAUSE ? b.word("HE", 0x70) : b.word("TO", 0xA8);
    uint8_t read = b.word(f == CLAUSE ? "READS" : "READ", f == CLAUSE ? 0x04 : 0x48);
    b.word(".", 0xCC);
    b.finish();
    (void)he;
    set_link(know, OBJ, how);
    // Only the infinitive variant has this link. In the clause variant HOW is the object of KNOW
    // with no infinitive on either word.
    if (f == INFINITIVE_OF_KNOW) set_link(know, INF, read);
    kt::run_lexical(know, KNOW);
    EXPECT_EQ(A(know)[LXMNG], 3);
    EXPECT_EQ(kt::lex_meaning(know), "SABER");
    // The value is 3 and the meaning SABER in both variants. Only the treatment of HOW and of the
    // following verb differs: a clause leaves HOW unsettled and its verb finite.
    EXPECT_EQ(A(how)[B53] & B53_SETTR, f == CLAUSE ? 0 : B53_SETTR) << f;
    EXPECT_EQ(A(read)[B46] & 0x80, f == CLAUSE ? 0 : 0x80) << f;
  }
}

// One entry for each word of the sentence and one for the period. KNOWS is given CONOCER on
// purpose for the check: "sabe" in the translation can only appear if the meaning is replaced. HOW
// has its own text CO'MO, which would be missing if it were wrongly settled.
constexpr char KNOW_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x20
  C sel=0x01 codes=05:81
  D sel=0x01 codes=0E:40
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ELLA"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  C sel=0x01 codes=05:81
  D sel=0x01 codes=0E:40
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "KNOWS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000078 text="CONOCER"
entry "HOW"
  B pos=0x5C class=0x5C
  F sel=0x01 gloss=0 num=1 text="CO'MO"
entry "READS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="LE"
)";

TEST(LesknowrSentence, KnowHowBeforeAClauseKeepsTheHow) {
  kt::RealSentence s("know-how", {.stem = KNOW_STEMS});
  // A sentence that could not be set up has nothing to translate, so the test stops here and shows
  // the reason.
  ASSERT_TRUE(s.ok()) << s.error();
  // The apostrophe after a vowel marks its accent, as in co'mo and e'l.
  EXPECT_EQ(s.translate("She knows how he reads."), "Ella sabe co'mo e'l lee.");
}

}  // namespace
