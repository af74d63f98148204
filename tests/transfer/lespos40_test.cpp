// LESPOS40 and LEXPOS40: BE as SER, ESTAR, DEBER, IR, TENER or the
// imperfect subjunctive of WERE TO, and the relink of a predicate
// infinitive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
uint32_t code(unsigned w) { return A(w).B194 ? A(w).B194->meaning_code : 0; }

// SUBJECT BE X Y Z .  (the texts of X, Y, Z as each case needs)
struct Be {
  kt::AaBuilder b;
  uint8_t subject, be, x, y, z;
  // A case fills as many of X, Y and Z as it needs; the rest keep filler texts and no links. All
  // three start as class 0x10, so a case that wants another class must set it.
  Be(const char* s, const char* verb, const char* tx, const char* ty = "Y", const char* tz = "Z") {
    subject = b.word(s, 0x10);
    be = b.word(verb, 0x40);
    x = b.word(tx, 0x10);
    y = b.word(ty, 0x10);
    z = b.word(tz, 0x10);
    b.word(".", 0xCC);
    b.finish();
    // SER-DICT shows whether a verb was chosen: it survives where the text of BE is left alone, as
    // in THERE IS A PROBLEM.
    b.meaning(be, 0xC0000099, "SER-DICT");
    A(be)[PSUBJ] = subject;
    A(be)[B3] = B3_PR;
    CW = be;
  }
};

struct Case {
  const char* what;
  // Entries that a row leaves out are null; the loop puts Y and Z in their place.
  const char* texts[5];
  std::function<void(Be&)> set;
  uint8_t value;
  const char* text;
  uint32_t code;
};

