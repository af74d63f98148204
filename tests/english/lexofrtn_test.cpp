// LEXOFRTN: the objects of OF marked 0x01 (quantity heads) or 0x02 in B164.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "sem_codes.h"

namespace {

// head OF object: OF attached to the head, with the object.
void attach_of(uint8_t head, uint8_t of, uint8_t object) {
  // The head is stored in the OF; nothing is written in the head's own record.
  A(of)[PGV] = head;
  set_link(of, OBJ, object);
}

TEST(Lexofrtn, OrdinaryObjectGetsTwo) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  uint8_t area = b.word("AREA");
  uint8_t of = b.word("OF", 0x50);
  b.word("THE", 0x3C);
  uint8_t room = b.word("ROOM");
  b.word(".", 0xCC);
  b.finish();
  A(area)[B12] = B12_CN;
  A(area)[B11] = B11_QUAN;  // rule 3 decides before the quantity test
  attach_of(area, of, room);
  // Word 3 is OF. The value is set here to check that it survives the call.
  CW = 3;
  LEXOFRTN();
  EXPECT_EQ(A(room)[B164], 0x02);
  EXPECT_EQ(CW, 3);
}

TEST(Lexofrtn, MeasureHeadHandsItsSemanticGovernorToThePluralObject) {
  kt::AaBuilder b;
  uint8_t drink = b.word("DRINK", 0x04);
  uint8_t litre = b.word("LITRE");
  uint8_t of = b.word("OF", 0x50);
  uint8_t milk = b.word("APPLES");
  uint8_t and_ = b.word("AND", 0x64);
  uint8_t pears = b.word("PEARS");
  b.word(".", 0xCC);
  b.finish();
  A(litre)[B12] = B12_CN;
  Set_cat(litre, cat::MU);
  // OF is linked to the last conjunct, PEARS (6); APPLES (4), held in milk, is reached through
  // B48. Both must get 0x01, so marking the direct object alone would fail.
  attach_of(litre, of, pears);
  A(pears)[B48] = milk;
  A(milk)[B47] = pears;
  A(milk)[B4] = A(pears)[B4] = B4_PLURAL;
  // DRINK governs LITRE before the call. Leaving that link in LITRE after word 4 has taken over
  // would give DRINK two words that name it as governor, hence the check for 0.
  kt::link_pair(drink, SEMOBJ, SEMGVR, litre);
  (void)and_;
  LEXOFRTN();
  EXPECT_EQ(A(pears)[B164], 0x01);
  EXPECT_EQ(A(milk)[B164], 0x01);
  EXPECT_EQ(A(milk)[SEMGVR], drink);  // the first conjunct takes the governor
  EXPECT_EQ(A(drink)[SEMOBJ], milk);
  EXPECT_EQ(A(litre)[SEMGVR], 0);
}

TEST(Lexofrtn, ThousandsOfTonsOfSteel) {
  kt::AaBuilder b;
  uint8_t thousands = b.word("THOUSANDS");
  uint8_t of1 = b.word("OF", 0x50);
  uint8_t tons = b.word("TONS");
  uint8_t of2 = b.word("OF", 0x50);
  uint8_t steel = b.word("STEEL");
  b.word(".", 0xCC);
  b.finish();
  A(thousands)[B12] = A(tons)[B12] = B12_CN;
  A(thousands)[B11] = B11_QUAN;
  A(tons)[B4] = B4_PLURAL;
  // In the row "plain" below, a B11_CON head without a number gives 0x02. STEEL gets 0x01 here
  // because TONS is itself the object of the OF attached to THOUSANDS.
  A(tons)[B11] = B11_CON;
  attach_of(thousands, of1, tons);
  attach_of(tons, of2, steel);
  LEXOFRTN();
  EXPECT_EQ(A(tons)[B164], 0x01);   // quantity test
  EXPECT_EQ(A(steel)[B164], 0x01);  // by the head governed by THOUSANDS
}

