// LEXAARTN: the indefinite article used as PER becomes a preposition, on
// hand-made sentences (the links pass 1 would leave set by hand).
#include "english/lexaartn.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "types.h"

namespace {

// Every noun gets B12_CN and B4_SINGULAR. B132 stays zero unless the caller passes a flag such as
// B132_TP, so a plain noun like DOG carries no time marking.
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b132 = 0) {
  uint8_t w = b.word(text, 0x10, 0x10);
  A(w)[B12] = B12_CN;
  A(w)[B4] = B4_SINGULAR;
  A(w)[B132] = b132;
  return w;
}
// The article stands before its noun, so a test that builds its words in order has no head index
// yet. It passes 0 here and sets B16 itself once the noun exists.
uint8_t article(kt::AaBuilder& b, const char* text, uint8_t head) {
  uint8_t w = b.word(text, 0x3C, 0x3E);
  if (head) {
    A(w)[B16] = head;
    A(head)[B26] = w;
  }
  return w;
}

// The words are numbered from 1: A is 4, DOLLAR 5, the second A 6, DAY 7. That is why the trace
// must name word 06.
TEST(Lexaartn, ADollarADayMakesTheSecondAPreposition) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("THE", 0x3C, 0x3D);
  uint8_t man = noun(b, "MAN");
  b.word("PAYS", 0x04, 0x04);
  uint8_t a1 = b.word("A", 0x3C, 0x3E);
  uint8_t dollar = noun(b, "DOLLAR");
  uint8_t a2 = b.word("A", 0x3C, 0x3E);
  uint8_t day = noun(b, "DAY", B132_TP);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(1)[B16] = man;
  A(a1)[B16] = dollar;
  A(dollar)[B26] = a1;
  A(a2)[B16] = day;
  A(day)[B26] = a2;
  // Set beforehand so that the check for its removal can fail if LEXAARTN leaves the mark on the
  // noun.
  A(day)[B34] = B34_MODINDF;
  kt::TraceFile trace;
  LEXAARTN();
  EXPECT_TRUE(trace.has("Word: 06 LEXAARTN CHANGES POS TO 50\n")) << trace.text();
  EXPECT_EQ(A(a2)[POS], 0x50);
  EXPECT_EQ(A(a2)[BPQ], 0x50);
  EXPECT_EQ(A(a2)[LXMNG], 1);
  // The link between word 6 and word 7 changes kind. B16 and B26, which tied article to head, go
  // to zero at both ends, and B18 and B28 tie the new preposition to its object.
  EXPECT_EQ(A(a2)[B16], 0);
  EXPECT_EQ(A(a2)[B18], day);
  EXPECT_EQ(A(day)[B28], a2);
  EXPECT_EQ(A(day)[B26], 0);
  EXPECT_EQ(A(day)[B34] & B34_MODINDF, 0);
  // The first A follows a verb: unchanged.
  EXPECT_EQ(A(a1)[POS], 0x3C);
  EXPECT_EQ(A(a1)[LXMNG], 0);
}

// An adjective between the article and its head becomes the head's left
// modifier; a head with adverb function loses its adverb link.
TEST(Lexaartn, ModifierKeptAndAdverbLinkCut) {
  // DAY is built without B132_TP here, so the change must come about without that flag.
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t num = b.word("TEN", POS_NUM, POS_NUM);
  uint8_t a = b.word("A", 0x3C, 0x3E);
  uint8_t full = b.word("FULL", 0x20, 0x20);
  uint8_t day = noun(b, "DAY");
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(a)[B16] = day;
  // Both A (2) and FULL (3) point at DAY (4), but DAY's B26 can name just one of them. It starts
  // as 2 and must end as 3 once A stops being a modifier.
  A(full)[B16] = day;
  A(day)[B26] = a;
  A(day)[B12] |= B12_CADV;
  // The adverb link is stored at both ends, DAY's B33 and TEN's B23, so both have to be cleared or
  // one word would still point at the other.
  A(day)[B33] = num;
  A(num)[B23] = day;
  LEXAARTN();
  EXPECT_EQ(A(a)[POS], 0x50);
  EXPECT_EQ(A(day)[B26], full);
  EXPECT_EQ(A(day)[B12] & B12_CADV, 0);
  EXPECT_EQ(A(day)[B33], 0);
  EXPECT_EQ(A(num)[B23], 0);
}

