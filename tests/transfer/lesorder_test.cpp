// LESORDER, LESORRTN and LESOTHER with their decision routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Gives "-" when there is no B194 or its text is null, because a std::string must not be built
// from a null pointer.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// IN ORDER TO ... / OUT OF ORDER / THE ORDER ...
TEST(Lesorder, TheNounByItsGovernor) {
  struct Case {
    const char* before;
    const char* prep;
    char document;
    uint8_t value;
    const char* text;
    // The IN row and the first BY row both expect ORDEN, so the code tells them apart. Code 0
    // means that there is no meaning to look at, and B194 is then not read.
    uint32_t code;
  } cases[] = {
      {"SO", "IN", 0, 6, "ORDEN", 0x42000009},
      {"OUT", "OF", 0, 3, "-", 0},
      {"SO", "BY", 0, 1, "ORDEN", 0x41000009},
      {"SO", "BY", 'C', 4, "PEDIDO", 0x42000001},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word(c.before, 0x30);
    uint8_t prep = b.word(c.prep, 0x50), order = b.word("ORDER", 0x10);
    b.word("TO", 0xC0);
    b.word(".", 0xCC);
    b.finish();
    A(order)[B28] = prep;
    // The noun starts as B44_M so that value 1 can be seen to switch it to B44_F; the singular bit
    // stays.
    A(order)[B44] = B44_M | B44_SINGULAR;
    document_type = c.document;
    CW = order;
    LESORDER();
    // The global goes back to 0 before the checks, so the setting does not reach later sentences.
    document_type = 0;
    EXPECT_EQ(A(order)[LXMNG], c.value) << c.prep;
    EXPECT_EQ(meaning(order), c.text);
    if (c.code) {
      EXPECT_EQ(A(order).B194->meaning_code, c.code);
    }
    if (c.value == 1) {
      EXPECT_EQ(A(order)[B44], B44_F | B44_SINGULAR);
    }
  }
}

TEST(Lesorder, TheVerbByItsObject) {
  struct Case {
    const char* object;
    uint8_t b11;
    const char* text;
  } cases[] = {{"PARTS", B11_CON, "PEDIR"}, {"PRIORITIES", 0, "ORDENAR"}, {nullptr, 0, "ORDENAR"}};
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // The row without an object still has a word here, NOW, but no SEMOBJ leads to it, so the
    // result is ORDENAR.
    uint8_t order = b.word("ORDER", 0x48), object = b.word(c.object ? c.object : "NOW", 0x10);
    b.word(".", 0xCC);
    b.finish();
    if (c.object) A(order)[SEMOBJ] = object;
    A(object)[B11] = c.b11;
    CW = order;
    LESORDER();
    EXPECT_EQ(meaning(order), c.text);
  }
}