TEST(Lexofrtn, Rules) {
  struct Case {
    const char* name;
    uint8_t head_pos, head_bpq, head_b11, head_b132;
    unsigned head_cat;
    bool number_before;  // the head has a number as B26
    uint8_t obj_bpq, obj_b11, obj_b4, obj_b44, obj_b34;
    uint8_t expect;
  };
  // The first two rows have B11_QUAN on the head and still expect 0x02, so their tests must come
  // before the quantity test. The two time rows differ in number_before alone, which turns 0x02
  // into 0x01; "number, singular" and "number, definite" differ in B34_MODDEF alone, which turns
  // 0x01 into 0x02.
  const Case cases[] = {
      {"verbal noun", 0x10, 0, B11_QUAN, B132_VNHM, 0, false, 0, 0, 0, 0, 0, 0x02},
      {"deverbal", 0x10, 0, B11_QUAN, 0, cat::DVERB, false, 0, 0, 0, 0, 0, 0x02},
      {"pronoun, proper name", 0x24, 0x29, 0, 0, 0, false, 0x11, 0, 0, 0, 0, 0x02},
      {"pronoun", 0x24, 0x32, 0, 0, 0, false, 0, 0, B4_PLURAL, 0, 0, 0x01},
      {"number, countable", 0xA0, 0, 0, 0, 0, false, 0, B11_CT, B4_SINGULAR, 0, 0, 0x02},
      {"time, no number", 0x10, 0, B11_QUAN, 0, cat::TIMEL, false, 0, 0, 0, 0, 0, 0x02},
      {"time with number", 0x10, 0, B11_QUAN, 0, cat::TIMEL, true, 0, 0, 0, 0, 0, 0x01},
      {"container", 0x10, 0, 0, 0, cat::CONTNR, false, 0, 0, 0, 0, 0, 0x01},
      {"number, not concrete", 0x10, 0, 0, 0, 0, true, 0, 0, 0, 0, 0, 0x02},
      {"number, singular", 0x10, 0, B11_CON, 0, 0, true, 0, 0, 0, 0x01, 0, 0x01},
      {"number, definite", 0x10, 0, B11_CON, 0, 0, true, 0, 0, 0, 0x01, B34_MODDEF, 0x02},
      {"plain", 0x10, 0, B11_CON, 0, 0, false, 0, 0, 0, 0x01, 0, 0x02},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // The 2 stands before the head in all rows. The row "time, no number" thus shows that its
    // position does not count without the LMOD link made below.
    uint8_t num = b.word("2", 0xA0);
    uint8_t head = b.word("BOX", c.head_pos, c.head_bpq);
    uint8_t of = b.word("OF", 0x50);
    uint8_t obj = b.word("NAILS", 0x10, c.obj_bpq);
    b.word(".", 0xCC);
    b.finish();
    A(head)[B12] = B12_CN;
    A(head)[B11] = c.head_b11;
    A(head)[B132] = c.head_b132;
    if (c.head_cat) Set_cat(head, c.head_cat);
    if (c.number_before) set_link(num, LMOD, head);
    A(obj)[B11] = c.obj_b11;
    A(obj)[B4] = c.obj_b4;
    A(obj)[B44] = c.obj_b44;
    A(obj)[B34] = c.obj_b34;
    attach_of(head, of, obj);
    LEXOFRTN();
    EXPECT_EQ(A(obj)[B164], c.expect) << c.name;
  }
}

TEST(Lexofrtn, OfWithoutHeadOrObjectIsLeftAlone) {
  // attach_of writes both links, so it is not used: the first pass gives OF an object and no head,
  // the second a head and no object. B164 of NAILS must stay 0 both times.
  for (bool head : {false, true}) {
    kt::AaBuilder b;
    uint8_t box = b.word("BOX");
    uint8_t of = b.word("OF", 0x50);
    uint8_t nails = b.word("NAILS");
    b.word(".", 0xCC);
    b.finish();
    A(box)[B12] = B12_CN;
    if (head) A(of)[PGV] = box;
    else set_link(of, OBJ, nails);
    LEXOFRTN();
    EXPECT_EQ(A(nails)[B164], 0);
  }
}

}  // namespace
