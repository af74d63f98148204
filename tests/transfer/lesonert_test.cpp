// LESONERT and LEXONERT: ONE as numeral, pronoun or stand-in for a noun.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// ONE of class 0xA0 that modifies BOOK is a plain numeral. It gets no value and no text here; the
// sign of the work done is bit 0x80 of B56.
TEST(Lesonert, OneBookAsksOnlyForTheCascade) {
  kt::AaBuilder b;
  uint8_t one = b.word("ONE", 0xA0), book = b.word("BOOK", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(one)[LMOD] = book;
  CW = one;
  LESONERT();
  EXPECT_EQ(A(one)[LXMNG], 0);
  EXPECT_EQ(kt::lex_meaning(one), "-");
  EXPECT_EQ(A(one)[B56] & 0x80, 0x80);
}

// I SAW A CAR ; THE ONE IN THE BOX .
struct TheOne {
  // Default initialisers run in declaration order and each word() adds the next word, so the
  // members must stay in sentence order. Their values are the indices used with A() and in links.
  kt::AaBuilder b;
  uint8_t i = b.word("I", 0x24), car = b.word("CAR", 0x10), the = b.word("THE", 0x3C, 0x3D),
          one = b.word("ONE", 0x24), next = b.word("IN", 0x50), box = b.word("BOX", 0x10);
  TheOne() {
    b.word(".", 0xCC);
    b.finish();
    A(one)[MODL] = the;
    A(the)[LMOD] = one;
    A(car)[B44] = 0x41;
    A(car)[B11] = B11_CON;
    CW = one;
  }
};

TEST(Lesonert, TheOneInTheBox) {
  TheOne t;
  LESONERT();
  EXPECT_EQ(A(t.one)[LXMNG], 2);
  EXPECT_EQ(kt::lex_meaning(t.one), "EL");
  EXPECT_EQ(A(t.one)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
  EXPECT_EQ(kt::lex_after(t.one), "QUE ESTA'");
  // 9 is the length of "QUE ESTA'", with the space and the accent mark.
  EXPECT_EQ(A(t.one)[B124], 9);
  EXPECT_EQ(A(t.one)[B32], t.car);
  EXPECT_EQ(A(t.one)[B11], B11_CON);
}

TEST(Lesonert, TheOneThatBrokeHasNoAfterText) {
  TheOne t;
  // IN becomes a word of class 0x7C, linked from B22. EL must stay, but QUE ESTA' must no longer
  // follow it.
  A(t.next)[POS] = 0x7C;
  A(t.one)[B22] = t.next;
  LESONERT();
  EXPECT_EQ(kt::lex_meaning(t.one), "EL");
  EXPECT_EQ(kt::lex_after(t.one), "");
}

// A BLUE CAR AND THE RED ONE .
TEST(Lesonert, TheRedOneTakesTheGenderOfCar) {
  // Article code 0x3D gives value 3 and marks RED with B12_CN. 0x3E gives 6 and puts B53_SETTR on
  // THE as well, so neither THE nor ONE is printed.
  for (uint8_t article_bpq : {0x3D, 0x3E}) {
    kt::AaBuilder b;
    b.word("A", 0x3C);
    uint8_t car = b.word("CAR", 0x10), the = b.word("THE", 0x3C, article_bpq), red = b.word("RED", 0x20);
    uint8_t one = b.word("ONE", 0x24);
    b.word(".", 0xCC);
    b.finish();
    A(car)[B44] = 0x41;
    Set_cat(car, 0x0920);
    A(one)[MODL] = the;
    A(the)[LMOD] = one;
    A(red)[LMOD] = one;
    CW = one;
    LESONERT();
    const uint8_t expected = article_bpq == 0x3D ? 3 : 6;
    EXPECT_EQ(A(one)[LXMNG], expected);
    EXPECT_EQ(A(one)[B32], car);
    EXPECT_EQ(A(one).B226, A(car).B226);
    EXPECT_EQ(A(one)[B53] & B53_SETTR, B53_SETTR);  // ONE prints nothing
    // The bits 0x41 set on CAR must reach RED, which is left to show the gender. The cast makes a
    // failure print a number instead of a character.
    EXPECT_EQ(A(red)[B44] & 0x41, 0x41) << int(article_bpq);
    EXPECT_EQ(A(red)[B43] & B43_DEFINITE, B43_DEFINITE);
    if (expected == 3) EXPECT_EQ(A(red)[B12] & B12_CN, B12_CN);
    else EXPECT_EQ(A(the)[B53] & B53_SETTR, B53_SETTR);
  }
}

TEST(Lesonert, ThisOneAndThatOne) {
  for (const char* det : {"THIS", "THAT"}) {
    kt::AaBuilder b;
    uint8_t car = b.word("CAR", 0x10), d = b.word(det, 0x28), one = b.word("ONE", 0x24);
    b.word(".", 0xCC);
    b.finish();
    A(car)[B44] = 0x81;
    A(one)[MODL] = d;
    A(d)[LMOD] = one;
    CW = one;
    LESONERT();
    EXPECT_EQ(A(one)[LXMNG], 4);
    // The text goes on the determiner, not on ONE. The std::string is needed because == on two
    // char pointers would compare addresses.
    EXPECT_EQ(kt::lex_meaning(d), std::string(det) == "THIS" ? "E'STE" : "AQUE'L");
    EXPECT_EQ(A(d)[B12] & B12_CN, B12_CN);
    EXPECT_EQ(A(d)[B43] & B43_DEFINITE, 0);  // a determiner takes no article
    EXPECT_EQ(A(d)[B44] & 0x81, 0x81);
  }
}

// ONE OF THE BOOKS / ONE OF THE FOLLOWING / ONE OF THE BEST
struct OneOf {
  kt::AaBuilder b;
  uint8_t man = b.word("MAN", 0x10), one = b.word("ONE", 0x24), of = b.word("OF", 0x50), the = b.word("THE", 0x3C);
  uint8_t object;
  // The object is added in the body because it differs by case and must stand between THE and the
  // period. It is reached in two steps, PCOMP from ONE to OF and OBJ from OF.
  OneOf(const char* text, uint8_t pos, uint8_t b44) {
    object = b.word(text, pos);
    b.word(".", 0xCC);
    b.finish();
    A(one)[PCOMP] = of;
    A(of)[OBJ] = object;
    A(object)[B44] = b44;
    CW = one;
  }
};

TEST(Lesonert, OneOf) {
  {
    // A plural noun after OF is itself the antecedent, although MAN also stands before ONE.
    OneOf books("BOOKS", 0x10, B44_PLURAL);
    LESONERT();
    EXPECT_EQ(A(books.one)[LXMNG], 1);
    EXPECT_EQ(kt::lex_meaning(books.one), "UNO");
    EXPECT_EQ(A(books.one)[B32], books.object);
  }
  {
    OneOf following("FOLLOWING", 0x4C, 0);
    LESONERT();
    EXPECT_EQ(A(following.one)[LXMNG], 1);
    EXPECT_EQ(A(following.one)[B32], following.object);
  }
  {
    // An adjective after OF is no antecedent, so B32 goes back to MAN and the value is 5. BEST is
    // made plural and tied to MAN by SEMHDN, with SEMMOD as the link back.
    OneOf best("BEST", 0x20, 0);
    LESONERT();
    EXPECT_EQ(A(best.one)[LXMNG], 5);
    EXPECT_EQ(A(best.one)[B32], best.man);
    EXPECT_EQ(A(best.object)[B44] & B44_PLURAL, B44_PLURAL);
    EXPECT_EQ(A(best.object)[SEMHDN], best.man);
    EXPECT_EQ(A(best.man)[SEMMOD], best.object);
  }
}

TEST(Lesonert, OneMustBeCareful) {
  kt::AaBuilder b;
  uint8_t one = b.word("ONE", 0x24), must = b.word("MUST", 0x08), be = b.word("BE", 0x48);
  uint8_t careful = b.word("CAREFUL", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(one)[B34] |= B34_CLSBJ;
  // The links lead from ONE to CAREFUL: B108 to MUST, INF to BE, PRDNADJ to the adjective.
  A(one)[B108] = must;
  A(must)[INF] = be;
  A(be)[PRDNADJ] = careful;
  CW = one;
  LESONERT();
  EXPECT_EQ(A(one)[LXMNG], 0x10);
  // The text is read with its length from B60, so the check does not rely on a closing null.
  EXPECT_EQ(std::string(A(one).B198, A(one)[B60]), "UNO");
}

// THREE GIRLS AND BOYS , ONE OF EACH CLASS .
TEST(Lesonert, InAppositionOneJoinsTheChainOfThePluralNouns) {
  kt::AaBuilder b;
  uint8_t three = b.word("THREE", 0xA0), girls = b.word("GIRLS", 0x10);
  b.word("AND", 0x64);
  uint8_t boys = b.word("BOYS", 0x10);
  b.word(",", 0x60);
  uint8_t one = b.word("ONE", 0x24), of = b.word("OF", 0x50), each = b.word("EACH", 0x28);
  uint8_t cls = b.word("CLASS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(girls)[B44] = A(boys)[B44] = B44_PLURAL;
  A(boys)[MODL] = three;
  // B48 leads from BOYS back to GIRLS, while the apposition is first tied to BOYS. LESONERT moves
  // APGV to GIRLS and gives both nouns APP, so ONE can be found from either.
  A(boys)[B48] = girls;
  A(one)[APGV] = boys;
  A(boys)[APP] = one;
  A(one)[PCOMP] = of;
  A(of)[OBJ] = cls;
  A(cls)[MODL] = each;
  CW = one;
  LESONERT();
  EXPECT_EQ(A(boys)[APP], one);
  EXPECT_EQ(A(girls)[APP], one);
  EXPECT_EQ(A(one)[APGV], girls);
  EXPECT_EQ(A(one)[B32], girls);
  EXPECT_EQ(A(one)[LXMNG], 5);
  EXPECT_EQ(kt::lex_meaning(one), "UNO");
}

TEST(Lesonert, NoAntecedentAndAFixedMeaning) {
  {
    kt::AaBuilder b;
    uint8_t one = b.word("ONE", 0x24);
    b.word("LEFT", 0x40);
    b.word(".", 0xCC);
    b.finish();
    CW = one;
    LESONERT();
    EXPECT_EQ(A(one)[LXMNG], 0);
    EXPECT_EQ(kt::lex_meaning(one), "-");
  }
  {
    OneOf books("BOOKS", 0x10, B44_PLURAL);
    // A B101 set beforehand blocks the text but not the choice: the value is 1 as for BOOKS above,
    // yet the meaning stays "-".
    A(books.one)[B101] = 0xE7;
    LESONERT();
    EXPECT_EQ(A(books.one)[LXMNG], 1);
    EXPECT_EQ(kt::lex_meaning(books.one), "-");
  }
}

}  // namespace
