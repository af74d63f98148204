// LESHAVER and LEXHAVER: HAVE as TENER, TENER QUE, the causative HACER and
// COMER, with the link repairs of the decision.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// The tests build a clause around HAVE, set the links the decision reads, and pass the word with
// this number to kt::run_lexical. They then check three layers of the result: the value in LXMNG,
// the Spanish meaning and code attached to HAVE, and the links and form bits changed on the
// neighbouring words. Several values share one meaning, as 1, 2 and 7 all give TENER while 4 gives
// HACER, so the meaning alone does not show which branch ran.
constexpr unsigned HAVE = 39;

TEST(Leshaver, TheCarRepairedBecomesAnInfinitiveRightAfterHacer) {
  kt::AaBuilder b;
  b.word("I", 0x70);
  uint8_t have = b.word("HAVE", 0x04);
  b.word("THE", 0x3C);
  uint8_t car = b.word("CAR", 0x10);
  uint8_t repaired = b.word("REPAIRED", 0x38);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  A(have)[B3] = B3_PR;
  set_link(have, OBJ, car);
  // REPAIRED enters as the second object of HAVE with POS 0x38. The decision must turn it into an
  // infinitive, POS 0x48, and move it to the INF link.
  set_link(have, OBJ2, repaired);
  kt::TraceFile trace;
  kt::run_lexical(have, HAVE);
  EXPECT_EQ(A(repaired)[POS], 0x48);
  EXPECT_TRUE(trace.has("Word: 05 LEXHAVER CHANGES POS TO 48\n")) << trace.text();
  EXPECT_TRUE(trace.has("Word: 02 LEXHAVER SETS 2131\n"));
  EXPECT_EQ(A(have)[INF], repaired);
  EXPECT_EQ(A(repaired)[INFGV], have);
  // Both ends of the old link have to be cleared, the OBJ2 of HAVE and the B29 of REPAIRED.
  // Otherwise the same word would be second object and infinitive at once.
  EXPECT_EQ(A(have)[OBJ2], 0);
  EXPECT_EQ(A(repaired)[B29], 0);
  EXPECT_EQ(A(have)[LXMNG], 4);
  EXPECT_EQ(A(have)[B6] & B6_GOI, B6_GOI);
  EXPECT_EQ(kt::lex_code(have), 0xC0000088u);
  EXPECT_EQ(kt::lex_meaning(have), "HACER");
  EXPECT_EQ(A(repaired)[B46] & 0x80, 0x80);
  EXPECT_EQ(A(repaired)[B49] & 0x10, 0x10);
  // The source order is 1 to 6, with HAVE 2, THE 3, CAR 4 and REPAIRED 5. The infinitive moves up
  // behind HACER, which gives 1, 2, 5, 3, 4, 6.
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{1, have, repaired, 3, car, stop}));
}

TEST(Leshaver, AnAgentOrAPastHaveKeepsTheParticipleAnInfinitiveOnlyWhereTheRulesSay) {
  // A past HAVE with a participle that an agent phrase follows is no clause
  // end: the participle is a second object (value 7, TENER).
  kt::AaBuilder b;
  uint8_t have = b.word("HAD", 0x04);
  uint8_t car = b.word("CAR", 0x10);
  uint8_t repaired = b.word("REPAIRED", 0x38);
  uint8_t by = b.word("BY", 0x50);
  b.word("HIM", 0x74);
  b.word(".", 0xCC);
  b.finish();
  A(have)[B3] = B3_FUT;
  set_link(have, OBJ, car);
  set_link(have, OBJ2, repaired);
  set_link(repaired, OBJ, by);
  kt::TraceFile trace;
  kt::run_lexical(have, HAVE);
  EXPECT_EQ(A(have)[LXMNG], 7);
  // With value 7 REPAIRED stays a participle, where value 4 in the test above rewrites its POS to
  // 0x48.
  EXPECT_EQ(A(repaired)[POS], 0x38);
  EXPECT_TRUE(trace.has("Word: 03 LEXHAVER SETS B117 TO BE SAME AS B117 OF HAVE\n")) << trace.text();
  EXPECT_EQ(kt::lex_meaning(have), "TENER");
}