TEST(Lespos40, BeBecomesTheVerbItsConstructionAsksFor) {
  // Value and text are both checked because neither follows from the other: EST comes with 1 or 2,
  // and $$$ with 1 or 3. OPEN has mark 0x0808 and gives EST, RED lacks it and gives $$$, and
  // NECESSARY has it but its B134 bit 0x40 outweighs it. Among the prepositions IN gives 2 and
  // EST, while FOR, FROM and OF give 1 and $$$.
  const std::vector<Case> cases = {
      {"the valve is open",
       {"VALVE", "IS", "OPEN"},
       [](Be& s) { A(s.be)[PRDNADJ] = s.x, A(s.x)[POS] = 0x20, Set_smc(s.x, 0x0808); }, 1, "EST", 0xC0000032},
      {"the valve is red",
       {"VALVE", "IS", "RED"}, [](Be& s) { A(s.be)[PRDNADJ] = s.x, A(s.x)[POS] = 0x20; }, 1, "$$$", 0xC0000045},
      {"it is necessary",
       {"IT", "IS", "NECESSARY"},
       [](Be& s) { A(s.be)[PRDNADJ] = s.x, A(s.x)[POS] = 0x20, A(s.x)[B134] = 0x40, Set_smc(s.x, 0x0808); }, 1,
       "$$$", 0xC0000045},
      {"it is a pipe", {"IT", "IS", "PIPE"}, [](Be& s) { A(s.be)[PRDNADJ] = s.x; }, 1, "$$$", 0xC0000045},
      {"there is a problem", {"THERE", "IS", "PROBLEM"}, [](Be&) {}, 1, "SER-DICT", 0xC0000099},
      {"the pipe is 3 m long",
       {"PIPE", "IS", "3", "M", "LONG"},
       [](Be& s) {
         // The number, the unit with category 0x2802 and LONG in MODR together give TENER. The
         // next row drops MODR and gets $$$.
         A(s.x)[POS] = 0xA0, A(s.be)[PRDNADJ] = s.y, Set_cat(s.y, 0x2802), A(s.y)[MODR] = s.z;
       },
       1, "TENER", 0xC0000086},
      {"the pipe is 3 m",
       {"PIPE", "IS", "3", "M"},
       [](Be& s) { A(s.x)[POS] = 0xA0, A(s.be)[PRDNADJ] = s.y, Set_cat(s.y, 0x2802); }, 1, "$$$", 0xC0000045},
      {"the box is in the room",
       {"BOX", "IS", "IN", "ROOM"}, [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 2, "EST", 0xC0000032},
      {"the meeting is like a party",
       {"MEETING", "IS", "LIKE", "PARTY"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the part is for the documents: purpose",
       {"PART", "IS", "FOR", "DOCUMENTS"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the letter is from John: origin",
       {"LETTER", "IS", "FROM", "JOHN"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the book is of the man",
       {"BOOK", "IS", "OF", "MAN"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the book is by John", {"BOOK", "IS", "BY", "JOHN"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the book is about the city", {"BOOK", "IS", "ABOUT", "CITY"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "$$$", 0xC0000045},
      {"the man is with the woman: a state",
       {"MAN", "IS", "WITH", "WOMAN"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 1, "EST", 0xC0000032},
      {"the meeting is at noon",
       {"MEETING", "IS", "AT", "NOON"},
       [](Be& s) { A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y, A(s.y)[B132] = 0x80; }, 3, "$$$", 0xC0000045},
      {"a human agent skips the preposition: the event is in the hall",
       {"EVENT", "IS", "IN", "HALL"},
       [](Be& s) {
         // With a human SEMAGNT the place IN HALL does not settle the value as IN ROOM does above.
         // The category 0x3401 of the subject gives 3 instead of 2.
         A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y, A(s.be)[SEMAGNT] = s.z, A(s.z)[B11] = B11_HU;
         Set_cat(s.subject, 0x3401);
       },
       3, "$$$", 0xC0000045},
      {"the pipe is there",
       {"PIPE", "IS", "THERE"}, [](Be& s) { A(s.be)[VERBADV] = s.x, A(s.x)[B138] = 0x40; }, 2, "EST", 0xC0000032},
      {"it is thus", {"IT", "IS", "THUS"}, [](Be& s) { A(s.be)[VERBADV] = s.x; }, 1, "$$$", 0xC0000045},
      {"it is soon", {"IT", "IS", "SOON"}, [](Be& s) { A(s.be)[VERBADV] = s.x; }, 1, "EST", 0xC0000032},
      {"where is it: the clause opens with WHERE",
       {"WHERE", "IS", "IT"}, [](Be& s) { A(s.subject)[B51] = 0; }, 2, "EST", 0xC0000032},
      {"when is it: a question opening with WHEN",
       {"WHEN", "IS", "IT"}, [](Be& s) { A(s.be)[B50] = B50_QUEST; }, 3, "$$$", 0xC0000045},
      {"when is she in the garden: a place gives ESTAR whatever the question word",
       {"WHEN", "IS", "IN", "GARDEN", "SHE"},
       [](Be& s) {
         A(s.be)[B50] = B50_QUEST, A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y;
         // The human agent keeps the value at 1, yet the place still gives EST; WHEN IS IT without
         // a place gives 3 and $$$.
         A(s.be)[SEMAGNT] = s.z, A(s.z)[B11] = B11_HU;
       },
       1, "EST", 0xC0000032},
      {"when is it there: a place adverb",
       {"WHEN", "IS", "THERE"},
       [](Be& s) { A(s.be)[B50] = B50_QUEST, A(s.be)[VERBADV] = s.x, A(s.x)[B138] = 0x40; }, 2, "EST",
       0xC0000032},
      {"when is it at noon: a time, not a place",
       {"WHEN", "IS", "AT", "NOON"},
       [](Be& s) { A(s.be)[B50] = B50_QUEST, A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y, A(s.y)[B132] = 0x80; }, 3,
       "$$$", 0xC0000045},
      {"when is it for the party: no place",
       {"WHEN", "IS", "FOR", "PARTY"},
       [](Be& s) { A(s.be)[B50] = B50_QUEST, A(s.be)[PCOMP] = s.x, A(s.x)[OBJ] = s.y; }, 3, "$$$", 0xC0000045},
  };
  for (const Case& c : cases) {
    Be s(c.texts[0], c.texts[1], c.texts[2], c.texts[3] ? c.texts[3] : "Y", c.texts[4] ? c.texts[4] : "Z");
    c.set(s);
    LESPOS40();
    EXPECT_EQ(A(s.be)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(s.be), c.text) << c.what;
    EXPECT_EQ(code(s.be), c.code) << c.what;
  }
}

// A question clause after a coordinating word opens with the word after it:
// HE AND WHERE IS IT takes ESTAR as WHERE IS IT does.
TEST(Lespos40, WhereAfterACoordinatingWordOpensTheClause) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70);
  b.word("AND", 0x64);
  // No index is kept for WHERE because no link leads to it. It has to be found from the clause
  // start: the first clause ends at HE, AND is passed over, and WHERE gives 2 and EST.
  b.word("WHERE", 0x30);
  uint8_t be = b.word("IS", 0x40);
  uint8_t it = b.word("IT", 0x70);
  b.word("?", 0xCC);
  b.finish();
  b.meaning(be, 0xC0000099, "SER-DICT");
  A(he)[B51] = B51_SSU;  // the first clause ends at HE
  A(be)[PSUBJ] = it;
  A(be)[B3] = B3_PR;
  CW = be;
  LESPOS40();
  EXPECT_EQ(A(be)[LXMNG], 2);
  EXPECT_EQ(meaning(be), "EST");
}

// SUBJECT BE TO INFINITIVE .
struct BeTo : Be {
  // Second names for X and Y of the base, which is built first. A copy of a BeTo would still refer
  // to the members of its source, so each object is used in place.
  uint8_t& to = x;
  uint8_t& inf = y;
  BeTo(const char* s, const char* verb, uint8_t inf_b3, uint8_t b140 = 0x10) : Be(s, verb, "TO", "GO") {
    A(to)[POS] = 0xA8;
    A(inf)[POS] = 0x48;
    A(inf)[B3] = inf_b3;
    A(be)[INF] = inf;
    A(be)[B140] = b140;
  }
};

TEST(Lespos40, BeWithAnInfinitiveIsDeberIrOrTheSubjunctive) {
  // A passive infinitive with a subject takes IR here. B46 and B45 get their 0x01 bits together,
  // as on the passive conjunct in the next test.
  BeTo done("TEST", "IS", B3_PSV);
  LESPOS40();
  EXPECT_EQ(A(done.be)[LXMNG], 4);
  EXPECT_EQ(meaning(done.be), "IR");
  EXPECT_EQ(code(done.be), 0xC00000AAu);
  EXPECT_EQ(Tst_smc(done.be, 0x0801), 1);
  EXPECT_EQ(A(done.be)[B46] & 0x01, 0x01);
  EXPECT_EQ(A(done.be)[B45] & 0x01, 0x01);

  for (uint8_t b140 : {0x10, 0x02}) {
    BeTo go("YOU", "ARE", 0, b140);
    LESPOS40();
    EXPECT_EQ(meaning(go.be), "DEB") << int(b140);
    EXPECT_EQ(code(go.be), 0xC0000002u) << int(b140);
    EXPECT_EQ(Tst_smc(go.be, 0x0880), 1) << int(b140);
  }

  BeTo no_subject("YOU", "ARE", B3_PSV);
  // The infinitive is passive as in the first case, but without PSUBJ the answer is DEB and not
  // IR.
  A(no_subject.be)[PSUBJ] = 0;
  LESPOS40();
  EXPECT_EQ(meaning(no_subject.be), "DEB");

  // an infinitive before BE is no IS TO DO
  BeTo before("YOU", "ARE", 0);
  // INF now names a word that stands before BE. Such a link must not count, so the value is 1.
  A(before.be)[INF] = before.subject;
  LESPOS40();
  EXPECT_EQ(A(before.be)[LXMNG], 1);
}

TEST(Lespos40, IfHeWereToGoMakesGoTheImperfectSubjunctive) {
  BeTo s("HE", "WERE", 0);
  A(s.subject)[B11] = B11_HU;
  A(s.be)[B3] = B3_PA;
  A(s.z)[POS] = 0x48;  // a second infinitive coordinated before GO: GO AND COME
  A(s.inf)[B48] = s.z;
  // GO is active and its conjunct passive. Both must take 0x42 in B41, while the passive one also
  // gets the 0x01 bits in B46 and B45.
  A(s.z)[B3] = B3_PSV;
  LESPOS40();
  // BE itself is not printed, so its dictionary text can stay.
  EXPECT_EQ(A(s.be)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(meaning(s.be), "SER-DICT");
  EXPECT_EQ(A(s.inf)[B41], 0x42);
  EXPECT_EQ(A(s.inf)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(s.inf)[B46], 0);
  EXPECT_EQ(A(s.z)[B41], 0x42);
  EXPECT_EQ(A(s.z)[B46] & 0x01, 0x01);
  EXPECT_EQ(A(s.z)[B45] & 0x01, 0x01);

  // GO is passive here and BE keeps B3_PR from the constructor. No subjunctive is made: B41 stays
  // 0 and BE becomes DEB.
  BeTo passive("HE", "WERE", B3_PSV);
  A(passive.subject)[B11] = B11_HU;
  LESPOS40();
  EXPECT_EQ(meaning(passive.be), "DEB");
  EXPECT_EQ(A(passive.inf)[B41], 0);
}

TEST(Lespos40, AboutToIsEstarAPuntoDeAndTakesThePredicateAsInfinitive) {
  Be s("HE", "IS", "ABOUT", "TO", "LEAVE");
  A(s.x)[POS] = 0x30;
  A(s.be)[VERBADV] = s.x;
  A(s.be)[PRDNADJ] = s.z;
  A(s.z)[POS] = 0x48;
  // PRDNADJ and LINKGVR are the two ends of one link, and B12_CN goes with it. All three must be
  // cleared when INF and INFGV take over, or LEAVE would hang from BE twice.
  A(s.z)[LINKGVR] = s.be;
  A(s.z)[B12] = B12_CN;
  kt::TraceFile trace;
  LESPOS40();
  EXPECT_EQ(A(s.be)[LXMNG], 5);
  EXPECT_STREQ(A(s.x).B198, "A PUNTO DE");
  EXPECT_EQ(A(s.z)[B46], 0x80);
  EXPECT_EQ(meaning(s.be), "EST");
  EXPECT_EQ(A(s.be)[PRDNADJ], 0);
  EXPECT_EQ(A(s.be)[INF], s.z);
  EXPECT_EQ(A(s.z)[INFGV], s.be);
  EXPECT_EQ(A(s.z)[LINKGVR], 0);
  EXPECT_EQ(A(s.z)[B12], 0);
  EXPECT_TRUE(trace.has("Word: 02 LEXPOS40 CANCELS 9697 AND SETS 2131\n")) << trace.text();
}

TEST(Lespos40, APredicateInfinitiveIsRelinkedAlongItsConjuncts) {
  // HIS AIM IS TO TEST AND TO REPAIR: a human subject gives 4 and DEBER
  Be s("MAN", "IS", "REPAIR", "AND", "TEST");
  A(s.subject)[B11] = B11_HU;
  A(s.be)[PRDNADJ] = s.x;
  A(s.be)[B140] = 0x10;
  // Both infinitives start with the predicate link so that the change can be seen on each. BE has
  // one INF slot, which takes REPAIR; TEST is tied to BE by its own INFGV.
  for (uint8_t v : {s.x, s.z}) A(v)[POS] = 0x48, A(v)[LINKGVR] = s.be, A(v)[B12] = B12_CN;
  A(s.x)[B48] = s.z;  // not before BE, linked to BE: relinked too
  LESPOS40();
  EXPECT_EQ(A(s.be)[LXMNG], 4);
  EXPECT_EQ(A(s.be)[INF], s.x);
  EXPECT_EQ(A(s.z)[INFGV], s.be);
  EXPECT_EQ(A(s.z)[LINKGVR], 0);
  EXPECT_EQ(meaning(s.be), "DEB");

  // a goal noun as subject keeps the predicate link: value 1, SER
  Be goal("AIM", "IS", "TEST");
  // Category 0x3B04 takes the place of the human mark used above, and the links must come out as
  // they went in.
  Set_cat(goal.subject, 0x3B04);
  A(goal.be)[PRDNADJ] = goal.x;
  A(goal.x)[POS] = 0x48;
  A(goal.x)[LINKGVR] = goal.be;
  LESPOS40();
  EXPECT_EQ(A(goal.be)[LXMNG], 1);
  EXPECT_EQ(A(goal.be)[PRDNADJ], goal.x);
  EXPECT_EQ(A(goal.x)[LINKGVR], goal.be);
}

TEST(Lespos40, ABeThatAlreadyHasItsMeaningIsLeftUntouched) {
  Be s("VALVE", "IS", "OPEN");
  A(s.be)[PRDNADJ] = s.x;
  A(s.x)[POS] = 0x20;
  Set_smc(s.x, 0x0808);
  // Without this the adjective with mark 0x0808 would give 1 and EST, as in THE VALVE IS OPEN.
  // With B101 set no value is chosen either, so LXMNG stays 0.
  A(s.be)[B101] = 'X';
  LESPOS40();
  EXPECT_EQ(A(s.be)[LXMNG], 0);
  EXPECT_EQ(meaning(s.be), "SER-DICT");
}

}  // namespace