// The builder is a plain function pointer, so the lambdas in the table can't capture anything.
// They leave out the closing period, which the test adds.
struct Unchanged {
  const char* name;
  void (*build)(kt::AaBuilder&);
};

// ctest lists a case by its name.
void PrintTo(const Unchanged& c, std::ostream* os) { *os << c.name; }

const Unchanged UNCHANGED[] = {
    {"AnHourAgo",
     [](kt::AaBuilder& b) {
       // HOUR is a time noun and is linked as the head of AN, yet the AGO after it must keep the
       // article as it is.
       noun(b, "MEETING");
       uint8_t an = b.word("AN", 0x3C, 0x3E);
       uint8_t hour = noun(b, "HOUR", B132_TP);
       A(an)[B16] = hour;
       b.word("AGO", 0x30, 0x30);
     }},
    {"ItTookHimAWeekToFinish",
     [](kt::AaBuilder& b) {
       b.word("IT", 0x70, 0x70);
       uint8_t took = b.word("TOOK", 0x04, 0x04);
       uint8_t him = b.word("HIM", 0x24, 0x24);
       // HIM stands directly before the article and is tied to TOOK through B29, so A WEEK follows
       // a verb's object, not a quantity.
       A(him)[B29] = took;
       uint8_t a = b.word("A", 0x3C, 0x3E);
       uint8_t week = noun(b, "WEEK", B132_TP);
       A(a)[B16] = week;
       b.word("TO", 0xA8, 0xA8);
       b.word("FINISH", 0x48, 0x48);
     }},
    {"ATimeAfterANumber",
     [](kt::AaBuilder& b) {
       // The same shape as 5 A DAY in the last test, which does change. Here the noun is TIME, and
       // its B132_TP flag must not be enough.
       b.word("3", POS_NUM, POS_NUM);
       uint8_t a = b.word("A", 0x3C, 0x3E);
       uint8_t time = noun(b, "TIME", B132_TP);
       A(a)[B16] = time;
     }},
    {"AHeadWithoutTimeOrQuantity",
     [](kt::AaBuilder& b) {
       noun(b, "MAN");
       uint8_t a = b.word("A", 0x3C, 0x3E);
       uint8_t dog = noun(b, "DOG");
       A(a)[B16] = dog;
     }},
};

class LexaartnUnchanged : public testing::TestWithParam<Unchanged> {};

TEST_P(LexaartnUnchanged, NoArticleChanges) {
  sentence_state_reset();
  kt::AaBuilder b;
  GetParam().build(b);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  kt::TraceFile trace;
  LEXAARTN();
  // The builders make sentences of different lengths and word classes, so the check runs up to EOS
  // and looks for the preposition code alone. An unsigned counter also prints as a number in the
  // failure message, where uint8_t would print as a character.
  for (unsigned w = FW; w <= EOS; ++w) EXPECT_NE(A(w)[POS], 0x50) << w;
  EXPECT_FALSE(trace.has("LEXAARTN")) << trace.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, LexaartnUnchanged, testing::ValuesIn(UNCHANGED),
                         [](const auto& info) { return std::string(info.param.name); });

// Both articles stand between a number and a time noun, so the second looks as fit for the change
// as the first. One call must still convert just word 2 and leave word 5 alone.
TEST(Lexaartn, OnlyTheFirstOfTwoArticlesChanges) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("5", POS_NUM, POS_NUM);
  uint8_t a1 = article(b, "A", 0);
  uint8_t day = noun(b, "DAY", B132_TP);
  b.word("3", POS_NUM, POS_NUM);
  uint8_t a2 = article(b, "A", 0);
  uint8_t week = noun(b, "WEEK", B132_TP);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(a1)[B16] = day;
  A(a2)[B16] = week;
  kt::TraceFile trace;
  LEXAARTN();
  EXPECT_EQ(A(a1)[POS], 0x50);
  EXPECT_EQ(A(a2)[POS], 0x3C);
  EXPECT_EQ(trace.count("LEXAARTN CHANGES POS TO 50"), 1u);
}

}  // namespace
