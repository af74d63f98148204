// LESIMPAD and LEXIMPAD: IT IS NECESSARY FOR HIM TO GO and its kin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// IT IS ADJECTIVE FOR HIM TO GO .
struct Necessary {
  kt::AaBuilder b;
  // Positions in the sentence, in this order from 1 to 7, with the period as word 8.
  uint8_t it, is, adj, prep, him, to, go;
  explicit Necessary(const char* adjective = "NECESSARY", const char* subject = "IT") {
    it = b.word(subject, 0x24);
    is = b.word("IS", 0x40);
    adj = b.word(adjective, 0x20);
    prep = b.word("FOR", 0x50);
    him = b.word("HIM", 0x74);
    to = b.word("TO", 0xA8);
    go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(it, 0x40000001, "ELLO");
    b.meaning(adj, 0x80000002, "NECESARIO");
    // The adjective is tied to IS, to its subject and to GO, but FOR and HIM are left without
    // links. The plain fixture therefore reads as IT IS NECESSARY TO GO, and a test that wants FOR
    // HIM has to add those links itself.
    A(adj)[LINKGVR] = is;
    A(adj)[PSUBJ] = it;
    A(adj)[INF] = go;
    A(adj)[B134] = 0x40;
    // CW is set last, and LESIMPAD is left to the test, which can still change links before the
    // call.
    CW = adj;
  }
};

