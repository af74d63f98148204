// LESLOCAT (routine 50) with its decision routine LEXLOCAT: LOCATE. A part
// located in a structure (SITUAR, ESTABLECER) or a fault to be found
// (LOCALIZAR, with LOCALIZACIO'N as its noun).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_PARTS = 0x0920, CAT_LOCAT = 0x1540, CAT_STRUCT = 0x3F08, CAT_LNGUNT = 0x3608;
// Categories of faults.
inline constexpr unsigned FAULT_CATEGORIES[] = {0x3D01, 0x3501, 0x3B10, 0x3A80, 0x4120, 0x2380, 0x2920, 0x2020};

bool is_con(uint8_t o) { return lex_get(o, B11) & B11_CON; }
bool ad_parts(uint8_t o) {
  uint8_t ad = lex_link(o, AD);
  return ad && Tst_cat(ad, CAT_PARTS);
}
// Unlike active_parts, an AD word in CAT_PARTS is enough here even when the word itself lacks
// B11_CON.
bool passive_parts(uint8_t o) { return Tst_cat(o, CAT_PARTS) || (is_con(o) && Tst_cat(o, CAT_STRUCT)) || ad_parts(o); }
bool active_parts(uint8_t o) {
  return Tst_cat(o, CAT_PARTS) || (is_con(o) && (Tst_cat(o, CAT_STRUCT) || ad_parts(o)));
}

// Returns 1, 2 or 3, never 0. The tests run from the OBJ link's own object (WC) to the semantic
// object (WA), and the first match wins.
uint8_t passive_value() {
  uint8_t p = lex_link(CW, OBJ);
  if (!p) {
    uint8_t adv = lex_link(CW, VERBADV);
    return adv && Tst_cat(adv, CAT_LNGUNT) ? 1 : 3;
  }
  if (!lex_take(WC, p, OBJ)) return 3;
  if (Tst_cat(WC, CAT_LOCAT)) return 1;
  if (!lex_take(WA, CW, SEMOBJ)) return 1;
  // Faults are tested before parts, so a WA in both 0x3D01 and CAT_PARTS gives 3, not 2.
  for (unsigned c : FAULT_CATEGORIES)
    if (Tst_cat(WA, c)) return 3;
  if (lex_text_is(WC, "DIRT") || lex_text_begins(WC, "LEAK")) return 3;
  if (passive_parts(WA)) return 2;
  uint8_t adv = lex_link(CW, VERBADV);
  if (adv && (A(adv)[B138] & 0x20)) return 2;
  return 1;
}

// Only the passive branch can give 1; the active one gives 0, 2 or 3, and leaves the word it
// judged in WA.
uint8_t decide() {
  AA& w = A(CW);
  if (w[B3] & B3_PSV) return passive_value();
  if (lex_link(CW, LMOD)) return 0;
  uint8_t of = lex_link(CW, OBJ);
  // For a noun followed by OF, the thing located is the object of OF, so it is preferred to CW's
  // own SEMOBJ and OBJ.
  if ((w[B12] & B12_CN) && w[POS] == 0x4C && of && lex_text_is(of, "OF") && lex_link(of, OBJ)) {
    WA = lex_link(of, OBJ);
  } else if (!lex_take(WA, CW, SEMOBJ) && !lex_take(WA, CW, OBJ)) {
    return 0;
  }
  return active_parts(WA) ? 2 : 3;
}

}  // namespace

int LEXLOCAT() {
  lex_value(decide());
  return 0;
}

int LESLOCAT() {
  uint8_t v = lex_decide(LEXLOCAT, true);
  if (v == 0) return 0;
  switch (v) {
    case 1:
      Set_dm(CW, 0xC0002069, "SITUAR");
      break;
    // The object is tested again because value 2 covers more than CAT_PARTS: a B11_CON object in
    // CAT_STRUCT alone gets ESTABLECER, as does a word with no SEMOBJ.
    case 2: {
      uint8_t o = lex_link(CW, SEMOBJ);
      if (o && Tst_cat(o, CAT_PARTS))
        Set_dm(CW, 0xC0002069, "SITUAR");
      else
        Set_dm(CW, 0xC0000078, "ESTABLECER");
      break;
    }
    case 3:
      Set_dm2(CW, 0xC0000068, "LOCALIZAR", 0x41000004, "LOCALIZACIO'N");
      break;
    default:
      break;
  }
  return 0;
}
