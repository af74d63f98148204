// LESWKDAY and LEXWKDAY: ON, FROM and THROUGH with a weekday.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Checks what a weekday does to the preposition linked to it and to its own article and leading
// text. LESWKDAY runs with CW on the day, yet much of its result lands on the preposition, so the
// tests look at both words. A span such as MONDAY THROUGH FRIDAY takes two calls, one for each
// day: the first puts DE before MONDAY, the second changes THROUGH.
std::string main_text(uint8_t w) { return A(w).B198 ? A(w).B198 : ""; }

struct OnDay {
  kt::AaBuilder b;
  uint8_t prep, day;
  explicit OnDay(const char* preposition) {
    prep = b.word(preposition, 0x50);
    day = b.word("MONDAY", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(prep, 0, "EN");
    set_link(prep, OBJ, day);
    CW = day;
  }
};

TEST(Leswkday, OnPrintsElAndFromBecomesTheDeMark) {
  OnDay on("ON");
  LESWKDAY();
  EXPECT_EQ(A(on.day)[LXMNG], 1);
  EXPECT_EQ(main_text(on.prep), "EL");
  EXPECT_EQ(A(on.day)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);

  OnDay kept("ON");
  // With this value in B101 the preposition gets no EL, while the day still loses its article.
  A(kept.prep)[B101] = 0xE8;
  LESWKDAY();
  EXPECT_EQ(main_text(kept.prep), "");
  EXPECT_EQ(A(kept.day)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);

  OnDay from("FROM");
  LESWKDAY();
  EXPECT_EQ(A(from.day)[LXMNG], 2);
  EXPECT_STREQ(A(from.prep).B194->text, "$$$");
  EXPECT_EQ(Tst_smc(from.prep, 0x0402), 1);
  EXPECT_EQ(A(from.prep)[B43] & B43_COMPLETED_BY_DE, B43_COMPLETED_BY_DE);

  OnDay to("TO");
  LESWKDAY();
  EXPECT_EQ(A(to.day)[LXMNG], 3);
  EXPECT_STREQ(A(to.prep).B194->text, "EN");
}

struct Span {
  kt::AaBuilder b;
  uint8_t first = b.word("MONDAY", 0x10), through = b.word("THROUGH", 0x50), last = b.word("FRIDAY", 0x10);
  Span() {
    b.word(".", 0xCC);
    b.finish();
    b.meaning(through, 0, "POR");
    set_link(first, PCOMP, through);
    set_link(through, OBJ, last);
  }
};

TEST(Leswkday, ASpanPrintsDeBeforeTheFirstDayAndTheAMarkBeforeTheLast) {
  Span s;
  CW = s.first;
  LESWKDAY();
  EXPECT_EQ(A(s.first)[LXMNG], 4);
  ASSERT_NE(A(s.first).B218, nullptr);
  // B120 holds the length of the text in B218, so the comparison does not lean on a terminator.
  EXPECT_EQ(std::string(A(s.first).B218, A(s.first)[B120]), "DE");
  EXPECT_STREQ(A(s.through).B194->text, "POR");

  CW = s.last;
  LESWKDAY();
  EXPECT_STREQ(A(s.through).B194->text, "$$$");
  EXPECT_EQ(Tst_smc(s.through, 0x0401), 1);
  EXPECT_EQ(A(s.through)[B43] & B43_COMPLETED_BY_A, B43_COMPLETED_BY_A);
  EXPECT_EQ(A(s.last)[B120], 0);

  Span other;  // MONDAY THROUGH NOON: not a span of days
  // Swaps the last day's text after the build, so its length in B250 has to be changed with it,
  // from 6 to 4.
  A(other.last).B251 = const_cast<char*>("NOON");
  A(other.last).B250 = 4;
  CW = other.first;
  LESWKDAY();
  EXPECT_EQ(A(other.first)[LXMNG], 0);
  EXPECT_EQ(A(other.first)[B120], 0);
}

}  // namespace
