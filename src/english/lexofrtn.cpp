// LEXOFRTN: the objects of OF, marked for the article choice of the Spanish
// synthesis in B164: 0x01 when the head before OF is a measure or quantity
// word whose OF-object is what the phrase is about (thousands of people),
// 0x02 for an ordinary OF-object. In the first case the head's semantic
// governor (B103) passes to the OF-object. No trace.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"

using namespace lex4;

namespace {

enum class Mark { ONE, TWO };

// WP is the OF-object, WA the head before OF.
Mark quantity_test() {
  const AA& p = A(WP);
  if (p[BPQ] == 0x11) return Mark::TWO;
  if (Tst_cat(WA, cat::TIMEL) && pos_of(A(WA)[B26]) != POS_NUM) return Mark::TWO;
  if ((p[B11] & B11_CT) && !(p[B11] & B11_MS) && !(p[B4] & B4_PLURAL)) return Mark::TWO;
  return Mark::ONE;
}

bool thousands_head() {
  WC = A(WA)[B28];
  if (!(A(WA)[B164] & 0x01) || !in_sentence(WC)) return false;
  unsigned g = A(WC)[PGV];
  return text_is(g, "THOUSANDS") || text_is(g, "HUNDREDS") || text_is(g, "MILLIONS");
}

Mark decide() {
  const AA& a = A(WA);
  if (Tst_cat(WA, cat::DVERB) || (a[B132] & B132_VNHM) ||
      In_list(a[HMNUM], {31, 32, 33, 34, 36, 37, 51}))
    return Mark::TWO;
  if ((a[POS] == 0x24 && In_list(a[BPQ], {0x29, 0x32, 0x36})) || a[POS] == POS_NUM)
    return quantity_test();
  if (word_begins(WA, "AREA") || word_begins(WA, "POINT") || word_begins(WA, "FREQUENC"))
    return Mark::TWO;
  if (a[B11] & B11_QUAN) return quantity_test();
  for (unsigned code : {cat::CONTNR, cat::QUANT, cat::NOMUL, cat::MU})
    if (Tst_cat(WA, code)) return quantity_test();
  if (pos_of(a[B26]) == POS_NUM) {
    if (Tst_cat(WA, cat::CAT) || !(a[B11] & B11_CON)) return Mark::TWO;
    if ((A(WP)[B44] & B44_SINGULAR) && !(A(WP)[B34] & (B34_MODINDF | B34_MODDEF)))
      return Mark::ONE;
  }
  return thousands_head() ? Mark::ONE : Mark::TWO;
}

void mark(Mark m) {
  uint8_t bit = m == Mark::ONE ? 0x01 : 0x02;
  each_earlier_conjunct(WP, [bit](unsigned x) { A(x)[B164] |= bit; });
  if (m == Mark::TWO) return;
  unsigned g = A(WA)[SEMGVR];
  if (!in_sentence(g)) return;
  unsigned first = first_conjunct(WP);
  A(first)[SEMGVR] = u8(g);
  A(g)[SEMOBJ] = u8(first);
  A(WA)[SEMGVR] = 0;
}

}  // namespace

int LEXOFRTN() {
  uint8_t keep = CW;
  for (CW = FW; CW <= EOS && CW >= FW; ++CW) {
    if (!word_is(CW, "OF")) continue;
    WA = A(CW)[PGV];
    WP = A(CW)[OBJ];
    if (!in_sentence(WA) || !in_sentence(WP) || !has_cn(WA)) continue;
    mark(decide());
  }
  CW = keep;
  return 0;
}
