// LESFRTHR (routine 35, FURTHER) with its decision routine LEXFRTHR: the
// adjective as MA'S, OTRO, POSTERIOR or ADICIONAL by the noun it qualifies
// and that noun's modifiers; the adverb as MA'S A FONDO or ADEMA'S.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_ADJ = 0x20, POS_ADVERB = 0x30, POS_NUMBER = 0xA0, BPQ_ARTICLE_3D = 0x3D;
inline constexpr uint8_t B45_AFTER = 0x40, B45_BEFORE = 0x80;

// Rule 1.3.2: "further ... than the more ..." hands N's modifier M to
// FURTHER; true when it did.
bool comparative_relink(uint8_t n, uint8_t m) {
  // The boundary is the first word after FURTHER whose B51 is B51_SSU. With none, or with it at
  // EOS, nothing can follow to compare with.
  unsigned boundary = 0;
  for (unsigned w = CW + 1u; w <= EOS; ++w)
    if (A(w)[B51] == B51_SSU) {
      boundary = w;
      break;
    }
  if (!boundary || boundary >= EOS) return false;
  unsigned r = 0;
  for (unsigned w = boundary + 1u; w <= EOS; ++w)
    if (lex_text_is(w, "MORE") || lex_text_is(w, "LESS") || A(w)[BPQ] == 0x21) {
      r = w;
      break;
    }
  // The comparative must come right after an article, and that article right after a B51_SSU word
  // or one whose B40 is 0x40.
  if (!r || !In_list(A(r)[POS], {0x20, 0x24, 0x28}) || A(r - 1)[BPQ] != BPQ_ARTICLE_3D) return false;
  if (r < 2 || !(A(r - 2)[B51] == B51_SSU || A(r - 2)[B40] == 0x40)) return false;
  if (!lex_in_sentence(m)) return false;
  // All tests come before the first write, so a false return leaves every link as it was.
  A(m)[LMOD] = CW;
  A(n)[MODL] = 0;
  A(CW)[MODL] = m;
  // FURTHER now has no noun of its own, so a second run of the decision would give 0, not 9.
  A(CW)[LMOD] = 0;
  if (lex_link(CW + 1, LMOD)) A(n)[MODL] = static_cast<uint8_t>(CW + 1);
  return true;
}

uint8_t adjective_value() {
  const uint8_t n = lex_link(CW, LMOD);
  if (!n) return 0;
  const unsigned after = CW + 1u;
  if (A(n)[B34] & B34_MODINDF) {
    if (lex_pos(after) == POS_NUMBER) return 1;
    // With FURTHER at 5, a noun at 7 gives 2 and a noun at 6 gives 3.
    return after != n ? 2 : 3;
  }
  const uint8_t m = A(n)[MODL];
  if (m != CW) {
    // An article as modifier skips the number and 0x7C/0x29 tests, but can still be relinked
    // below.
    if (lex_get(m, BPQ) != BPQ_ARTICLE_3D) {
      if (lex_pos(m) == POS_NUMBER) return 4;
      if (In_list(lex_get(m, BPQ), {0x7C, 0x29})) return 5;
    }
    if (comparative_relink(n, m)) return 9;
    return (A(n)[B44] & B44_SINGULAR) ? 8 : 7;
  }
  if (!(A(n)[B44] & B44_PLURAL)) return after == n ? 18 : 16;
  if (after == n) return 19;
  // Something stands between FURTHER and a plural noun; 17 needs that next word to modify the same
  // noun.
  if (lex_link(after, LMOD) == A(CW)[LMOD]) return 17;
  return 0;
}

uint8_t adverb_value() {
  // 33 has no case in LESFRTHR, so after NO or ANY no text is set here.
  if (lex_text_is(CW - 1, "NO") || lex_text_is(CW - 1, "ANY")) return 33;
  if (!lex_link(CW, ADVVERB)) return lex_pos(CW + 1) == 0x60 ? 38 : 0;
  return In_list(lex_pos(CW - 1), {0x40, 0x44, 0x84, 0x88}) ? 34 : 0;
}

// The mark goes on the noun, not on FURTHER.
void mark_step() { lex_or(lex_link(CW, LMOD), B43, B43_NO_ARTICLE); }

}  // namespace

int LEXFRTHR() {
  const uint8_t pos = A(CW)[POS];
  lex_value(pos == POS_ADJ ? adjective_value() : pos == POS_ADVERB ? adverb_value() : 0);
  return 0;
}

int LESFRTHR() {
  LEXFRTHR();
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 1:
    case 4:
      Set_mn(CW, "MA'S");
      w[B45] |= B45_AFTER;
      mark_step();
      break;
    case 2:
    case 3:
    case 17:
    case 19:
      Set_dm(CW, 0x8F000005, "OTRO");
      w[B45] |= B45_BEFORE;
      mark_step();
      break;
    // Same text and position as above, but the noun is not marked B43_NO_ARTICLE.
    case 5:
      Set_dm(CW, 0x8F000005, "OTRO");
      w[B45] |= B45_BEFORE;
      break;
    case 7:
    case 8:
      Set_dm(CW, 0x8F000002, "POSTERIOR");
      w[B45] |= B45_AFTER;
      break;
    // The relink cleared LMOD, so there is no noun to mark, and B45 is left alone.
    case 9:
      Set_mn(CW, "MA'S");
      break;
    case 16:
    case 18:
      Set_dm(CW, 0x8F000002, "ADICIONAL");
      w[B45] |= B45_AFTER;
      break;
    case 34:
      Set_mn(CW, "MA'S A FONDO");
      break;
    case 38:
      Set_mn(CW, "ADEMA'S");
      break;
    default:
      break;
  }
  return 0;
}
