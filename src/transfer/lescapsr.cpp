// Capitalisation after transfer, run last by the rearrangement pass. The
// engine keeps text in capitals and the English case in B105 (0x03: 2
// initial capital, 3 all capitals); LEXCAPSR decides which words keep the
// capital of their English word (B105 0x10: proper names, codes, titles),
// and lescapsr the case in which the before-text of an all-capitals word
// is printed (B170 0x30), looking at its neighbours in output order.
#include "transfer/lescapsr.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "typesdlu.h"

namespace {

inline constexpr uint8_t AC = 0x03, AC_INITIAL = 0x02, AC_ALL = 0x03;
inline constexpr uint8_t B105_TITLE = 0x08, B105_KEEP = 0x10;
inline constexpr uint8_t CASE_ALL = 0x30, CASE_INITIAL = 0x20, CASE_LOWER = 0x10, CASE_MASK = 0x30;
inline constexpr unsigned CAT_MONTH = 0x4108, CAT_WKDAY = 0x4308, CAT_NATION = 0x3701;

bool all_capitals(unsigned w) { return (A(w)[B105] & AC) == AC_ALL; }
bool main_begins(unsigned w, const char* prefix) {
  const AA& r = A(w);
  return r.B198 && r[B60] >= std::strlen(prefix) && std::strncmp(r.B198, prefix, std::strlen(prefix)) == 0;
}
void keep(unsigned w) { A(w)[B105] |= B105_KEEP; }

// Rule 3: a letter or code (BPQ 0x13).
void letter(unsigned w) {
  const AA& r = A(w);
  if (r.B250 == 2 && r.B251 && r.B251[1] == '.') return keep(w);
  if (r.B250 == 1 && r[B60] == 1) return keep(w);
  DM* node = nullptr;
  if (!Setwpdm(&node, w, 0) || !node) return keep(w);
  if (r[B101] == 0) return keep(w);
  if (r[B101] != 'X') return;
  if (node->meaning_code & 0xFF) return;
  if (node->text && (std::strncmp(node->text, "C$", 2) == 0 || std::strncmp(node->text, "CC$", 3) == 0)) return;
  keep(w);
}

// Rule 5: any other word, by its main text.
void other(unsigned w) {
  AA& r = A(w);
  if (r[B152] & 0x80) {
    if (main_begins(w, "C$")) {
      if (r[B105] == AC_ALL) r[B105] = AC_INITIAL;
      return;
    }
    if (main_begins(w, "CC$")) return;
  }
  if (all_capitals(w) && main_begins(w, "C$")) keep(w);
}

void decide_keep(unsigned w) {
  const AA& r = A(w);
  if (r.B251 && r.B250 >= 4 && std::strncmp(r.B251, "$$ET", 4) == 0) return keep(w);
  if (r[BPQ] == 0x1F || r[BPQ] == 0x14) return keep(w);
  if (r[BPQ] == 0x13) return letter(w);
  if (r[BPQ] == 0x11) {
    if (r[B135]) {
      if (r[B60] == 0) keep(w);
      return;
    }
    if (r[B106] & 0x80) return;
    if (!(r[B152] & 0x80)) return keep(w);
    if ((r[B105] & AC) == 0) return keep(w);
  }
  other(w);
}

// The word at output position p (p within FWSAVE..EOSSAVE).
uint8_t at_position(unsigned p) { return A(p)[B193]; }

// One step of a walk in output order from word w (direction -1 or 1): the
// word reached, or 0 past the sentence's output positions.
uint8_t step_from(unsigned w, int direction) {
  const int p = A(w)[B192] + direction;
  if (p < FWSAVE || p > EOSSAVE) return 0;
  const uint8_t next = at_position(static_cast<unsigned>(p));
  dbg_printf("RP3 %x %x %x\n", next, w, direction);
  dbg_printf("RP1 %x %x\n", p, next);
  return next;
}

bool has_text(unsigned w) { return A(w)[B60] || A(w)[B120] || A(w)[B124]; }

uint8_t first_test(bool first_capital) {
  if (!first_capital) return CASE_LOWER;
  dbg_printf("RP1 %x %x\n", A(CW)[B192], CW);
  if (A(CW)[B192] == FWSAVE) return CASE_INITIAL;
  WalkLimit limit{"lescapsr first test"};
  for (uint8_t w = step_from(CW, -1); w && limit.step(); w = step_from(w, -1))
    if (has_text(w)) return CASE_LOWER;
  return CASE_INITIAL;
}

// The case of CW's before-text; 0 for no change.
uint8_t before_text_case(bool first_capital) {
  if (A(CW)[B12] & B12_CN) {
    WP = CW;
  } else {
    if (!(A(CW)[B43] & B43_ARTICLE_WRITTEN) || !A(CW)[LMOD]) return 0;
    WP = A(CW)[LMOD];
  }
  const AA& p = A(WP);
  if (p[B34] & (B34_MODINDF | B34_MODDEF)) {
    if (!p[MODL]) return 0;
    WA = p[MODL];
    if (all_capitals(WA)) return CASE_ALL;
    if (WA == FW && p[B48]) return first_test(first_capital);
    if ((A(WA)[B105] & AC_INITIAL) && A(WA)[B64] == 1) return CASE_ALL;
    if (A(WA)[B105] & AC_INITIAL) return CASE_INITIAL;
    return first_test(first_capital);
  }
  if (p[B30]) return first_test(first_capital);
  if (p[B161] && p[B28]) return all_capitals(p[B28]) ? CASE_ALL : first_test(first_capital);
  WalkLimit limit{"lescapsr neighbours"};
  for (uint8_t w = step_from(CW, -1); w && limit.step(); w = step_from(w, -1))
    if (A(w)[B60]) return all_capitals(w) ? CASE_ALL : first_test(first_capital);
  const unsigned next_position = A(CW)[B192] + 1u;
  if (next_position >= EOSSAVE) return CASE_ALL;
  const uint8_t next = step_from(CW, 1);
  if (!next || all_capitals(next)) return 0;
  return first_test(first_capital);
}

}  // namespace

int LEXCAPSR() {
  for (unsigned w = FW; w <= EOS; ++w) decide_keep(w);
  return 0;
}

int lescapsr_first_capital() {
  CW = FW;
  return (A(CW)[B105] & AC_INITIAL) ? 1 : 0;
}

int lescapsr() {
  LEXCAPSR();
  const bool first_capital = lescapsr_first_capital();
  for (CW = FW; CW <= EOS && CW != NO_WORD; ++CW) {
    AA& w = A(CW);
    if ((w[B105] & AC) != AC_ALL) {
      if (!(w[B105] & AC_INITIAL) || w[BPQ] != 0x11 || !(w[B105] & B105_KEEP)) continue;
      if (Tst_cat(CW, CAT_MONTH) || Tst_cat(CW, CAT_WKDAY) ||
          (Tst_cat(CW, CAT_NATION) && w[LXMNG] >= 1 && w[LXMNG] <= 3))
        w[B105] &= static_cast<uint8_t>(~B105_KEEP);
      continue;
    }
    if (w[B105] & B105_TITLE) {
      w[B105] |= B105_KEEP;
      continue;
    }
    if (w[B120] == 0) continue;
    if (uint8_t c = before_text_case(first_capital)) w[B170] = static_cast<uint8_t>((w[B170] & ~CASE_MASK) | c);
  }
  return 0;
}
