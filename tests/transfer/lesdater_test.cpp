// LESDATER: dates in Spanish order and wording.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// ON MAY 15 .
struct OnMay {
  // Shared sentence for the simple date. The builder comes first because the word members after it
  // call b.word() as they are initialised.
  kt::AaBuilder b;
  uint8_t on = b.word("ON", 0x50), may = b.word("MAY", 0x10), day = b.word("15", 0xA0), stop = b.word(".", 0xCC);
  OnMay(uint8_t value = 1) {
    b.finish();
    // ON starts with a text, so a check for an empty one proves that it was removed.
    b.main_text(on, "EN");
    A(may)[LXMNG] = value;
    A(may)[APP] = day;
    CW = may;
  }
};

TEST(Lesdater, DayBeforeMonthWithDeAndTheArticleOnPrintsNothing) {
  document_type = 'T';
  OnMay d;
  LESDATER();
  // The day has moved in front of the month, while ON and the full stop keep their places.
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{d.on, d.day, d.may, d.stop}));
  EXPECT_EQ(kt::lex_before(d.may), "DE");
  EXPECT_EQ(A(d.may)[B43], B43_DEFINITE);
  EXPECT_EQ(A(d.on)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(kt::lex_main(d.on), "");
}

TEST(Lesdater, AShortCatalogueLineTakesNoArticle) {
  // The document type is a global that outlives the test, so each test sets the one it needs and
  // this one puts 'T' back at the end.
  document_type = 'C';
  {
    kt::AaBuilder b;  // MAY 15 .
    uint8_t may = b.word("MAY", 0x10), day = b.word("15", 0xA0);
    b.word(".", 0xCC);
    b.finish();
    A(may)[LXMNG] = 1;
    A(may)[APP] = day;
    CW = may;
    LESDATER();
    EXPECT_EQ(A(may)[B43], B43_NO_ARTICLE);
  }
  {
    // The document type is the same as above; with ON in front, the month takes the definite
    // article after all.
    OnMay d;  // opens with a preposition
    LESDATER();
    EXPECT_EQ(A(d.may)[B43], B43_DEFINITE);
  }
  document_type = 'T';
}

// FROM MAY 15 TO 20 .
TEST(Lesdater, FromToAsDelAndAl) {
  document_type = 'T';
  kt::AaBuilder b;
  uint8_t from = b.word("FROM", 0x50), may = b.word("MAY", 0x10), day = b.word("15", 0xA0);
  uint8_t to = b.word("TO", 0x50), last = b.word("20", 0xA0);
  b.word(".", 0xCC);
  b.finish();
  A(may)[LXMNG] = 1;
  A(may)[APP] = day;
  A(may)[B28] = from;
  // The two days are linked in both directions, B47 forward to 20 and B48 back to 15, so the span
  // can be followed from either end.
  A(day)[B47] = last;
  A(last)[B48] = day;
  CW = may;
  LESDATER();
  EXPECT_EQ(kt::lex_main(from), "DEL");
  EXPECT_EQ(kt::lex_main(to), "AL");
  // DEL and AL already contain the article EL, so the month and the first day are marked as having
  // theirs written; otherwise it could appear twice.
  EXPECT_EQ(A(may)[B43] & B43_ARTICLE_WRITTEN, B43_ARTICLE_WRITTEN);
  EXPECT_EQ(A(day)[B43] & B43_ARTICLE_WRITTEN, B43_ARTICLE_WRITTEN);
  // both numbers of the span go before the month
  EXPECT_EQ(kt::output_order()[1], day);
}

TEST(Lesdater, SuffixedNumbersLoseTwoLettersAlongTheirConjuncts) {
  document_type = 'T';
  kt::AaBuilder b;  // MAY 15TH AND 1 .
  uint8_t may = b.word("MAY", 0x10), first = b.word("15TH", 0xA0, 0x2D);
  b.word("AND", 0x64);
  uint8_t second = b.word("1", 0xA0, 0x2D);
  b.word(".", 0xCC);
  b.finish();
  A(may)[LXMNG] = 2;
  A(may)[APP] = first;
  A(first)[B47] = second;
  A(second)[B48] = first;
  CW = may;
  LESDATER();
  EXPECT_EQ(kt::lex_main(first), "15");
  // B60 holds the length of the shortened text: 15TH has four characters and loses two.
  EXPECT_EQ(A(first)[B60], 2);
  EXPECT_EQ(kt::lex_main(second), "1");  // too short to lose anything
  EXPECT_EQ(kt::lex_before(may), "DE");
}

TEST(Lesdater, ValueFiveMarksTheNumberAndStops) {
  document_type = 'T';
  kt::AaBuilder b;  // ON MAY , 1990 .
  uint8_t on = b.word("ON", 0x50), may = b.word("MAY", 0x10), comma = b.word(",", 0x60);
  uint8_t year = b.word("1990", 0xA0, 0x2D);
  b.word(".", 0xCC);
  b.finish();
  b.main_text(on, "EN");
  // Value 5 covers a month with a year. DE goes before the number instead of the month, and the
  // comma between them is marked as translated.
  A(may)[LXMNG] = 5;
  A(may)[APP] = year;
  CW = may;
  LESDATER();
  EXPECT_EQ(kt::lex_before(year), "DE");
  EXPECT_EQ(A(comma)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(may)[B43], 0);
  // The year has the same 0x2D as the suffixed days above, so it is the value that keeps the
  // shortening from running.
  EXPECT_EQ(kt::lex_main(year), "");  // no suffix step
  EXPECT_EQ(kt::lex_main(on), "EN");  // no preposition step
}

TEST(Lesdater, OtherValuesAndNonNounsChangeNothing) {
  document_type = 'T';
  // 0 and 6 lie on either side of the values 1, 2 and 5 used above, and neither may touch the
  // month.
  for (uint8_t value : {0, 6}) {
    OnMay d(value);
    LESDATER();
    EXPECT_EQ(A(d.may)[B43], 0) << int(value);
    EXPECT_EQ(kt::lex_before(d.may), "") << int(value);
  }
  // The value is the default 1, which would reorder a noun, so only the changed POS can be what
  // holds the step back.
  OnMay verb;
  A(verb.may)[POS] = 0x08;
  LESDATER();
  EXPECT_EQ(A(verb.may)[B43], 0);
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{verb.on, verb.may, verb.day, verb.stop}));
}

}  // namespace