// IT DOES NOT OPEN OR CLOSE .
TEST(Lesorrtn, OrAfterANegatedVerbIsNiAndTakesTheNextNegationOff) {
  kt::AaBuilder b;
  b.word("IT", 0x70);
  uint8_t open = b.word("OPEN", 0x48), o = b.word("OR", 0x68), close = b.word("CLOSE", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(o)[B40] = 0x80;
  A(close)[B48] = open;
  A(close)[B12] = B12_CVB;
  // Both verbs are negated. NI carries the second negation, so CLOSE must lose B50_NEG while OPEN
  // keeps it; word 04 in the trace is CLOSE.
  A(open)[B50] = B50_NEG;
  A(close)[B50] = B50_NEG;
  A(o)[SPRED] = open;
  A(open)[B47] = close;
  CW = o;
  kt::TraceFile trace;
  LESORRTN();
  EXPECT_EQ(meaning(o), "NI");
  EXPECT_EQ(A(close)[B50], 0);
  EXPECT_EQ(A(open)[B50], B50_NEG);
  EXPECT_TRUE(trace.has("Word: 04 LESORRTN SETS OFF NEGATIVE INDICATION\n")) << trace.text();

  // With OPEN no longer negated, the same OR must keep its dictionary text. LXMNG and the text are
  // put back first, so that nothing from the call above decides the result.
  A(open)[B50] = 0;
  A(o)[LXMNG] = 0;
  Set_dm(o, 0, "DICT");
  LESORRTN();
  EXPECT_EQ(meaning(o), "DICT");
}

TEST(Lesother, AllOtherPartsIsElResto) {
  kt::AaBuilder b;
  uint8_t all = b.word("ALL", 0x28), other = b.word("OTHER", 0x28), parts = b.word("PARTS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(other)[LMOD] = parts;
  // LESOTHER gets from OTHER to PARTS by LMOD and from there to ALL by MODL. EL RESTO covers both
  // words, so ALL is marked B53_SETTR.
  A(parts)[MODL] = all;
  CW = other;
  LESOTHER();
  EXPECT_EQ(A(other)[LXMNG], 6);
  EXPECT_EQ(meaning(other), "EL RESTO");
  EXPECT_EQ(A(other).B194->meaning_code, 0x80000000u);
  EXPECT_TRUE(Tst_smc(other, 0x0402));
  EXPECT_EQ(A(all)[B53], B53_SETTR);
  EXPECT_EQ(A(parts)[B43], B43_DEFINITE);
}

TEST(Lesother, TwoOtherBooksMovesOtherBeforeTheNumber) {
  kt::AaBuilder b;
  uint8_t two = b.word("TWO", POS_NUM), other = b.word("OTHER", 0x28), books = b.word("BOOKS", 0x10);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  A(other)[LMOD] = books;
  A(books)[MODL] = two;
  CW = other;
  LESOTHER();
  // The indices keep their values when a word is moved; the output order changes from 1 2 3 4 to 2
  // 1 3 4.
  EXPECT_EQ(kt::output_order(), (std::vector<uint8_t>{other, two, books, stop}));
  EXPECT_EQ(A(books)[B43], B43_NO_ARTICLE);
}

TEST(Lesother, TheArticleOfTheNoun) {
  struct Case {
    const char* det;
    uint8_t first_bpq;
    bool first_is_other, plural;
    uint8_t value, b43;
  } cases[] = {
      {"ANOTHER", 0, true, false, 3, B43_NO_ARTICLE},
      {"OTHER", 0, true, true, 5, B43_NO_ARTICLE},
      {"OTHER", 0x3D, false, false, 1, B43_DEFINITE},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t the = b.word("THE", 0x3C, c.first_bpq), other = b.word(c.det, 0x28), book = b.word("BOOK", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(other)[LMOD] = book;
    // When MODL names OTHER itself, THE stays in the sentence but no link leads to it, so the noun
    // must come out without an article.
    A(book)[MODL] = c.first_is_other ? other : the;
    if (c.plural) A(book)[B44] = B44_PLURAL;
    CW = other;
    LESOTHER();
    EXPECT_EQ(A(other)[LXMNG], c.value) << c.det;
    EXPECT_EQ(A(book)[B43], c.b43) << c.det;
  }
}

// ONE BOOK ... THE OTHER .
TEST(Lesother, OtherAloneFindsItsAntecedent) {
  for (bool noun : {true, false}) {
    kt::AaBuilder b;
    uint8_t one = b.word("ONE", 0x28), book = b.word("BOOK", 0x10);
    b.word("AND", 0x68);
    uint8_t other = b.word("OTHER", 0x24);
    b.word(".", 0xCC);
    b.finish();
    // Without this link ONE has no noun to give. The search ends there all the same: B32 stays 0
    // and the BOOK in B48 is not taken.
    if (noun) A(one)[LMOD] = book;
    A(book)[B12] = B12_CN;
    A(other)[B48] = book;  // would be found next: the earlier ONE decides first
    CW = other;
    LESOTHER();
    EXPECT_EQ(A(other)[B32], noun ? book : 0);
    EXPECT_EQ(A(other)[LXMNG], 0);
  }
}

}  // namespace
