// LESALLRT and LEXALLRT: ALL as determiner and as pronoun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string meanings(unsigned w) {
  std::string out;
  for (const DM* n = A(w).B194; n; n = n->next) out += std::string(out.empty() ? "" : "+") + n->text;
  return out;
}

// ---- determiner ---------------------------------------------------------

// ALL <next> FILES AND DISKS . : ALL modifies FILES, DISKS a later conjunct
// (its B48 names FILES).
struct Determiner {
  kt::AaBuilder b;
  uint8_t all, next, files, disks;
  Determiner(const char* next_text, uint8_t next_pos, bool modifies = true) {
    all = b.word("ALL", 0x28);
    next = b.word(next_text, next_pos);
    files = b.word("FILES", 0x10);
    b.word("AND", 0x68);
    disks = b.word("DISKS", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(all, 0x80000001, "TODO");
    if (modifies) set_link(all, LMOD, files);
    // The walk goes from FILES to DISKS through this field, so a mark set on the noun reaches the
    // later conjunct as well.
    A(files)[B48] = disks;  // a chain the marks follow
    CW = all;
  }
};

TEST(Lesallrt, AllBeforeANumberIsSettledAndItsNounTakesTheDefiniteArticle) {
  Determiner s("5", 0xA0);
  LESALLRT();
  EXPECT_EQ(A(s.all)[LXMNG], 17);
  EXPECT_EQ(A(s.all)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(meanings(s.all), "TODO");  // no meaning of its own written
  EXPECT_EQ(A(s.files)[B43], B43_DEFINITE);
}

TEST(Lesallrt, AllBeforeADeterminerOrAnArticle) {
  {
    Determiner s("THESE", 0x28);
    LESALLRT();
    EXPECT_EQ(A(s.all)[LXMNG], 18);
    EXPECT_EQ(A(s.all).B194->meaning_code, 0x80000005u);
    EXPECT_EQ(A(s.files)[B43], 0);
  }
  {
    // EL is now part of ALL's own meanings, and the nouns are marked B43_NO_ARTICLE so the article
    // is not produced twice.
    Determiner s("THE", 0x3C);
    LESALLRT();
    EXPECT_EQ(A(s.all)[LXMNG], 19);
    EXPECT_EQ(meanings(s.all), "TODO+EL");
    EXPECT_EQ(A(s.all).B194->next->meaning_code, 0x80100010u);
    EXPECT_EQ(Tst_smc(s.all, 0x0320), 1);
    EXPECT_EQ(A(s.files)[B43], B43_NO_ARTICLE);
    EXPECT_EQ(A(s.disks)[B43], B43_NO_ARTICLE);
  }
}

TEST(Lesallrt, AnUnattachedAllIsTodoElAndMarksNoWord) {
  Determiner s("THE", 0x3C, false);
  A(s.all)[LXMNG] = 0;
  // With no noun linked there is no word to mark. Word zero is cleared and checked because a
  // missing link must not be taken for word number 0.
  word_zero()[B43] = 0;
  LESALLRT();
  EXPECT_EQ(A(s.all)[LXMNG], 0);
  EXPECT_EQ(meanings(s.all), "TODO+EL");
  EXPECT_EQ(word_zero()[B43], 0);
  EXPECT_EQ(A(s.files)[B43], 0);
}

// ---- pronoun ------------------------------------------------------------

TEST(Lesallrt, AllOfTakesTheClassOfItsObjectAndDropsTheOf) {
  for (bool determiner : {false, true}) {
    kt::AaBuilder b;
    uint8_t all = b.word("ALL", 0x24), of = b.word("OF", 0x50);
    uint8_t these = b.word("THESE", 0x28), men = b.word("MEN", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(all, 0x40000001, "TODOS");
    b.meaning(of, 0, "DE");
    set_link(all, PCOMP, of);
    set_link(of, OBJ, men);
    if (determiner) set_link(these, LMOD, men);
    A(men)[B11] = B11_HU;
    // Two other class bits to start with, so the later equality shows that MEN's class replaces
    // ALL's and is not merged into it.
    A(all)[B11] = B11_AN | B11_AMB;
    CW = all;
    LESALLRT();
    EXPECT_EQ(A(all)[LXMNG], 1);
    EXPECT_EQ(A(all)[B32], men);
    EXPECT_EQ(A(all)[B11], B11_HU);
    EXPECT_EQ(A(of)[B53] & B53_SETTR, B53_SETTR);
    EXPECT_STREQ(A(of).B198, "");
    EXPECT_EQ(meanings(all), determiner ? "TODOS" : "TODO+EL");
    EXPECT_EQ(A(men)[B43], B43_NO_ARTICLE);
  }
}

TEST(Lesallrt, AllOfAPronounIsTodoWithoutTheArticle) {
  for (const char* pronoun : {"THEM", "US", "IT"}) {
    kt::AaBuilder b;
    uint8_t all = b.word("ALL", 0x24), of = b.word("OF", 0x50), them = b.word(pronoun, 0x74);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(all, 0x80000005, "TODO");
    b.meaning(of, 0, "DE");
    set_link(all, PCOMP, of);
    set_link(of, OBJ, them);
    CW = all;
    LESALLRT();
    EXPECT_EQ(A(all)[LXMNG], 1) << pronoun;
    EXPECT_EQ(meanings(all), "TODO") << pronoun;
    EXPECT_EQ(Tst_smc(all, 0x0320), 0) << pronoun;
    EXPECT_STREQ(A(of).B198, "") << pronoun;
  }
}

TEST(Lesallrt, AllAsSubjectAgreesWithItsVerb) {
  struct Case {
    uint8_t person;
    uint8_t value, b44;
  };
  // The 0x04 bit decides: 0x24 carries both bits and is treated like 0x04 (value 3), and only 0x20
  // by itself gives 2.
  for (Case c : {Case{0x20, 2, 0x81}, {0x24, 3, 0x82}, {0x04, 3, 0x82}}) {
    kt::AaBuilder b;
    uint8_t all = b.word("ALL", 0x24), is = b.word("IS", 0x40);
    b.word("WELL", 0x30);
    b.word(".", 0xCC);
    b.finish();
    A(all)[B34] = B34_CLSBJ;
    A(all)[SPRED] = is;
    // Starts as 0x02, so value 2 visibly changes it to 0x01 while value 3 leaves it.
    A(all)[B39] = 0x02;
    A(is)[B2] = c.person;
    CW = all;
    LESALLRT();
    EXPECT_EQ(A(all)[LXMNG], c.value) << int(c.person);
    EXPECT_EQ(A(all)[B44], c.b44) << int(c.person);
    EXPECT_EQ(meanings(all), "TODO") << int(c.person);
    EXPECT_EQ(A(all)[B39], c.value == 2 ? 0x01 : 0x02) << int(c.person);
  }
}

TEST(Lesallrt, AllThatIWantIsLoUnico) {
  for (const char* verb : {"WANTED", "NEED"}) {
    kt::AaBuilder b;
    uint8_t all = b.word("ALL", 0x24), that = b.word("THAT", 0x7C);
    b.word("I", 0x70);
    uint8_t want = b.word(verb, 0x04), is = b.word("IS", 0x40);
    b.word("HERE", 0x30);
    b.word(".", 0xCC);
    b.finish();
    A(all)[B34] = B34_CLSBJ;
    A(all)[SPRED] = is;
    A(is)[B2] = 0x20;
    set_link(all, ANTEC, that);
    A(that)[SPRED] = want;
    CW = all;
    LESALLRT();
    bool want_verb = std::string(verb) == "WANTED";
    EXPECT_EQ(A(all)[B44], 0x81) << verb;
    if (want_verb) {
      EXPECT_STREQ(A(all).B198, "LO U'NICO");
      EXPECT_EQ(A(all)[B53] & B53_SETTR, B53_SETTR);
      EXPECT_EQ(A(all).B194, nullptr);
    } else {
      EXPECT_EQ(meanings(all), "TODO") << verb;
    }
  }
}

TEST(Lesallrt, TheMenAllLeftPutsAllBeforeTheArticle) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), men = b.word("MEN", 0x10), all = b.word("ALL", 0x24);
  uint8_t left = b.word("LEFT", 0x04), stop = b.word(".", 0xCC);
  b.finish();
  set_link(the, LMOD, men);
  A(men)[B12] = B12_CN;
  A(men)[B11] = B11_HU;
  // LEFT, the verb after ALL, names MEN as its subject, and that link leads ALL to the noun it
  // belongs to.
  A(left)[PSUBJ] = men;
  CW = all;
  LESALLRT();
  EXPECT_EQ(A(all)[LXMNG], 4);
  EXPECT_EQ(A(all)[APGV], men);
  EXPECT_EQ(A(men)[APP], all);
  EXPECT_EQ(A(all)[B32], men);
  EXPECT_EQ(A(all)[B11], B11_HU);
  EXPECT_EQ(meanings(all), "TODO");
  // ALL moves in front of THE, not just of MEN: words 1 2 3 4 5 come out as 3 1 2 4 5.
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{all, the, men, left, stop}));
  EXPECT_TRUE(trace.has("Word: 03 B119 SET IN LEXALLRT\n")) << trace.text();
  EXPECT_TRUE(trace.has("Word: 03 B118 SET IN LEXALLRT\n")) << trace.text();
}

