// LESCANRT and LEXCANRT: PODER, SABER and NO PODER DEJAR DE.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Runs LESCANRT on CAN in small hand-linked sentences and checks which Spanish verb it receives,
// along with its value and semantic category. The choice depends on the infinitive, the subject,
// negation and the question mark in B50, so the cases vary those links and bytes. The negative
// idioms also change a second word, HELP or BUT. The last test calls LEXCANRT directly as well, to
// see which word it stores in B32 when CAN has no infinitive.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// HE CAN <verb> THE <object> .
struct Words {
  kt::AaBuilder b;
  uint8_t he, can, verb, the, object, stop;
  explicit Words(const char* text = "SWIM", uint8_t verb_pos = 0x48) {
    he = b.word("HE", 0x70);
    can = b.word("CAN", 0x08);
    verb = b.word(text, verb_pos);
    the = b.word("THE", 0x3C);
    // DOING is in the sentence but not linked, so the verb has no object until a case sets OBJ.
    // That link alone turns PLAY from PODER into SABER.
    object = b.word("DOING", 0x4C);
    stop = b.word(".", 0xCC);
    b.finish();
    A(can)[PSUBJ] = he;
    A(can)[INF] = verb;
    // The subject is human by default, so rows about a thing must clear B11 as well as change POS.
    A(he)[B11] = B11_HU;
    CW = can;
  }
};

TEST(Lescanrt, TheInfinitiveAndTheSubjectChooseTheVerb) {
  struct Case {
    const char* what;
    const char* verb;
    std::function<void(Words&)> set;
    uint8_t value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"he can swim", "SWIM", [](Words&) {}, 1, "SABER"},
      {"he can speak", "SPEAK", [](Words&) {}, 1, "SABER"},
      {"he can play the piano", "PLAY", [](Words& s) { A(s.verb)[OBJ] = s.object; }, 1, "SABER"},
      {"he can play", "PLAY", [](Words&) {}, 1, "PODER"},
      {"he can see", "SEE", [](Words& s) { Set_cat(s.verb, 0x2B40); }, 2, "PODER"},
      {"it can be opened", "OPEN", [](Words& s) { A(s.verb)[B3] = B3_PSV; }, 3, "PODER"},
      {"the valve can open", "OPEN", [](Words& s) { A(s.he)[POS] = 0x10, A(s.he)[B11] = 0; }, 3, "PODER"},
      {"can he swim ?", "SWIM", [](Words& s) { A(s.can)[B50] = 0x40; }, 4, "PODER"},
      {"can the valve swim ?", "SWIM", [](Words& s) { A(s.can)[B50] = 0x40, A(s.he)[POS] = 0x10, A(s.he)[B11] = 0; }, 3,
       "PODER"},
      {"a noun CAN", "SWIM", [](Words& s) { A(s.can)[POS] = 0x10; }, 0, "LATA"},
      {"no subject", "SWIM", [](Words& s) { A(s.can)[PSUBJ] = 0; }, 0, "LATA"},
  };
  for (const Case& c : cases) {
    Words s(c.verb);
    // LATA is loaded before the case is applied, so the rows with value 0 show that the existing
    // meaning is left in place.
    s.b.meaning(s.can, 0x41000001, "LATA");
    c.set(s);
    LESCANRT();
    EXPECT_EQ(A(s.can)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(s.can), c.text) << c.what;
    // The category is expected exactly when a value was chosen, whichever verb it stands for.
    EXPECT_EQ(Tst_smc(s.can, 0x0880), c.value ? 1 : 0) << c.what;
  }
}

TEST(Lescanrt, CannotHelpDoing) {
  Words s("HELP");
  A(s.can)[B50] = B50_NEG;
  A(s.verb)[OBJ] = s.object;
  LESCANRT();
  EXPECT_EQ(A(s.can)[LXMNG], 6);
  EXPECT_EQ(meaning(s.can), "PODER");
  EXPECT_EQ(Tst_smc(s.can, 0x0880), 1);
  // The two Spanish verbs are split over two words here: CAN holds PODER and HELP itself becomes
  // DEJAR.
  EXPECT_EQ(meaning(s.verb), "DEJAR");
  EXPECT_EQ(A(s.verb).B194->meaning_code, 0xC0000065u);
  EXPECT_EQ(Tst_smc(s.verb, 0x0180), 1);
  EXPECT_EQ(A(s.verb)[B53], 0);
}

TEST(Lescanrt, CannotButDo) {
  // HE CANNOT BUT WAIT : with a skipped adverb before BUT
  kt::AaBuilder b;
  // The declarators are evaluated from left to right, so the words enter the table in sentence
  // order.
  uint8_t he = b.word("HE", 0x70), can = b.word("CANNOT", 0x08), really = b.word("REALLY", 0x30),
          but = b.word("BUT", 0x6C), wait = b.word("WAIT", 0x48);
  b.word(".", 0xCC);
  b.finish();
  (void)really;
  A(can)[PSUBJ] = he;
  A(can)[INF] = wait;
  A(can)[B50] = B50_NEG;
  CW = can;
  LESCANRT();
  EXPECT_EQ(A(can)[LXMNG], 6);
  // WAIT has to keep its own meaning, so CAN carries both verbs. BUT is marked as translated and
  // takes the category 0x0180 that HELP gets in the test above.
  EXPECT_EQ(meaning(can), "PODER DEJAR");
  EXPECT_EQ(A(but)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(Tst_smc(but, 0x0180), 1);
}

TEST(Lexcanrt, CanWithoutInfinitiveStandsForAVerb) {
  // THEY OPEN IT WHEN HE CAN : the predicate of CAN's clause; and a conjunct
  kt::AaBuilder b;
  uint8_t they = b.word("THEY", 0x70), open = b.word("OPEN", 0x04), when = b.word("WHEN", 0x5C),
          he = b.word("HE", 0x70), can = b.word("CAN", 0x08);
  b.word(".", 0xCC);
  b.finish();
  (void)they;
  A(can)[PSUBJ] = he;
  A(when)[B99] = 1;  // the clause opens at WHEN
  A(when)[SPRED] = open;
  CW = can;
  LESCANRT();
  EXPECT_EQ(A(can)[LXMNG], 5);
  // OPEN is reached through the clause: CAN belongs to the one opened by WHEN, whose SPRED names
  // OPEN.
  EXPECT_EQ(A(can)[B32], open);
  EXPECT_EQ(meaning(can), "PODER");
  // the clause's predicate is CAN itself: no value
  A(when)[SPRED] = can;
  // The same words are used again, so the results of the first call are cleared; otherwise they
  // could pass for new ones.
  A(can)[LXMNG] = 0, A(can)[B32] = 0;
  LEXCANRT();
  EXPECT_EQ(A(can)[LXMNG], 0);
  // a conjunct with its infinitive
  A(can)[B48] = open;
  // THEY serves only as a recognisable target: B32 must hold the conjunct's infinitive, not the
  // conjunct OPEN.
  A(open)[INF] = they;
  LEXCANRT();
  EXPECT_EQ(A(can)[B32], they);
}

}  // namespace