TEST(Leshaver, ACarIsTenerAndTheObjectTakesNoArticleUnlessItHasADeterminer) {
  // The three rounds give CAR no determiner, an indefinite one and a definite one. Only the first
  // may set B43_NO_ARTICLE, while value, code and meaning stay the same in all three.
  for (uint8_t det : {uint8_t{0}, B34_MODINDF, B34_MODDEF}) {
    kt::AaBuilder b;
    uint8_t have = b.word("HAVE", 0x04);
    uint8_t car = b.word("CAR", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(have, OBJ, car);
    kt::link_pair(have, SEMOBJ, SEMGVR, car);
    A(car)[B34] = det;
    kt::run_lexical(have, HAVE);
    EXPECT_EQ(A(have)[LXMNG], 1);
    EXPECT_EQ(kt::lex_code(have), 0xC0000086u);
    EXPECT_EQ(kt::lex_meaning(have), "TENER");
    EXPECT_EQ(A(car)[B43] & B43_NO_ARTICLE, det ? 0 : B43_NO_ARTICLE) << int(det);
  }
}

TEST(Leshaver, AnObjectWithItsOwnInfinitiveGetsQueBeforeTheInfinitive) {
  struct Case {
    const char* object;
    uint8_t b6;  // of the infinitive
  };
  for (Case c : {Case{"WORK", B6_ATRAN}, Case{"SOMETHING", 0}}) {
    kt::AaBuilder b;
    uint8_t i = b.word("I", 0x70);
    uint8_t have = b.word("HAVE", 0x04);
    uint8_t obj = b.word(c.object, 0x10);
    uint8_t to = b.word("TO", 0xA8);
    uint8_t dov = b.word("DO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(to, 0, "A");
    A(i)[B11] = B11_HU;
    kt::link_pair(have, SEMAGNT, SEMPRED, i);
    A(have)[PSUBJ] = i;
    set_link(have, OBJ, obj);
    // The infinitive belongs to the object here and not to HAVE. That is the link the decision has
    // to take apart.
    set_link(obj, INF, dov);
    A(obj)[B6] = B6_GI;
    A(dov)[B6] = c.b6;
    kt::TraceFile trace;
    kt::run_lexical(have, HAVE);
    EXPECT_EQ(A(have)[LXMNG], 2) << c.object;
    EXPECT_TRUE(trace.has("Word: 03 LEXHAVER CANCELS 2131\n")) << trace.text();
    EXPECT_TRUE(trace.has("Word: 03 LEXHAVER SETS OFF GI\n"));
    EXPECT_EQ(A(obj)[INF], 0);
    EXPECT_EQ(A(obj)[B6] & B6_GI, 0);
    EXPECT_EQ(A(dov)[SEMOBJ], obj);
    EXPECT_EQ(A(dov)[SEMAGNT], i);
    EXPECT_EQ(A(obj)[B27], dov);
    // TO has the meaning A of its own, but the text placed in B198 must be QUE. Both rows expect
    // it, whether or not the infinitive carries B6_ATRAN.
    EXPECT_STREQ(A(to).B198, "QUE") << c.object;
    EXPECT_EQ(A(dov)[B46] & 0x80, 0x80);
    EXPECT_EQ(kt::lex_meaning(have), "TENER");
  }
}

TEST(Leshaver, LunchIsEatenExceptWithAPresentHave) {
  struct Case {
    uint8_t b3;
    const char* meaning;
    uint32_t code;
  };
  // A zero tense goes with the past here and gives the stem COM. CAR with the same zero tense is
  // TENER in an earlier test, so tense alone does not choose the meaning.
  for (Case c : {Case{B3_PA, "COM", 0xC0000002}, Case{0, "COM", 0xC0000002}, Case{B3_PR, "TENER", 0xC0000086}}) {
    kt::AaBuilder b;
    uint8_t have = b.word("HAD", 0x04);
    uint8_t lunch = b.word("LUNCH", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(have)[B3] = c.b3;
    set_link(have, OBJ, lunch);
    kt::link_pair(have, SEMOBJ, SEMGVR, lunch);
    Set_cat(lunch, 0x4001);
    kt::run_lexical(have, HAVE);
    EXPECT_EQ(kt::lex_meaning(have), c.meaning) << int(c.b3);
    EXPECT_EQ(kt::lex_code(have), c.code);
  }
}

TEST(Leshaver, HimComeWithAHumanAgentIsAQueClause) {
  kt::AaBuilder b;
  b.word("I", 0x70);
  uint8_t have = b.word("HAVE", 0x04);
  uint8_t him = b.word("HIM", 0x74);
  uint8_t come = b.word("COME", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(have)[B3] = B3_PR;
  A(him)[B11] = B11_HU;
  set_link(have, OBJ, him);
  kt::link_pair(have, SEMOBJ, SEMGVR, him);
  set_link(have, INF, come);
  // HIM is the object of HAVE and also the semantic agent of COME, which lets it become the
  // subject of the new clause.
  kt::link_pair(come, SEMAGNT, SEMPRED, him);
  kt::TraceFile trace;
  kt::run_lexical(have, HAVE);
  EXPECT_EQ(A(have)[LXMNG], 4);
  EXPECT_TRUE(trace.has("Word: 02 LESHAVER SETS UP ''THAT'' CLAUSE\n")) << trace.text();
  EXPECT_EQ(kt::lex_meaning(have), "HACER");
  // HAVE is word 2, so B18 of word zero holds 3, the position of HIM, where the QUE clause opens.
  EXPECT_EQ(word_zero()[B18], have + 1);
  EXPECT_EQ(A(him)[B34] & B34_CLSBJ, B34_CLSBJ);
  // 0x82 is the subjunctive bit 0x02 together with the present 0x80.
  EXPECT_EQ(A(come)[B41], 0x82);
}

TEST(Leshaver, AnImperativeHaveLinksEachCoordinatedParticipleAsASecondObject) {
  kt::AaBuilder b;
  uint8_t have = b.word("HAVE", 0x04);
  uint8_t x = b.word("X", 0x10);
  uint8_t y1 = b.word("CLEANED", 0x38);
  b.word("AND", 0x68);
  uint8_t y2 = b.word("PAINTED", 0x38);
  uint8_t agent = b.word("Q", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(have)[B50] = B50_IMPRT;
  set_link(have, OBJ, x);
  set_link(y2, RMOD, x);
  // The participles are chained both ways: B48 leads from PAINTED back to CLEANED and B47 leads
  // forward again. The routine needs the chain to reach CLEANED, as set_link ties only PAINTED to
  // X.
  A(y2)[B48] = y1;
  A(y1)[B47] = y2;
  A(y1)[B17] = x;
  // The agent is given to HAVE alone. The check on SEMAGNT below shows that it is passed on to the
  // participle.
  kt::link_pair(have, SEMAGNT, SEMPRED, agent);
  kt::run_lexical(have, HAVE);
  EXPECT_EQ(A(have)[LXMNG], 7);
  // OBJ2 holds a single word, so it names the last participle, while B29 of both participles
  // points back to HAVE.
  EXPECT_EQ(A(have)[OBJ2], y2);
  EXPECT_EQ(A(y2)[B29], have);
  EXPECT_EQ(A(y1)[B29], have);
  // The old ties to X must go on both participles and on X itself, or they would still count as
  // its modifiers.
  EXPECT_EQ(A(y2)[B17], 0);
  EXPECT_EQ(A(y1)[B17], 0);
  EXPECT_EQ(A(x)[B27], 0);
  EXPECT_EQ(A(y2)[SEMAGNT], agent);
  EXPECT_EQ(kt::lex_meaning(have), "TENER");
}

}  // namespace
