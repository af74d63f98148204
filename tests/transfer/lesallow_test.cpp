// LESALLOW and LEXALLOW: the renderings of ALLOW and its QUE clause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

// Gives - for a word without a meaning or text, so a wrong result fails as a readable mismatch
// instead of reading through a null pointer.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }
uint32_t code(unsigned w) { return A(w).B194 ? A(w).B194->meaning_code : 0; }

// Runs the pass rather than LESALLOW itself: B56 = 7 selects the routine from the real table, the
// human object with an infinitive gives meaning number 3, and the clause marks follow from that.
TEST(Lesallow, TheProgramAllowsTheUserToChangeTheFile) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.word("PROGRAM", 0x10);
  uint8_t allows = b.word("ALLOWS", 0x04);
  b.word("THE", 0x3C);
  uint8_t user = b.word("USER", 0x10);
  b.word("TO", 0xA8);
  uint8_t change = b.word("CHANGE", 0x48);
  b.word("THE", 0x3C);
  b.word("FILE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  b.meaning(allows, 0xC0000001, "PERMITIR");
  A(allows)[LXNUM] = 7;
  A(allows)[B3] = B3_PR;
  A(allows)[B6] = B6_GOI;
  set_link(allows, OBJ, user);
  A(allows)[SEMOBJ] = user;
  set_link(allows, INF, change);
  A(user)[B11] = B11_HU;
  kt::TraceFile trace;
  eslexctl();
  EXPECT_EQ(A(allows)[LXMNG], 3);
  EXPECT_EQ(code(allows), 0xC0000003u);
  EXPECT_EQ(meaning(allows), "PERMIT");
  EXPECT_EQ(A(allows).B194->next, nullptr);
  EXPECT_EQ(Tst_smc(allows, 0x0110), 1);
  // Word zero records the word right after the verb, 3 + 1 = 4, which is the THE of THE USER and
  // not the noun, so the clause starts before the article.
  EXPECT_EQ(word_zero()[B18], allows + 1);
  EXPECT_EQ(A(user)[B34] & B34_CLSBJ, B34_CLSBJ);
  EXPECT_EQ(A(user)[B28], 0);
  EXPECT_EQ(A(change)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(change)[B41], 0x82);
  EXPECT_TRUE(trace.has("WD 03: Executing Lexical LESALLOW\n"));
  EXPECT_TRUE(trace.has("Word: 03 LESALLOW SETS UP ''THAT'' CLAUSE\n")) << trace.text();
}

// X ALLOW Y FOR Z . (Y's text may be another) with the bytes of each case
// set on it.
struct Words {
  kt::AaBuilder b;
  // Members are built in declaration order, so X is word 1 and ALLOW word 2 before the constructor
  // adds words 3 to 6. The builder has to stay declared first.
  uint8_t x = b.word("X", 0x10), allow = b.word("ALLOW", 0x04), y, prep, z, stop;
  explicit Words(const char* after = "Y") {
    y = b.word(after, 0x10);
    prep = b.word("FOR", 0x50);
    z = b.word("Z", 0x10);
    stop = b.word(".", 0xCC);
    b.finish();
    b.meaning(allow, 0xC0000001, "PERMITIR");
    b.meaning(prep, 0x00000000, "PARA");
    CW = allow;
  }
};

struct DecisionCase {
  const char* what;
  std::function<void(Words&)> set;
  uint8_t value;
  // The text of word 3. The rows for a passive before FOR change it, because there the routine
  // must find FOR directly after the verb.
  const char* after = "Y";
};