TEST(Lesimpad, ItIsNecessaryForHimToGo) {
  Necessary s;
  A(s.adj)[PCOMP] = s.prep;
  A(s.prep)[OBJ] = s.him;
  // The back link from HIM to FOR is written by hand, so that its removal can be checked below.
  A(s.him)[B28] = s.prep;
  kt::TraceFile trace;
  LESIMPAD();
  EXPECT_EQ(A(s.adj)[LXMNG], 1);
  EXPECT_EQ(A(s.it)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_STREQ(A(s.it).B198, "");
  EXPECT_TRUE(trace.has("Word: 01 LESIMPAD SETS THIS WORD TRANSLATED\n")) << trace.text();
  // FOR is the word that carries the QUE of the clause.
  EXPECT_STREQ(A(s.prep).B198, "QUE");
  EXPECT_EQ(A(s.adj)[B44], 0x81);
  EXPECT_EQ(A(s.go)[B41], 0x82);
  // HIM stops being the object of FOR and becomes the clause subject, with GO naming it in PSUBJ.
  // A back link left standing would give it both roles.
  EXPECT_EQ(A(s.him)[B28], 0);
  EXPECT_EQ(A(s.him)[B34] & B34_CLSBJ, B34_CLSBJ);
  EXPECT_EQ(A(s.go)[PSUBJ], s.him);
}

TEST(Lesimpad, TheValueChoosesHowTheInfinitiveFollows) {
  struct Case {
    const char* what;
    const char* adjective;
    std::function<void(Necessary&)> set;
    uint8_t value;
  };
  // With a subject other than IT the adjective matters. NECESSARY and POSSIBLE give 5, and
  // NECESSARY does so even when GO has an object. EASY gives 3 without an object, 0 with one, and
  // 5 when TO has BPQ 0x6A.
  const std::vector<Case> cases = {
      {"it is necessary to go", "NECESSARY", [](Necessary&) {}, 2},
      {"it ... with IT of value 3", "NECESSARY", [](Necessary& s) { A(s.it)[LXMNG] = 3; }, 5},
      {"it without infinitive", "NECESSARY", [](Necessary& s) { A(s.adj)[INF] = 0; }, 0},
      {"another: an -ING subject with an object", "NECESSARY",
       [](Necessary& s) { A(s.it)[POS] = 0x48, A(s.it)[OBJ] = s.him, A(s.adj)[PSUBJ] = s.it; }, 4},
      {"another subject, TO of BPQ 0x6A", "EASY", [](Necessary& s) { A(s.to)[BPQ] = 0x6A; }, 5},
      {"another subject, infinitive with object, NEC", "NECESSARY", [](Necessary& s) { A(s.go)[OBJ] = s.him; }, 5},
      {"another subject, infinitive with object", "EASY", [](Necessary& s) { A(s.go)[OBJ] = s.him; }, 0},
      {"another subject", "POSSIBLE", [](Necessary&) {}, 5},
      {"another subject, other adjective", "EASY", [](Necessary&) {}, 3},
      {"not a predicate", "EASY", [](Necessary& s) { A(s.adj)[LINKGVR] = 0; }, 0},
  };
  for (const Case& c : cases) {
    // The label is also input: one that begins with "another" gets TASK as the subject and every
    // other label gets IT. Rewording a label can therefore change the sentence under test.
    Necessary s(c.adjective, std::string(c.what).rfind("another", 0) == 0 ? "TASK" : "IT");
    // The change is applied after the constructor has set its links, so a row can also remove one,
    // as with INF or LINKGVR.
    c.set(s);
    LESIMPAD();
    EXPECT_EQ(A(s.adj)[LXMNG], c.value) << c.what;
  }
}

TEST(Lesimpad, TheTransferSetsTheInfinitiveCodes) {
  // The unchanged fixture takes value 2: IT gets gender and number 0x81 and GO the infinitive form
  // 0x80.
  Necessary to_go;
  LESIMPAD();
  EXPECT_EQ(A(to_go.it)[B44], 0x81);
  EXPECT_EQ(A(to_go.go)[B46], 0x80);
  EXPECT_EQ(Tst_smc(to_go.adj, 0x0880), 1);

  // Each fixture reuses word numbers 1 to 7 of the same global records, so the checks on one must
  // be finished before the next is built.
  Necessary easy("EASY", "TASK");
  LESIMPAD();
  EXPECT_EQ(Tst_smc(easy.adj, 0x0180), 1);
  EXPECT_EQ(A(easy.it)[B53], 0);

  Necessary possible("POSSIBLE", "TASK");
  // Both codes are planted so that their removal can be seen. Value 5 has to take off 0x0180 and
  // 0x0801 and put on 0x0880 and 0x0101.
  Set_smc(possible.adj, 0x0180);
  Set_smc(possible.adj, 0x0801);
  LESIMPAD();
  EXPECT_EQ(Tst_smc(possible.adj, 0x0180), 0);
  EXPECT_EQ(Tst_smc(possible.adj, 0x0801), 0);
  EXPECT_EQ(Tst_smc(possible.adj, 0x0880), 1);
  EXPECT_EQ(Tst_smc(possible.adj, 0x0101), 1);
}

// IT IS NECESSARY THAT HE GOES: the verb of the THAT clause takes the
// subjunctive; a THAT that does not follow the adjective, or another
// subject than IT, leaves the clause alone.
TEST(Lesimpad, AThatClauseAfterItIsNecessaryIsInTheSubjunctive) {
  struct Case {
    const char* what;
    const char* subject;
    bool that_next;
    uint8_t value, b41;
  } cases[] = {
      {"it is necessary that he goes", "IT", true, 6, 0x02},
      {"it is necessary, that he goes", "IT", false, 0, 0},
      {"the task is necessary that he goes", "TASK", true, 0, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t it = b.word(c.subject, 0x24), is = b.word("IS", 0x40), adj = b.word("NECESSARY", 0x20);
    // The comma moves THAT from word 4 to word 5, so it no longer stands right after the
    // adjective.
    if (!c.that_next) b.word(",", 0x60);
    uint8_t that = b.word("THAT", 0x5C), he = b.word("HE", 0x70), goes = b.word("GOES", 0x04);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(adj, 0x80000002, "NECESARIO");
    A(adj)[LINKGVR] = is;
    A(adj)[PSUBJ] = it;
    A(adj)[B134] = 0x40;
    // Each word of the clause names GOES as its verb, which gives a path from THAT to the word
    // that takes the subjunctive.
    for (uint8_t w : {that, he, goes}) A(w)[SPRED] = goes;
    CW = adj;
    LESIMPAD();
    EXPECT_EQ(A(adj)[LXMNG], c.value) << c.what;
    EXPECT_EQ(A(goes)[B41], c.b41) << c.what;
  }
}

}  // namespace