TEST(Lexallrt, AnAppositionFoundBeforeAVerbOrWithoutOne) {
  struct Case {
    const char* what;
    bool verb_found, subject, boundary, noun_before;
    uint8_t value;
  };
  // With a verb ahead its subject decides, unless B51_SSU marks a clause boundary; with no verb,
  // the word before ALL must carry B12_CN. In the cases of value 0, B32 and B11 of ALL stay 0.
  for (Case c : {Case{"verb with subject", true, true, false, false, 4},
                 {"verb without subject", true, false, false, false, 0},
                 {"clause boundary", true, true, true, false, 0},
                 {"no verb, a noun before", false, false, false, true, 4},
                 {"no verb, no noun before", false, false, false, false, 0}}) {
    kt::AaBuilder b;
    uint8_t they = b.word("BOXES", 0x10), all = b.word("ALL", 0x24), next = b.word("NEXT", 0x48);
    // POS 0x10 instead of 0x04 makes the same climb end without a verb.
    uint8_t verb = b.word("GO", c.verb_found ? 0x04 : 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(next)[INFGV] = verb;  // the search climbs from the infinitive to its verb
    if (c.subject) A(verb)[PSUBJ] = they;
    if (c.boundary) A(all)[B51] = B51_SSU;
    if (c.noun_before) A(they)[B12] = B12_CN;
    A(they)[B11] = B11_AN;
    CW = all;
    LEXALLRT();
    EXPECT_EQ(A(all)[LXMNG], c.value) << c.what;
    EXPECT_EQ(A(all)[B32], c.value ? they : 0) << c.what;
    EXPECT_EQ(A(all)[B11], c.value ? B11_AN : 0) << c.what;
  }
}

}  // namespace