TEST(Lexallow, ChoosesTheMeaningNumberOfTheConstruction) {
  // The rows without SEMOBJ look at the next word instead: B34 0x08 gives 4 whether it stands on
  // the object or on the word after ALLOW.
  const std::vector<DecisionCase> cases = {
      {"allow for", [](Words& s) { set_link(s.allow, PCOMP, s.prep); }, 6},
      {"allow with another preposition", [](Words& s) { set_link(s.allow, PCOMP, s.y); }, 0},
      {"no object, next word admits", [](Words& s) { A(s.y)[B34] = 0x08; }, 4},
      {"no object", [](Words&) {}, 1},
      {"object admits", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.y)[B34] = 0x08; }, 4},
      {"human object + infinitive",
       [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.allow)[B6] = B6_GOI, set_link(s.allow, INF, s.z), A(s.y)[B11] = B11_HU; },
       3},
      {"ambiguous object + infinitive",
       [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.allow)[B6] = B6_GOI, set_link(s.allow, INF, s.z), A(s.y)[B11] = B11_AMB; },
       3},
      {"thing object + infinitive",
       [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.allow)[B6] = B6_GOI, set_link(s.allow, INF, s.z); }, 2},
      {"second object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, set_link(s.allow, OBJ2, s.z); }, 5},
      {"passive before FOR", [](Words& s) { A(s.allow)[SEMOBJ] = s.x, A(s.allow)[B3] = B3_PSV; }, 6, "FOR"},
      {"passive before FOR with its object",
       [](Words& s) { A(s.allow)[SEMOBJ] = s.x, A(s.allow)[B3] = B3_PSV, set_link(s.y, OBJ, s.z); }, 3, "FOR"},
      {"passive with object", [](Words& s) { A(s.allow)[SEMOBJ] = s.x, A(s.allow)[B3] = B3_PSV, set_link(s.allow, OBJ, s.y); }, 5},
      {"plain object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y; }, 3},
      {"time object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.y)[B132] = B132_TP; }, 0},
      {"measure object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, Set_cat(s.y, 0x1510); }, 0},
      {"unit object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, Set_cat(s.y, 0x2802); }, 0},
      {"quantity object", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, A(s.y)[B11] = B11_QUAN; }, 0},
  };
  for (const DecisionCase& c : cases) {
    Words s(c.after);
    c.set(s);
    // Zero beforehand, so a 0 result means that LEXALLOW chose no value. It leaves time, measure,
    // unit and quantity objects that way.
    A(s.allow)[LXMNG] = 0;
    LEXALLOW();
    EXPECT_EQ(A(s.allow)[LXMNG], c.value) << c.what;
  }
}

TEST(Lexallow, FindingNoValueLeavesTheNumberAsItStands) {
  Words s;
  A(s.allow)[SEMOBJ] = s.y;
  A(s.y)[B11] = B11_QUAN;
  // A value LEXALLOW gives in none of the constructions above, so finding it again proves that
  // nothing was written.
  A(s.allow)[LXMNG] = 9;
  LEXALLOW();
  EXPECT_EQ(A(s.allow)[LXMNG], 9);
}

// TIME has no time, unit or quantity mark here, so only the text of its modifier decides: ENOUGH
// and MORE leave 0, while MUCH falls through to the plain object's 3.
TEST(Lexallow, ModifiersEnoughAndMoreKeepTheQuantityReading) {
  for (const char* m : {"ENOUGH", "MORE", "MUCH"}) {
    kt::AaBuilder b;
    uint8_t allow = b.word("ALLOW", 0x04), mod = b.word(m, 0x28), time = b.word("TIME", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(allow)[SEMOBJ] = time;
    set_link(mod, LMOD, time);  // MOD modifies TIME: TIME's B26 names MOD
    CW = allow;
    LEXALLOW();
    EXPECT_EQ(A(allow)[LXMNG], std::string(m) == "MUCH" ? 3 : 0) << m;
  }
}

TEST(Lesallow, EachValueWritesItsVerb) {
  struct Case {
    uint8_t value;
    const char* what;
    std::function<void(Words&)> set;
    const char* text;
    uint32_t code;
  };
  // Two values split further. Value 1 gives D UN PLAZO when the word after the verb is marked
  // B132_TP, otherwise PERMIT; value 6 gives PERMIT for an agent that is a thing, and TENER EN
  // CUENTA for a living agent or none.
  const std::vector<Case> cases = {
      {1, "no object", [](Words&) {}, "PERMIT", 0xC0000003},
      {1, "time after", [](Words& s) { A(s.y)[B132] = B132_TP; }, "D UN PLAZO", 0xC000002D},
      {4, "admit", [](Words& s) { A(s.y)[B34] = 0x08; }, "ADMIT", 0xC0000003},
      {3, "object without infinitive", [](Words& s) { A(s.allow)[SEMOBJ] = s.y, set_link(s.allow, OBJ, s.y); },
       "PERMIT", 0xC0000003},
      {2, "thing object with infinitive",
       [](Words& s) { A(s.allow)[SEMOBJ] = s.y, set_link(s.allow, OBJ, s.y), set_link(s.allow, INF, s.z); },
       "PERMIT", 0xC0000003},
      {6, "allow for, no agent", [](Words& s) { set_link(s.allow, PCOMP, s.prep); }, "TENER EN CUENTA", 0xC0000086},
      {6, "allow for, living agent",
       [](Words& s) { set_link(s.allow, PCOMP, s.prep), A(s.allow)[SEMAGNT] = s.x, A(s.x)[B11] = B11_AN; },
       "TENER EN CUENTA", 0xC0000086},
      {6, "allow for, thing agent", [](Words& s) { set_link(s.allow, PCOMP, s.prep), A(s.allow)[SEMAGNT] = s.x; }, "PERMIT", 0xC0000003},
  };
  for (const Case& c : cases) {
    Words s;
    // Set in every row so that its removal for the value 1 PERMIT can be seen.
    A(s.allow)[B6] = B6_GOI;
    c.set(s);
    Set_smc(s.allow, 0x0004);  // dropped by the routine
    LESALLOW();
    EXPECT_EQ(A(s.allow)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(s.allow), c.text) << c.what;
    EXPECT_EQ(code(s.allow), c.code) << c.what;
    EXPECT_EQ(Tst_smc(s.allow, 0x0004), 0) << c.what;
    EXPECT_EQ(Tst_smc(s.allow, 0x0402), c.code == 0xC000002D) << c.what;
    EXPECT_EQ(Tst_smc(s.allow, 0x0110), c.value == 2 || c.value == 3) << c.what;
    // a clause only with object and infinitive
    EXPECT_EQ(word_zero()[B18], c.value == 2 ? s.allow + 1 : 0) << c.what;
    if (c.value == 1 && c.code == 0xC0000003) {
      EXPECT_EQ(A(s.allow)[B6] & B6_GOI, 0) << c.what;
    }
    if (c.value == 6) {
      EXPECT_EQ(A(s.prep)[B53] & B53_SETTR, B53_SETTR) << c.what;  // FOR is dropped
      EXPECT_STREQ(A(s.prep).B198, "") << c.what;
    }
  }
}

// PROHIB reverses ALLOW, so the negation has to flip with it: a negated ALLOW becomes plain
// PROHIB, and a plain ALLOW becomes negated PROHIB. A NO on the object already carries the
// negation, so it is used up instead.
TEST(Lesallow, ValueFiveMovesTheNegationIntoProhibit) {
  // NOT ALLOW ... : PROHIB without its negation
  {
    Words s;
    A(s.allow)[SEMOBJ] = s.y;
    set_link(s.allow, OBJ2, s.z);
    A(s.allow)[B50] = B50_NEG;
    LESALLOW();
    EXPECT_EQ(A(s.allow)[LXMNG], 5);
    EXPECT_EQ(meaning(s.allow), "PROHIB");
    EXPECT_EQ(A(s.allow)[B50] & B50_NEG, 0);
  }
  // ALLOW NO Z ... : the NO is settled and the verb keeps its form
  {
    // Word 3 holds NO and is linked to Z, which is the object here, so the routine can find it
    // among the object's modifiers.
    Words s("NO");
    A(s.allow)[SEMOBJ] = s.z;
    set_link(s.allow, OBJ, s.z);
    set_link(s.allow, OBJ2, s.x);
    set_link(s.y, LMOD, s.z);
    LESALLOW();
    EXPECT_EQ(meaning(s.allow), "PROHIB");
    EXPECT_EQ(A(s.y)[B53] & B53_SETTR, B53_SETTR);
    EXPECT_EQ(A(s.allow)[B50] & B50_NEG, 0);
    EXPECT_EQ(WP, s.y);
  }
  // ALLOW Z with another modifier, or none: the verb is negated
  for (bool modifier : {true, false}) {
    Words s;
    A(s.allow)[SEMOBJ] = s.z;
    set_link(s.allow, OBJ, s.z);
    set_link(s.allow, OBJ2, s.x);
    if (modifier) set_link(s.y, LMOD, s.z);
    LESALLOW();
    EXPECT_EQ(meaning(s.allow), "PROHIB");
    EXPECT_EQ(A(s.allow)[B50] & B50_NEG, B50_NEG);
    EXPECT_EQ(A(s.y)[B53], 0);
  }
}

// The two runs differ only in B11 of X, so the A mark on X and the four bytes written to the verb
// depend on the subject being human.
TEST(Lesallow, APassiveWithAHumanSubjectIntroducesItByA) {
  for (bool human : {true, false}) {
    Words s;
    // X IS ALLOWED: value 3 without object
    A(s.allow)[SEMOBJ] = s.y;
    // Word 3 is not FOR and the verb has no OBJ link, so the passive falls to value 3 and not to 6
    // or 5.
    A(s.allow)[B3] = B3_PSV;
    A(s.allow)[B12] = B12_CVB;
    A(s.allow)[PSUBJ] = s.x;
    A(s.x)[B11] = human ? B11_HU : B11_CON;
    LESALLOW();
    EXPECT_EQ(A(s.allow)[LXMNG], 3);
    EXPECT_EQ(A(s.x)[B43], human ? B43_COMPLETED_BY_A : 0);
    EXPECT_EQ(A(s.allow)[B46], human ? 0x01 : 0);
    EXPECT_EQ(A(s.allow)[B42], human ? 0x20 : 0);
    EXPECT_EQ(A(s.allow)[B44], human ? 0x81 : 0);
    EXPECT_EQ(A(s.allow)[B45], human ? 0x01 : 0);
  }
}

TEST(Lesallow, ValueZeroChangesNothing) {
  Words s;
  A(s.allow)[SEMOBJ] = s.y;
  A(s.y)[B11] = B11_QUAN;
  // The rows of EachValueWritesItsVerb lose this mark; here it has to survive, which shows that
  // LESALLOW leaves the word alone when no value is found.
  Set_smc(s.allow, 0x0004);
  LESALLOW();
  EXPECT_EQ(meaning(s.allow), "PERMITIR");
  EXPECT_EQ(Tst_smc(s.allow, 0x0004), 1);
}

}  // namespace
