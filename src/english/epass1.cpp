// Pass 1: dependency linking. The walk goes from EOS back to FW and hands
// each word to a case chosen by its part of speech; words that still wait
// for a partner wait in the pending-word slots. This unit holds the walk
// (the next-word step, the skip over embedded parts and the return to them
// after the main clause), the slots and the pass state, the slot line and
// the dumps, the set-phrase and BE tests, and the cases of the noun phrase:
// the noun (N1-N19), noun-to-noun links (M1-M23), the reduced relative
// clause after a noun (R1-R20, NOUN15M ...), adjectives, articles,
// determiners (A1-A33) and pronouns (P1-P5), and the verb forms: finite
// verbs, infinitives, modals (MD2-MD7), participles and the auxiliaries
// (AX2-AX20) that fold them.
//
// Not in this unit: the noun-phrase attachment and the agreement search
// (epass1a), the participle use and the verb complements (epass1a_verb);
// the cases of adverbs, prepositions, separators and numbers
// (epass1_cases).
#include "english/epass1.h"

#include <cstdio>

#include "english/epass1_int.h"
#include "english/lexp12.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "run/snapshot.h"
#include "sem_codes.h"
#include "steps.h"

namespace pass1 {

Slot ADJ{}, ADV{}, AV2{}, NO2{}, PAP{}, PRP{}, VRB{}, INF{}, IN2{}, PRE{}, PON{};
uint8_t NSW = 0, NP = 0;
PASS1_SWITCHES(SWITCH_DEFINE)

void reset_state() {
  PASS1_SWITCHES(SWITCH_CLEAR)
  PASS1_CASE_SWITCHES(SWITCH_CLEAR)
}
unsigned dump_after_count = 0, dump_hex_count = 0;

namespace {

using L = Label;

bool cat(unsigned w, uint16_t code) { return Tst_cat(w, code) != 0; }
bool has_meaning(unsigned w, unsigned test) {
  DM* found = nullptr;
  return Setwpdm(&found, w, test) != 0;
}
bool capitalised(unsigned w) { return (A(w)[B105] & B105_AC) != 0; }
// LMOD: m modifies the noun n on its right (nothing when n names no word
// of the sentence).
void set_lmod(unsigned m, unsigned n) {
  if (in_sentence(n)) set_link(m, LMOD, n);
}
// APP: head h takes a as its apposition.
void set_app(unsigned h, unsigned a) {
  A(h)[APP] = static_cast<uint8_t>(a);
  A(a)[APGV] = static_cast<uint8_t>(h);
}
// The last word of the AD chain (B20, leftwards) from w.
uint8_t ad_chain_end(uint8_t w) {
  WalkLimit limit{"pass 1 AD chain"};
  while (uint8_t next = link_left(w, AD)) {
    if (!limit.step()) break;
    w = next;
  }
  return w;
}

Label close_next() { return L::CLOSE_NEXT; }

// ============================================================================
// The walk
// ============================================================================

Label START() {
  pass1_reset();
  PARTSW = 0;
  IN2.sw = 0;
  RPROSW = 0;
  PRE.sw = 0;
  LISTSW = ENUMSW = CLCOMSW = QUOTSW = QNOUNSW = SLSSW = PVBSW = QSW = 0;
  BEINGSW = CONJSW = COMMASW = 0;
  NUMAGRSW = SLASHSW = PPCHSW = 0;
  LEXPVERB();
  dbg_printf("After lexpverb\n");
  if (EOS < FW || EOS == 0) return L::DONE;  // no word: word zero is never dispatched
  CW = EOS;
  return L::PROCESS;
}

Label PROCESS() {
  ling_poll_cancel();
  pass1_trace_state();
  if (A(CW)[POS] & 0x03) return L::NEXT;  // no part-of-speech code
  return L::DISPATCH;
}

Label DISPATCH() {
  switch (A(CW)[POS]) {
    case 0x04: return L::VERB;
    case 0x08: return L::MODAL;
    case 0x48: return L::INFINITIVE;
    case 0x38: case 0x4C: return L::PARTICIPLE;
    case 0x40: return L::BE;
    case 0x44: case 0x54: case 0x58: case 0x84: case 0x88: case 0x8C: return L::BE_HAVE;
    case 0x10: return L::N1;
    case 0x20: case 0x3C: return L::A1;
    case 0x28: return L::DET;
    case 0x24: return L::P1;
    case 0x70: case 0x74: case 0x78: return L::P3;
    case 0x30: case 0x34: return L::ADVERB;
    case 0x50: return L::PREPOSITION;
    case 0x5C: case 0x60: case 0x64: case 0x68: case 0x6C: case 0x7C: case 0x80:
    case 0xC0: case 0xC4: case 0xC8: case 0xD0: case 0xE4:
      return L::SEPARATOR;
    case 0x2C: case 0xA0: case 0xA8: case 0xEC: case 0xF4: return L::NUMBER;
    default: return L::NEXT;
  }
}

// Next-word step 1: the word after an embedded part goes on at the part's
// antecedent (a link only followed leftwards).
Label NEXT() {
  if (link_left(CW, B142)) return L::SKIP_PART;
  return L::BUMP;
}

// Next-word steps 2 to 7.
Label BUMP() {
  WalkLimit limit{"pass 1 next word"};
  for (;;) {
    CW = pv(CW);
    trace_word(CW, "Just decremented CW at bump");
    if (CW < FW || CW == 0) return L::END_WALK;
    A(CW)[B116] = 0;
    if (A(CW)[B51] == B51_SSU) {
      if (A(CW)[B50] & B50_FOLDED) {
        if (!limit.step()) return L::END_WALK;
        continue;
      }
      pass1_reset_all();
    }
    if (A(CW)[B50] & B50_FOLDED) {
      if (!limit.step()) return L::END_WALK;
      continue;  // stepped over, never dispatched
    }
    if (A(CW)[B141] == 0) return L::PROCESS;
    return L::END_WALK;  // the antecedent of a part, reached from inside it
  }
}

Label SKIP_PART() {
  if (!PARTSW) {
    PARTSW = 1;
    PARTWD = pv(CW);  // the part's last word
  }
  CW = link_left(CW, B142);
  WP = CW;
  for (int i = 0; i < 5; ++i) {
    WP = nx(WP);
    if (WP > EOS || A(WP)[B51] == B51_SSU) break;
    if (bpq(WP) == 0x7C) {
      RPROSW = 1;
      RPROWP = WP;
      break;
    }
  }
  return L::PROCESS;
}

Label END_WALK() {
  // 1. The part skipped first (the rightmost) is walked from its last word.
  if (PARTSW) {
    PARTSW = 0;
    pass1_reset_all();
    CW = PARTWD;
    return L::PROCESS;
  }
  // 2.
  if (CW < FW || CW == 0) return L::DONE;
  // 3. The antecedent of a part just walked: the next part to the left.
  if (A(CW)[B142] != 0 && pv(CW) >= FW && pv(CW) != 0) {
    CW = pv(CW);
    pass1_reset_all();
    return L::PROCESS;
  }
  for (uint8_t p = pv(CW); p >= FW && p != 0; p = pv(p)) {
    if (A(p)[B142] != 0) {
      CW = pv(p);
      if (CW < FW || CW == 0) break;
      pass1_reset_all();
      return L::PROCESS;
    }
  }
  pass1_dump_after();
  return L::DONE;
}

Label CLOSE_NEXT() {
  pass1a_np_attach();
  return L::NEXT;
}

Label DROP_CLOSE_NEXT() {
  NSW = 0;
  return L::CLOSE_NEXT;
}

// ============================================================================
// The noun (NOUNrtn)
// ============================================================================

Label N1() {
  trace_word(CW, "entered NOUNrtn");
  if (A(CW)[B135] == 0) return L::N3;
  return L::N2;
}

// A word of a set phrase led by another word.
Label N2() {
  if (A(CW)[B53] & B53_SETTR) return L::N5;
  if (!has_meaning(CW, 0x20) || has_meaning(CW, 0x10)) return L::N5;
  WA = A(CW)[B135];
  if (WA == CW || !in_sentence(WA)) return L::N5;
  if (in(A(CW)[HMNUM], {32, 33})) {
    A(CW)[POS] = 0x4C;
    A(CW)[BPQ] = 0x4C;
    A(CW)[B4] = 3;
    return WA > CW ? L::A24 : L::PARTICIPLE;
  }
  if (A(CW)[POS] == 0x10) {
    A(CW)[POS] = 0x20;
    A(CW)[B4] = 3;
    return WA > CW ? L::A23 : L::A1;
  }
  return L::N5;
}

Label N3() { return bpq(CW) != 0x1F ? L::N5 : L::N4; }

// A noun of BPQ 0x1F, left unlinked in these contexts.
Label N4() {
  WB = nx(CW);
  if (pos(WB) == 0xE4) return L::NEXT;
  WA = pv(CW);
  if (bpq(CW) != 0x14 && !is_noun(WA) && NSW) return L::NEXT;
  if (!(A(WB)[POS] == 0 || pos_in(WA, {0x60, 0xD0, 0xC4, 0x64, 0x50}))) return L::N5;
  if (pos(WB) == 0x30) WB = nx(WB);
  if (pos_in(WB, {0x60, 0x08, 0xCC, 0x64})) return L::N5;
  if (bpq(WB) != 4) return L::NEXT;
  if (A(WA)[POS] != 0) return L::N5;
  if (A(WB)[B2] & 0x20) return L::N5;
  return L::NEXT;
}

Label N5() {
  A(CW)[B12] |= B12_CN;
  return bpq(CW) != 0x13 ? L::N7 : L::N6;
}

Label N6() {
  WB = nx(CW);
  uint8_t before = pv(CW);
  // 1. The multiplication sign.
  if (word_is(CW, "X") &&
      ((is_number(before) && is_number(WB)) ||
       (!is_number(before) && bpq(before) == 0x13 && bpq(WB) == 0x13))) {
    A(CW)[POS] = 0xEC;
    A(CW)[BPQ] = 0xEC;
    A(CW)[B40] |= B40_PASS2_PENDING;
    pass1_reset();
    return L::NEXT;
  }
  // 2. Possessive, or a plural.
  if (A(CW)[B3] & 0x40) {
    if (A(WB)[B12] & (B12_CN | B12_CADJ)) return L::N9;
    A(CW)[B3] &= static_cast<uint8_t>(~0x40);
    A(CW)[B4] = static_cast<uint8_t>((A(CW)[B4] & ~B4_SINGULAR) | B4_PLURAL);
    return L::N14;
  }
  // 3.
  if (pos(WB) == 0xEC) return L::NEXT;
  if (CW != FW) return L::N7;
  if (bpq(WB) == BPQ_TAB) return L::NEXT;
  if (word_ends(CW, ".") && A(CW).B250 == 2) {
    trace_word(CW, "srclen test successful");
    if (capitalised(WB) && bpq(WB) != 0x13) {
      A(CW)[B12] &= static_cast<uint8_t>(~B12_CN);
      return L::NEXT;
    }
  }
  return L::N7;
}

Label N7() {
  if (A(CW)[B141] != 0 && pos(nx(CW)) != 0xD0) {
    if (NSW) pass1_reset();
    return close_next();
  }
  return L::N8;
}

Label N8() {
  if (!(A(CW)[B3] & 0x40)) return L::N10;
  if (!word_ends(CW, "S") && bpq(CW) != 0x11) {
    A(CW)[B4] |= B4_PLURAL;
    A(CW)[B4] &= static_cast<uint8_t>(~B4_SINGULAR);
  }
  return L::N9;
}

Label N9() {
  PON = Slot{1, CW};
  if (!NSW) return close_next();
  WA = ad_chain_end(NP);
  return L::N13;
}

// An apposition already marked.
Label N10() {
  uint8_t app = A(CW)[APP];
  if (app >= CW && app != 0) {
    WA = app;
    if (A(WA)[GGV] != 0) return L::N18;
    if (!NSW) return close_next();
    if (NP <= WA) return L::N17;
    return L::N11;
  }
  if (A(CW)[APGV] >= CW) {
    WA = A(CW)[APGV];  // the head the word is an apposition of
    return L::N12;
  }
  return L::N11;
}

Label N11() {
  if (PON.sw && !(A(PON.wd)[B34] & (B34_MODINDF | B34_MODDEF))) {
    NUMAGRSW = 0;
    WA = PON.wd;
    WalkLimit limit{"pass 1 apposition chain"};
    while (A(WA)[APGV] > CW && A(WA)[APGV] != WA && limit.step()) WA = A(WA)[APGV];
    return L::M1;
  }
  return L::N14;
}

// CW becomes an apposition of WA.
Label N12() {
  if (A(WA)[APP] != 0) {
    WB = A(WA)[APP];
    if (WB == CW) return L::NEXT;
    if (bpq(CW) == 0xA2) {
      WA = WB;
    } else {
      set_app(CW, WB);
    }
  }
  set_app(WA, CW);
  A(CW)[B34] |= B34_APPOSITION;
  return L::N13Q;
}

// The AD link.
Label N13() {
  set_link(WA, AD, CW);
  return L::N13Q;
}

// The question test of N13.
Label N13Q() {
  if (quest(CW)) {
    QWD = NP;
    NSW = 0;
    QSW = 1;
  }
  return L::NEXT;
}

Label N14() { return NSW ? L::N15 : close_next(); }

Label N15() {
  NUMAGRSW = 0;
  WA = NP;
  if (A(CW)[LXMNG] == LXMNG_ICON) return L::M11;
  // A later word of an idiom (ORDER of IN ORDER) belongs to the idiom
  // alone: it takes no noun before it as a modifier, as a governed noun.
  if (A(WA)[B28] != 0 || A(WA)[B23] != 0 || (A(WA)[B106] & B106_IDIOM_FURTHER)) {
    NSW = 0;
    return close_next();
  }
  if (quest(WA)) return L::DROP_CLOSE_NEXT;
  if (A(WA)[B12] & B12_CSF) {
    WC = WA;
    return pos(WA) == 0x70 ? L::R2 : L::R1;
  }
  return L::M1;
}

// An apposition to the right of WA.
Label N16() {
  if (A(WA)[APGV] != 0) {
    WP = A(WA)[APGV];
    if (WP == CW) return L::N17;
    set_app(WP, CW);
    A(CW)[B34] |= B34_APPOSITION;
  }
  if (WA != CW) set_app(CW, WA);
  return L::N17;
}

// Links hand over from WA to CW.
Label N17() {
  if (A(WA)[MODR] != 0 && bpq(WA) == 0x13) {
    WB = A(WA)[MODR];
    set_link(WB, RMOD, CW);
    A(WA)[MODR] = 0;
  }
  if (uint8_t antec = A(WA)[ANTEC]) {
    set_link(CW, ANTEC, antec);
    A(WA)[ANTEC] = 0;
  }
  return L::N18;
}

// The AD chain moves to CW.
Label N18() {
  A(WA)[B34] |= B34_APPOSITION;
  if (A(WA)[GGV] != 0) {
    WP = WA;
    WA = A(WA)[GGV];
    A(WP)[GGV] = 0;
    return L::N13;
  }
  return L::N19;
}

Label N19() {
  if (A(CW)[APGV] > CW) return L::NEXT;
  return L::DROP_CLOSE_NEXT;
}

// ============================================================================
// Noun-to-noun links
// ============================================================================

Label M1() {
  WB = pv(WA);
  WC = CW;
  return L::M1T;
}

// M1's test, also entered with the WC that M6's scan reached.
Label M1T() {
  if (WC < WB) {
    uint8_t mod = A(WA)[MODL];
    if (mod != 0 && quest(mod)) {
      QSW = 1;
      QWD = WA;
      return L::DROP_CLOSE_NEXT;
    }
    if (!is_noun(nx(CW))) return L::M6;
  }
  return L::M2;
}

Label M2() {
  if (A(CW)[B12] & B12_CSF) return L::M23;
  if (A(WA)[APP] != 0 && word_is(WA, "NUMBER")) {
    WC = A(WA)[APP];
    return is_number(WC) ? L::N16 : L::M7;
  }
  return L::M3;
}

Label M3() {
  if (A(CW)[B135] != 0 && A(nx(CW))[B135] == A(CW)[B135]) return L::M7;
  return L::M4;
}

// An article with a noun before it, left of CW.
Label M4() {
  for (uint8_t p = pv(CW); p >= FW && p != 0; p = pv(p)) {
    if (pos(p) != 0x3C) continue;
    uint8_t before = pv(p);
    if (is_noun(before)) return L::M7;
    if (A(before)[B51] == B51_SSU) break;
  }
  return L::M5;
}

Label M5() {
  WC = WA;
  NUMAGRSW = 1;
  if ((A(CW)[B4] & B4_NUMBER) && !singular(CW)) return L::M22;
  if (A(CW)[B11] & (B11_HU | B11_AN | B11_AMB)) return L::M22;
  if (A(WA)[B132] & B132_TP) return plural(WA) || cat(WA, cat::MONTH) ? L::M22 : L::M7;
  return word_is(CW, "WAY") ? L::M22 : L::M7;
}

// The words between CW and WA, from the word after WC on.
Label M6() {
  uint8_t last = pv(WA);
  for (WC = nx(WC); WC <= last && WC <= EOS; WC = nx(WC)) {
    switch (pos(WC)) {
      case 0x3C: case 0x28: return L::M22;
      case 0x20: return L::M23;
      case 0xA0: return L::M19;
      case 0xD0: return L::M20;
      default: break;
    }
  }
  return L::M7;
}

// Semantic tests on CW.
Label M7() {
  if (cat(CW, cat::STRAPR)) {
    WC = nx(CW);
    return L::N16;
  }
  if (A(CW)[B12] & B12_CSF) return close_next();
  if (cat(CW, cat::STRGEN)) return L::M18;
  if (cat(CW, cat::MU)) {
    WB = nx(CW);
    if (A(WB)[GGV] != 0 && (cat(WB, cat::MSBL) || cat(WB, cat::MSBP) || cat(WB, cat::MEACIR))) {
      WA = A(WB)[GGV];
      set_link(CW, AD, WB);
      return L::N13;
    }
  }
  return L::M8;
}

// Quantity nouns: a left scan over numbers and adjectives.
Label M8() {
  if (!(A(CW)[B11] & B11_QUAN)) return L::M9;
  WP = pv(CW);
  enum { NUMBERS, ADJECTIVES, OTHER, DECIDE } sub =
      is_number(WP) ? NUMBERS : pos(WP) == 0x20 ? ADJECTIVES : OTHER;
  WalkLimit limit{"pass 1 quantity scan"};
  while (sub != DECIDE) {
    if (!limit.step()) return L::M9;
    if (sub == NUMBERS) {
      while (is_number(WP) && WP != 0) WP = pv(WP);
      if (bpq(WP) == 0x3E) return L::M9;
      if (pos(WP) == 0x28) {
        if (!plural(WP)) return L::M9;
        sub = DECIDE;
      } else if (pos(WP) == 0x20 && WP != 0) {
        sub = ADJECTIVES;
      } else {
        if (word_is(WP, "/")) SLASHSW = 1;
        sub = DECIDE;
      }
    } else if (sub == ADJECTIVES) {
      WP = pv(WP);
      sub = NUMBERS;
    } else {
      if (pos_in(WP, {0x00, 0xE4, 0x64, 0x60})) {
        sub = DECIDE;
        continue;
      }
      if (!word_is(WP, "/")) return L::M9;
      SLASHSW = 1;
      WP = pv(WP);
      if (A(WP)[B11] & B11_QUAN) {
        WP = pv(WP);
        sub = pos_in(WP, {0xD0, 0x00}) ? DECIDE : NUMBERS;
      } else {
        while (pos(WP) == 0x20 && !(A(WP)[B11] & B11_QUAN) && WP != 0) WP = pv(WP);
        sub = DECIDE;
      }
    }
  }
  // Sub-step 4.
  if (SLASHSW) {
    SLASHSW = 0;
    if (plural(WA)) return L::M18;
  }
  if (!singular(CW)) {
    if (cat(CW, cat::MU)) return L::M18;
    uint8_t before = pv(CW);
    if (is_number(before) && plural(before) && singular(WA)) return L::M18;
    return L::M9;
  }
  if (!(plural(CW) && singular(WA))) return L::M9;
  if (bpq(WP) == 0x3D && (A(WA)[B11] & B11_CT)) return L::M9;
  if ((A(WA)[B11] & B11_MS) || pos(WP) == 0xF4) return L::M18;
  if (A(WA)[MODL] == 0 && A(WA)[AD] == 0) return L::M9;
  if (cat(WA, cat::CHCOM)) return L::M18;
  return L::M9;
}

// A past participle after CW.
Label M9() {
  WB = nx(CW);
  if (pos(WB) != 0x38) return L::M10;
  uint8_t prep = 0;
  for (uint8_t p = pv(CW); p >= FW && p != 0; p = pv(p))
    if (pos(p) == 0x50) {
      prep = p;
      break;
    }
  if (!prep) return L::M17;
  if (!bpq_in(pv(prep), {0x00, 0xE5, 0x1F, 0x5C, 0x5D})) return L::M17;
  if (A(WB)[B134] & B134_PASTAJ) {
    if (uint8_t old = A(WB)[LMOD]) A(old)[MODL] = 0;
    A(WB)[LMOD] = 0;
    set_link(WB, RMOD, CW);
  }
  return L::DROP_CLOSE_NEXT;
}

Label M10() {
  if (bpq(CW) == 0x1D && pos_in(WB, {0x20, 0x4C}) && pos_in(pv(CW), {0x20, 0x3C, 0x28, 0xA0}))
    return L::M17;
  return L::M11;
}

Label M11() {
  WalkLimit limit{"pass 1 AD chain"};
  while (A(WA)[AD] > CW && A(WA)[AD] < WA && limit.step()) WA = A(WA)[AD];
  return L::M12;
}

// Classification of WA.
Label M12() {
  enum { NONE, TWO, THREE, FOUR } sub = NONE;
  if (bpq(WA) == 0x13) {
    if (A(WA)[B148] & B148_CAT) {
      if (cat(WA, cat::COUNTR) || cat(WA, cat::MU)) {
        sub = THREE;
      } else {
        trace_word(WA, "srclen test next");
        if (A(WA).B250 == 1) {
          sub = TWO;
        } else {
          trace_word(WA, "srclen test successful");
          sub = FOUR;
        }
      }
    } else {
      DM* node = nullptr;
      if (!Setwpdm(&node, WA, 0x00) || !node)
        sub = THREE;
      else
        sub = (node->meaning_code & 0xFF) != 0 ? FOUR : TWO;
    }
  } else if (bpq_in(WA, {0x11, 0x1F}) || is_number(WA)) {
    sub = THREE;
  } else {
    sub = FOUR;
  }
  if (sub == TWO) {
    if (A(WA)[GGV] == 0) return L::M14;
    if (pos(pv(WA)) == 0xC8) return L::M13;
    if (A(WA)[B135] == 0 || A(WA)[B135] == A(CW)[B135]) return L::N16;
    sub = FOUR;
  }
  if (sub == THREE) {
    if (A(WA)[GGV] == 0 || bpq(CW) != 0x10 || is_number(WA) || bpq(WA) == 0x1F) return L::M14;
    return L::M15;
  }
  if (bpq(CW) != 0x12) return L::M15;
  if (A(WA)[B105] & B105_CAPITAL) return L::N16;
  return L::M13;
}

// Quotation marks around the pending noun.
Label M13() {
  WB = NP;
  uint8_t mod = A(WB)[MODL], ad = A(WB)[AD];
  if (mod != 0 && (ad == 0 || ad >= mod)) {
    WB = mod;
    if (bpq(nx(WB)) == 0xCB) return L::M16;
  } else {
    WB = ad_chain_end(WB);
  }
  WB = pv(WB);
  if (pos(WB) != 0xC8) return L::M16;
  if (QUOTSW) {
    NO2.wd = NP;  // put aside without its switch
    QNOUNSW = 1;
    NP = CW;
    return L::M16;
  }
  if (bpq(WA) != 0x13) {
    if (QNOUNSW) {
      QNOUNSW = 0;
      return L::M16;
    }
    WA = NP;
  } else if (!(A(WA)[GGV] != 0 && pos(nx(WA)) == 0xC8)) {
    WA = NP;
  }
  return L::M13A;
}

// The apposition tail of M13.
Label M13A() {
  uint8_t app = A(CW)[APP];
  if (app == 0) return L::N16;
  if (app == WA) return L::N17;
  set_app(app, WA);
  return L::N17;
}

// A verb after WA.
Label M14() {
  WB = WA;
  WalkLimit limit{"pass 1 verb after the noun"};
  for (;;) {
    WB = nx(WB);
    if (WB > EOS || !limit.step()) return L::N16;
    if (is_verb(WB)) break;
    if (pos(WB) == 0x50 && A(WB)[OBJ] > WB && A(WB)[OBJ] <= EOS) {
      WB = A(WB)[OBJ];
      continue;
    }
    return L::N16;
  }
  if (!(A(WB)[B2] & 0x20) && !plural(WA)) return L::N16;
  uint8_t stop = 0;
  for (uint8_t p = pv(CW); p >= FW && p != 0; p = pv(p)) {
    if (pos(p) == 0x60) return L::N16;
    if (A(p)[B51] == B51_SSU) {
      stop = p;
      break;
    }
  }
  uint8_t p = nx(stop);
  while (p < CW && A(p)[POTCLO] != 0) p = nx(p);
  if (pos(p) == 0x50) {
    NP = CW;
    return L::NEXT;
  }
  return L::N16;
}

Label M15() {
  if (bpq(CW) == 0x1C) return pos_in(pv(CW), {0x3C, 0x28}) ? L::N13 : L::M18;
  uint8_t after = nx(WA);
  if (plural(CW) && !singular(CW) && !bpq_in(CW, {0x11, 0x13}) && pos_in(after, {0x60, 0x64}) &&
      singular(WA) && (A(CW)[B135] == 0 || A(CW)[B135] != A(WA)[B135])) {
    bool overlap = Cat_overlap(WA, nx(after), 0, 0) != 0;
    WA = NP;
    return overlap ? L::N16 : L::M13;
  }
  return L::M13;
}

// Numbers and codes.
Label M16() {
  if (is_number(CW)) {
    if (bpq_in(CW, {0x1D, 0xA0})) return L::N13;
  } else {
    if (bpq(CW) != 0x13) return L::N13;
    bool coded = A(CW)[B101] == 0xD5 || A(CW)[B91] == 0xFF;
    if (!coded) {
      if (A(CW)[B11] & B11_QUAN) return L::N13;
      if (!pass1_digit_edge(word_text(CW)) && A(CW)[B128] != 1) return L::N13;
    }
  }
  // The test: a code or number that stands apart from the word before it.
  WP = pv(CW);
  if (quest(CW)) return L::N12;
  if (bpq(WP) == 0x13 && (A(WP)[B101] == 0xD5 || A(WP)[B91] == 0xFF || A(WP)[B128] == 1))
    return L::N12;
  if (is_noun(WP) || (pos(WP) == 0xC8 && is_noun(pv(WP)))) return L::N13;
  return L::N12;
}

Label M17() {
  if (A(CW)[B135] != A(WB)[B135]) return L::M11;
  set_link(CW, ADVVERB, WB);
  A(CW)[B12] |= B12_CADV;
  return L::NEXT;
}

// Compound: CW modifies WA.
Label M18() {
  set_link(CW, AD, WA);
  return L::N19;
}

Label M19() { return A(WC)[LMOD] == 0 ? L::M1T : L::M22; }

Label M20() {
  for (WC = nx(WC); WC <= EOS; WC = nx(WC))
    if (pos(WC) == 0xD4) return L::M1T;
  return L::M7;
}

Label M21() {
  if (!NSW) return close_next();
  WA = NP;
  return L::M7;
}

Label M22() {
  if (word_is(CW, "HALF")) return L::M18;
  if (word_is(WC, "DOUBLE") && pos(nx(WC)) == 0x3C) return close_next();
  return L::R1;
}

Label M23() {
  if (A(WA)[B132] & B132_TP) return L::R1;
  if (!word_begins(CW, "TIME") && (cat(CW, cat::MU) || (A(CW)[B11] & B11_QUAN))) return L::M7;
  if (A(CW)[B135] != 0 && A(CW)[B135] == A(WC)[B135]) return L::M7;
  return L::M22;
}

// ============================================================================
// Relative and reduced clauses after a noun
// ============================================================================

Label R1() { return bpq(CW) == 0x1C ? L::M18 : L::R2; }

Label R2() {
  if (!VRB.sw) return L::R5;
  if (bpq(CW) == 0x13 && bpq(WA) == 0x10 && !(A(WA)[B34] & (B34_MODINDF | B34_MODDEF)) &&
      VRB.wd == nx(WA)) {
    VRB.sw = 0;
    return L::M7;
  }
  return L::R3;
}

// A verb on the left.
Label R3() {
  for (WP = step_left_over_parts(CW); WP >= FW && WP != 0; WP = step_left_over_parts(WP)) {
    if (A(WP)[B51] == B51_PART_START || A(WP)[B51] == B51_SSU) return L::R4;
    if (is_verb(WP)) return L::R14;
  }
  return L::R4;
}

// A second verb right of the pending verb.
Label R4() {
  WP = VRB.wd;
  if (A(WP)[B51] == B51_SSU) return L::R5;
  for (;;) {
    if (uint8_t last = link_right(WP, B99)) WP = last;
    WP = nx(WP);
    if (WP > EOS || A(WP)[B51] == B51_SSU) return L::R5;
    if (is_verb(WP)) return L::R11;
  }
}

// Time and quantity words.
Label R5() {
  if (!(A(WA)[B132] & B132_TP)) return L::R5B;
  if (bpq(WC) == 0x3E) {
    if (A(WA)[B34] & B34_MODADJ) return L::R5C;
    if (cat(CW, cat::MU) || is_number(CW) || is_number(pv(CW))) {
      set_link(WA, ADVVERB, CW);
      A(WA)[B12] |= B12_CADV;
      return L::DROP_CLOSE_NEXT;
    }
    return L::R5C;
  }
  if (word_is(WC, "NEXT") || word_is(WC, "LAST")) return close_next();
  if (plural(WA) && cat(nx(WA), cat::PRPTM)) return close_next();
  return L::R5B;
}

Label R5B() {
  if (pos(WC) == 0x20 && (cat(WC, cat::MICRO) || cat(WC, cat::MACRO)) && (A(WA)[B11] & B11_QUAN))
    return close_next();
  return pos(WC) == 0x20 ? L::R6 : L::R5C;
}

Label R5C() {
  if (bpq(WA) == 0x29) return word_begins(WA, "EA") ? L::M13A : close_next();
  return L::R6;
}

Label R6() {
  if (!VRB.sw) return L::R9;
  WP = VRB.wd;
  if (A(WP)[B6] & B6_AINT) return L::R9;
  if (A(WP)[OBJ] != 0) return L::R9;
  if ((A(WP)[B3] & B3_PSV) && !cat(CW, cat::MU) && !(A(CW)[B132] & B132_TP)) return L::R9;
  return L::R7;
}

// Where the phrase of CW starts.
Label R7() {
  for (WB = pv(CW); WB >= FW && WB != 0; WB = pv(WB)) {
    if (pos(WB) == 0x60 || A(WB)[B51] == B51_SSU) break;
    if (pos(WB) == 0x3C) {
      uint8_t before = pv(WB);
      if (A(before)[B51] == B51_SSU || is_noun(before) || pos(before) == 0x60) return L::R8;
    }
  }
  for (WB = nx(WB); WB <= EOS; WB = nx(WB)) {
    if (bpq_in(WB, {0x50, 0x4C, 0x38, 0x6C})) return L::R9;
    if (pos_in(WB, {0x64, 0x68, 0x30, 0x34, 0x5C, 0x7C, 0x80})) continue;
    return L::R8;
  }
  return L::R8;
}

Label R8() {
  if (A(CW)[B132] & B132_TP) {
    uint8_t before = pv(CW);
    bool fits = pos_in(before, {0x3C, 0x50, 0x64}) ||
                (pos_in(before, {0x00, 0xE4}) && bpq(CW) != 0x11);
    if (!fits) return L::R9;
  }
  if (in(A(CW)[B140], {1, 3, 6})) {
    if (A(WP)[B6] & B6_ASO) return L::R9;
    uint8_t p = pv(CW);
    while (pos(p) == 0x20 && p != 0) p = pv(p);
    if (bpq(p) == 0x7C && pos_in(p, {0x28, 0x80})) return close_next();
    return L::R9;
  }
  if (pos_in(WC, {0x3C, 0x28}) || (A(WA)[B12] & B12_CSF)) return L::R14B;
  return L::R9;
}

Label R9() {
  if (pos(WC) == 0x20) return L::R10;
  if (is_number(WC)) return close_next();
  if (!NUMAGRSW) return close_next();
  NUMAGRSW = 0;
  return L::R10;
}

Label R10() {
  for (WP = pv(CW); WP >= FW && WP != 0; WP = pv(WP)) {
    if (pos_in(WP, {0x50, 0x60}) || A(WP)[B51] == B51_SSU) return L::M7;
    if (A(WP)[B7] & (B7_GOO | B7_IOBJ)) return L::R17;
    if (bpq(WP) == 0x48) return L::M7;
  }
  return L::M7;
}

// Number agreement with the second verb WP.
Label R11() {
  uint8_t person = A(WP)[B2];
  if ((person & 0x24) == 0x24) return L::R13;
  if (!(person & 0x20)) return L::R12;
  if (singular(CW)) return L::R13;
  for (WB = step_left_over_parts(CW); WB >= FW && WB != 0;) {
    if (clause_mark(WB)) return L::R5;
    if (pos(WB) == 0x4C) return L::R13;
    if (pos(WB) == 0x50) {
      uint8_t before = pv(WB);
      if (!is_noun(before) && !is_number(before)) return L::R5;
      if (singular(before)) return L::R13;
      if (before <= FW) return L::R5;
      WB = before;
      continue;
    }
    WB = step_left_over_parts(WB);
  }
  return L::R5;
}

Label R12() {
  if (pos(pv(WP)) == 0x60) {
    WB = CW;
    for (int i = 0; i < 7; ++i) {
      WB = step_left_over_parts(WB);
      if (WB < FW || WB == 0 || A(WB)[B51] == B51_SSU) return L::R15;
    }
  }
  return plural(CW) ? L::R13 : L::R5;
}

// The end of the part.
Label R13() {
  WalkLimit limit{"pass 1 part end"};
  for (;;) {
    WPSAVE = WP;
    WP = pv(WP);
    if (pos(WP) != 0x30) break;
    if (!(A(WP)[B138] & (B138_DEG | B138_FRQ | B138_MODA))) {
      WP = pv(WP);
      break;
    }
    if (!limit.step()) break;  // repeat from the adverb
  }
  if (has_cn(WP)) {
    bool found = false;
    for (uint8_t p = pv(WP); p >= WA && p >= FW && p != 0; p = pv(p))
      if (pos(p) == 0x50) {
        WP = pv(p);
        found = true;
        break;
      }
    if (!found) {
      WP = WPSAVE;
      return L::R14;
    }
  }
  // R13b: a separator ends the phrase before the part.
  if ((pos(WP) & 0x60) == 0x60 && (pos(WP) & 0x90) == 0) return L::R5;
  WP = WPSAVE;
  return L::R14;
}

Label R14() { return WP > CW ? L::NOUN15M : L::R14B; }

Label R14B() {
  A(CW)[B51] = B51_SSU;
  return L::NOUN15R;
}

Label R15() {
  WB = nx(WB);
  if (pos_in(WB, {0x50, 0xA8})) return L::NOUN15M;
  if (bpq_in(WB, {0x4C, 0x38})) {
    if (pos(pv(WP)) == 0x60) WP = pv(WP);
    return L::NOUN15M;
  }
  return plural(CW) ? L::R13 : L::R5;
}

// The part WC .. the word before WP is embedded after its antecedent CW.
// The walk has already passed the part's words (it goes right to left and
// marks the part at its antecedent), and only a part met at its end word
// (SKIP_PART) is walked again at the end: a part marked here is not walked
// a second time, and its words keep the links of the first walk.
Label NOUN15M() {
  trace_word(CW, "at NOUN15M setting B141/2 and 99/100");
  if (!in_sentence(WC) || !in_sentence(WP) || WP <= CW) return L::R16;
  A(WC)[B51] = B51_PART_START;
  WB = pv(WP);
  A(CW)[B141] = WP;
  A(WP)[B142] = CW;
  A(CW)[B99] = WB;
  A(WP)[B100] = WC;
  A(WB)[B51] = B51_SSU;
  if (A(CW)[B51] == B51_SSU) {
    A(CW)[B51] = 0;
    return L::R16;
  }
  return L::NOUN15R;
}

Label NOUN15R() {
  trace_word(CW, "at NOUN15R");
  word_zero()[B22] = WC;
  if (A(WC)[B142] == CW) {
    trace_word(CW, "at NOUN15R: should cancel 141-142");
    A(CW)[B141] = 0;
    A(WC)[B142] = 0;
    A(nx(CW))[B51] = 0;
  }
  return L::NOUN15S;
}

// Every word of the part gets clause number 1.
Label NOUN15S() {
  if (!in_sentence(WC)) return L::R16;
  trace_word(WC, "at NOUN15S: set B140=01");
  A(WC)[B140] = 1;
  if (A(WC)[B51] == B51_SSU) return L::R16;
  if (uint8_t last = link_right(WC, B99)) WC = last;
  return L::NOUN15SF;
}

Label NOUN15SF() {
  trace_word(WC, "at NOUN15SF");
  WC = nx(WC);
  if (WC > EOS) return L::R16;
  WB = nx(WC);
  if (A(WC)[B51] == B51_SSU) return L::NOUN15S;
  if (pos(WC) == 0x60) return L::NOUN15SM;
  if (pos(WC) == 0x64 && bpq_in(WB, {4, 0x48})) return L::NOUN15SM;
  return L::NOUN15S;
}

// A comma or AND inside the part: is the part cut there?
Label NOUN15SM() {
  trace_word(WC, "at NOUN15SM");
  if (VRB.wd >= WC) return L::NOUN15S;
  uint8_t low = CW > FW ? CW : FW;
  for (WP = step_left_over_parts(WC); WP >= low && WP != 0; WP = step_left_over_parts(WP))
    if (pos(WP) == 0xC4) return L::NOUN15S;
  if (bpq(WB) == 0x48) {
    for (uint8_t p = pv(WC); p >= CW && p != 0; p = pv(p))
      if (bpq(p) == 0x48) return L::NOUN15S;
    return L::NOUN15SN;
  }
  if (bpq(WB) == 4) {
    for (uint8_t p = pv(CW); p >= FW && p != 0; p = pv(p)) {
      if (bpq(p) != 4) continue;
      if (A(p)[B2] != A(WB)[B2]) return L::NOUN15S;
      if (pos(p) == pos(WB)) return L::NOUN15SN;
      if (A(VRB.wd)[B2] != A(WB)[B2]) return L::NOUN15SN;
      return pos(VRB.wd) == pos(WB) ? L::NOUN15S : L::NOUN15SN;
    }
    return L::NOUN15S;
  }
  return L::NOUN15SN;
}

// The part is marked again, ending before the comma or conjunction.
Label NOUN15SN() {
  trace_word(CW, "at NOUN15SN");
  WP = WC;
  if (A(WC)[B141] != 0) {
    WC = A(WC)[B141];
  } else {
    WC = nx(CW);
    if (A(WC)[B51] == B51_PART_START) return L::R16;
  }
  return L::NOUN15M;
}

Label R16() {
  pass1_reset_all();
  return close_next();
}

// A ditransitive verb WP.
Label R17() {
  WC = WP;
  if (bpq(WP) != 0x38 || quest(WP)) return L::R18;
  uint8_t p = WP;
  WalkLimit limit{"pass 1 participle scan"};
  while (limit.step()) {
    p = pv(p);
    if (is_noun(p)) return L::M7;
    if (pos(p) == 0x64) {
      uint8_t q = pv(p);
      while (q >= FW && q != 0 && bpq(q) != 0x38) q = pv(q);
      if (q < FW || q == 0) return L::M7;
      p = q;
      continue;
    }
    if (pos_in(p, {0x40, 0x44, 0x88})) return L::M7;
    return L::R18;
  }
  return L::R18;
}

Label R18() {
  if (pos(nx(CW)) == 0x20) return close_next();
  bool animate = (A(CW)[B11] & (B11_HU | B11_AN | B11_AMB)) != 0;
  if (singular(CW)) return animate ? L::R19 : L::M7;
  return animate || is_number(CW) ? L::R20 : L::R19;
}

Label R19() {
  uint8_t p = pv(CW);
  while (pos_in(p, {0x10, 0x20, 0x4C, 0x38}) && p != 0) p = pv(p);
  if (!pos_in(p, {0x3C, 0x28, 0xA0})) return L::M7;
  if (bpq(p) == 0xA2) return L::M7;
  if (!plural(p) && !singular(WA)) return close_next();
  if (!singular(p)) return L::M7;
  if (is_number(WA) && (pos(nx(WA)) == 0x64 || bpq_in(WA, {0x15, 0x17, 0x19, 0x1B})))
    return close_next();
  if (!plural(WA) && !(A(WA)[B11] & B11_MS)) return L::M7;
  if (word_begins(WC, "GI") || word_begins(WC, "GA")) {
    uint8_t after = nx(WA);
    if (pos(after) == 0x50 && word_is(after, "TO") && !(A(WA)[B9] & 0x40)) return L::M7;
    return close_next();
  }
  return L::M7;
}

Label R20() {
  if (!is_number(CW)) return close_next();
  if (!(A(WA)[B11] & B11_MS)) return L::M7;
  return close_next();
}

// ============================================================================
// Adjectives, articles, determiners
// ============================================================================

// CW and the word w agree in number: ANDRES has a bit in the low nibble.
bool agree(unsigned w) {
  ANDRES = A(CW)[B4] & A(w)[B4];
  return (ANDRES & 0x0F) != 0;
}

Label DET() {
  if (!(A(CW)[B4] & B4_NUMBER)) A(CW)[B4] |= B4_NUMBER;
  return L::A1;
}

Label A1() {
  if (A(CW)[LMOD] != 0) return L::A25;
  if (A(CW)[RMOD] != 0 || (A(CW)[B12] & B12_CPART)) return L::NEXT;
  if (pos(CW) == 0x20) {
    if (bpq(CW) == 0x21) A(CW)[B4] |= 0x08;
    if (bpq(CW) == 0x22) A(CW)[B4] |= 0x04;
  }
  return L::A2;
}

Label A2() { return PON.sw ? L::A27 : L::A3; }
Label A3() { return NSW ? L::A12 : L::A4; }

// A closing parenthesis after CW.
Label A4() {
  WB = nx(CW);
  if (pos(WB) != 0xD4) return L::A5;
  if (pos(pv(CW)) != 0xD0) return L::A8;
  WA = nx(WB);
  if (!has_cn(WA)) {
    WA = A(WA)[LMOD];
    if (WA == 0 || pos(WA) == 0x30) return L::A5;
  }
  WalkLimit limit{"pass 1 AD back chain"};
  while (A(WA)[GGV] != 0 && A(WA)[GGV] != WA && limit.step()) WA = A(WA)[GGV];
  if (A(WA)[MODL] == 0 || A(WA)[MODL] >= CW) return L::A13;
  A(CW)[LMOD] = WA;  // no back link
  return L::A25;
}

Label A5() {
  if (is_number(CW) || word_is(CW, "ONE")) return L::A10;
  return PRP.sw ? L::A28 : L::A6;
}

Label A6() {
  if (ADJ.sw) return L::A31;
  if (PAP.sw) return L::A32;
  if ((A(CW)[B6] & B6_GI) || (A(CW)[B134] & 0x40)) return L::A7;
  return L::A8;
}

// An adjective with an infinitive.
Label A7() {
  if (CLCOMSW) return L::A8;
  if (INF.sw) {
    WA = INF.wd;
    INF.sw = 0;
  } else if (IN2.sw && pos(WB) == 0x5C) {
    WA = IN2.wd;
    IN2.sw = 0;
  } else {
    return L::A8;
  }
  set_link(CW, B21, WA);  // the INF link, back link INFGV
  if (A(WA)[RMOD] != 0) clear_link(WA, RMOD);
  return L::A8;
}

Label A8() {
  if (pos_in(CW, {0xA0, 0x2C})) return L::A10;
  if (bpq(pv(CW)) == 0x3D && ((A(CW)[B4] & 0x04) || word_is(CW, "LEAST"))) return L::A10;
  return L::A9;
}

// The adjective stands on its own.
Label A9() {
  A(CW)[B12] |= B12_CPART;
  if (NSW) {
    NO2 = Slot{1, NP};
    NSW = 0;
  }
  return L::A9Q;
}

Label A9Q() {
  if (quest(CW)) {
    QSW = 1;
    QWD = CW;
    return L::NEXT;
  }
  return L::A9E;
}

Label A9E() {
  if (A(CW)[B135] == CW) return close_next();
  ADJ = Slot{1, CW};
  return L::PARTICIPLE;
}

// Numbers and superlatives.
Label A10() {
  if (!NSW) {
    WB = nx(nx(CW));
    return L::A11;
  }
  WA = NP;
  if (pos(pv(CW)) == 0xF4) {
    A(CW)[B12] |= B12_CN;
    if (pos_in(nx(CW), {0x3C, 0x28})) return L::A33;
    set_app(WA, CW);
    A(CW)[B34] |= B34_APPOSITION;
    return L::N13Q;
  }
  WB = nx(WA);
  return pos(WB) == 0xF4 ? L::A20 : L::A11;
}

// Coordinated numbers.
Label A11() {
  if (!pos_in(WB, {0x64, 0x60})) return L::A33;
  uint8_t after = nx(WB);
  if (pos_in(after, {0xA0, 0x2C})) {
    if (A(after)[LMOD] == 0) return L::A33;
  } else if (!(is_noun(after) && is_noun(nx(after)) && plural(nx(after)))) {
    return L::A33;
  }
  if (!NSW) WA = nx(CW);
  return L::A23;
}

// A noun is pending.
Label A12() {
  WA = NP;
  if (!(A(WA)[B12] & B12_CSF)) return L::A13;
  if (bpq(WA) == 0x29) return word_begins(WA, "O") || pos_in(CW, {0x3C, 0x28}) ? L::A20 : L::A8;
  if (bpq(CW) == 0x27 && bpq(WA) == 0x27) return L::A20;
  if (bpq(WA) == 0x32 && pos_in(CW, {0x28, 0x3C})) return L::A20;
  return L::A8;
}

Label A13() {
  if (bpq(CW) == 0x3D) return L::A20;
  if (A(WA)[MODL] != 0) return L::A14;
  if (pos_in(CW, {0x3C, 0x28, 0xA0})) return L::A17;
  pass1_sls_check();
  if (SLSSW) return L::A20;
  if (QUOTSW && QUOTWD <= WA && has_cn(pv(QUOTWD))) {
    WA = pv(QUOTWD);
    return L::A23;
  }
  return L::A20;
}

// Test E of A14.
Label every_each() {
  if (word_is(CW, "EVERY")) return L::A15;
  if (!word_is(CW, "EACH")) return L::A16;
  uint8_t p = CW;
  for (int i = 0; i < 3; ++i) {
    p = pv(p);
    if (p < FW || p == 0) break;
    if (A(p)[B7] & B7_IOBJ) return L::A16;
  }
  return L::A15;
}

// Test T of A14.
Label test_t() {
  if (pos_in(CW, {0x3C, 0x28}) || word_is(CW, "CERTAIN") || word_is(CW, "LAST") ||
      word_is(CW, "NEXT"))
    return L::A17;
  if (is_number(CW) && bpq_in(WC, {0x29, 0x32})) return L::A17;
  return L::A8;
}

// The pending noun already has a left modifier WC.
Label A14() {
  WC = A(WA)[MODL];
  if (WC < CW) return L::A16;
  if (bpq(WC) == 0x3D) {
    if (word_is(CW, "ALL") || word_is(CW, "BOTH") || word_is(CW, "DOUBLE") || word_ends(CW, "OF"))
      return L::A20;
    return L::A8;
  }
  if (bpq(WC) == 0x3E) {
    if (word_is(CW, "SUCH") || word_is(CW, "WHAT") || word_is(pv(CW), "TOO")) return L::A23;
    return L::A8;
  }
  if (pos(WC) == 0x28) return word_is(CW, "EVERY") ? L::A15 : test_t();
  if (is_number(WC) && (A(WC)[B4] & B4_NUMBER) == B4_NUMBER) {
    if (is_number(CW)) {
      WA = WC;
      return L::A20;
    }
    if (bpq(CW) != 0x29) return L::A16;
    if (word_begins(CW, "MA") || word_begins(CW, "SE")) {
      WA = WC;
      return L::A20;
    }
    if (word_begins(CW, "F")) {
      uint8_t before = pv(CW);
      if (bpq(before) == 0x3E && before >= FW && before != 0) set_lmod(before, CW);
      WA = WC;
      return L::A20;
    }
    return every_each();
  }
  if (is_number(WC)) return bpq(CW) != 0x29 ? L::A16 : every_each();
  return L::A16;
}

Label A15() {
  A(CW)[B4] |= B4_PLURAL;
  trace_word(CW, "PASS1 SET ON PLURAL BIT");
  return test_t();
}

Label A16() { return pos_in(CW, {0x3C, 0x28, 0xA0}) ? L::A17 : L::A22; }

Label A17() {
  if (!(A(CW)[B4] & B4_NUMBER) || !(A(WA)[B4] & B4_NUMBER)) return L::A20;
  WP = nx(CW);
  if (WP != WA) {
    if (word_begins(WP, "O") && word_ends(WP, "CK")) {
      WA = WP;
      return L::A20;
    }
    return L::A18;
  }
  if (bpq_in(CW, {0x16, 0x18, 0x1A}) && (A(WA)[B132] & B132_TP) && bpq(WA) == 0x11) {
    if (uint8_t old = A(WA)[APP]) set_app(CW, old);
    set_app(WA, CW);
    return L::NEXT;
  }
  return L::A18;
}

Label A18() {
  ANDRES = A(CW)[B4] & A(WA)[B4];
  return ANDRES ? L::A19 : L::A18B;
}

Label A18B() {
  if (bpq(CW) == 0xA2) return L::A20;
  if (WP >= WA) return L::A21;
  if (bpq(CW) == 0x3E && word_is(WP, "FURTHER")) return L::A23;
  if (PON.sw) {
    WA = PON.wd;
    return L::A23;
  }
  return L::A18S;
}

// A noun between WP and WA that agrees with CW.
Label A18S() {
  if (WP >= WA) return is_number(CW) ? L::A18C : L::A8;
  for (WA = pv(WA); WA >= WP && WA >= FW && WA != 0; WA = pv(WA)) {
    if (!has_cn(WA)) continue;
    if (agree(WA)) {
      bool excluded = ((A(WA)[B4] & B4_NUMBER) == B4_NUMBER && A(WA)[B101] == 0xD5) ||
                      pos(pv(WA)) == 0xF4;
      if (!excluded) return L::A20;
    }
  }
  WA = NP;
  return L::A21;
}

Label A18C() {
  if (!plural(CW)) return L::A20;
  if (!(A(WA)[B11] & B11_CT) || A(WA)[B135] > WA) {
    WA = NP;
    return L::A21;
  }
  return L::A20;
}

Label A19() {
  ANDRES &= 0x0F;
  if (!ANDRES) return L::A18B;
  if (!is_number(CW)) return L::A20;
  if (!bpq_in(CW, {0x16, 0x18, 0x1A, 0x1E}) && !word_begins(WP, "PER")) {
    WB = pv(CW);
    if (pos(WB) == 0x28) {
      if ((A(WA)[B135] != 0 && A(WA)[B135] == A(WP)[B135]) || word_is(WB, "ALL") ||
          word_is(WB, "ANY") || word_is(WB, "SAME"))
        return L::A23;
      return L::A19B;
    }
    if (bpq(WB) == 0x3E) return L::A19B;
    return L::A23;
  }
  if (A(WP)[B11] & B11_QUAN) return L::A19B;
  if (bpq(WP) == 0x1E && bpq(CW) == 0x1E && A(WP)[LMOD] != 0) {
    WA = A(WP)[LMOD];
    return L::A23;
  }
  uint8_t before = pv(CW);
  if (bpq(before) == 0x29 && !word_is(before, "ALL")) return L::A19B;
  if (A(CW)[B135] != 0) pass1_sls_check();
  return L::A20;
}

Label A19B() {
  WA = WP;
  return L::A18C;
}

// A word that stands for its noun.
Label A20() {
  if (A(CW)[B135] == 0 || (A(CW)[B53] & B53_SETTR) || !has_meaning(CW, 0x10)) return L::A23;
  A(CW)[POS] = 0x10;
  A(CW)[B12] |= B12_CN;
  A(CW)[B4] = 0x21;
  A(CW)[B11] |= B11_ABS | B11_MS;
  return L::M21;
}

Label A21() {
  if ((A(WA)[B11] & B11_QUAN) || cat(WA, cat::MEAS) || is_number(WA)) return L::A20;
  return agree(WA) ? L::A20 : L::A8;
}

Label A22() {
  WC = pv(WC);
  WalkLimit limit{"pass 1 AD chain"};
  while (limit.step()) {
    if (WC <= CW || !has_cn(WC)) return L::A20;
    if (bpq_in(WC, {0x11, 0x13, 0x1D})) {
      uint8_t next = link_left(WC, AD);
      if (!next) return L::A20;
      WC = next;
      continue;
    }
    pass1_sls_check();
    uint8_t mod = A(WC)[MODL];
    if (SLSSW || A(WC)[B135] != 0 || WC <= CW || (mod != 0 && is_number(mod))) return L::A20;
    WA = WC;
    return L::A20;
  }
  return L::A20;
}

Label A23() {
  uint8_t mod = A(WA)[MODL];
  uint8_t before = pv(CW);
  if ((A(WA)[B132] & B132_TP) && !plural(WA) && pos(CW) == 0x20 && mod != 0 &&
      (word_is(mod, "LAST") || word_is(mod, "NEXT")) &&
      ((A(before)[B7] & B7_LINK) || pos(before) == 0x64)) {
    NO2 = Slot{1, NP};
    NSW = 0;
    return L::A9E;
  }
  return L::A24;
}

// The LMOD link.
Label A24() {
  set_lmod(CW, WA);
  if (bpq(CW) == 0x3D) A(WA)[B34] |= B34_MODDEF;
  if (bpq(CW) == 0x3E) A(WA)[B34] |= B34_MODINDF;
  if (pos(CW) == 0x20) A(WA)[B34] |= B34_MODADJ;
  return L::A25;
}

Label A25() {
  A(CW)[B12] |= B12_CADJ;
  if (pos(CW) == 0x28 && bpq(CW) == 0x7C) {
    CWSAVE = CW;
    CW = WA;
    return L::A26;
  }
  return L::NEXT;
}

// A pending preposition takes CW as its object.
Label A26() {
  if (PRE.sw) {
    PRE.sw = 0;
    set_link(PRE.wd, OBJ, CW);
  }
  CW = CWSAVE;
  return L::NEXT;
}

// A possessive is pending.
Label A27() {
  WA = PON.wd;
  if (A(WA)[B135] >= WA || !agree(WA)) return L::A3;
  if (pos(CW) == 0x28 || bpq(CW) == 0x3E) return L::A13;
  if ((A(CW)[B4] & B4_NUMBER) != B4_NUMBER) return L::A3;
  if (pos(CW) != 0x3C) return L::A13;
  A(WA)[MODL] = CW;
  A(WA)[B34] |= B34_MODDEF;
  if (!NSW) return L::A24;
  WC = NP;
  if (capitalised(WC) && !capitalised(WA)) return L::A24;
  uint8_t mod = A(WC)[MODL];
  if (mod == 0) return L::A12;
  if (pos_in(mod, {0x3C, 0x28}) || word_is(mod, "OWN")) return L::A24;
  return L::A12;
}

// An -ING form is pending.
Label A28() {
  WA = PRP.wd;
  if (A(WA)[RMOD] != 0) {
    PRP.sw = 0;
    return L::A8;
  }
  if (bpq(WA) == 0x38) return close_next();
  PRP.sw = 0;
  uint8_t before = pv(CW);
  if ((bpq_in(CW, {0x21, 0x22}) || word_ends(CW, "R")) && bpq(before) == 0x3D &&
      pos(pv(before)) == 0x60 && !in(A(WA)[HMNUM], {32, 33}) && !has_meaning(WA, 0x10)) {
    set_link(WA, RMOD, CW);
    return L::A9Q;
  }
  return L::A29;
}

Label A29() {
  WA = PRP.wd;
  if (A(WA)[RMOD] == 0 && A(WA)[OBJ] == 0) return L::A30;
  if (A(WA)[OBJ] == 0) return L::A6;
  return pos_in(CW, {0x28, 0x3C}) ? L::A30 : L::A6;
}

Label A30() {
  CWSAVE = CW;
  CW = PRP.wd;
  return L::A30A;
}

// The slot word closes its phrase; CW comes back.
Label A30A() {
  pass1a_np_attach();
  CW = CWSAVE;
  return L::A12;
}

// A31 from its B17 test: the slot word now in CW closes its phrase unless
// it has a right-hand noun.
Label a31_rmod_test() {
  if (A(CW)[RMOD] == 0) return L::A30A;
  CW = CWSAVE;
  return L::A8;
}

Label A31() {
  CWSAVE = CW;
  CW = ADJ.wd;
  ADJ.sw = 0;
  return a31_rmod_test();
}

Label A32() {
  WA = PAP.wd;
  if (A(WA)[RMOD] != 0) {
    PAP.sw = 0;
    return L::A8;
  }
  if (pos_in(nx(WA), {0x64, 0x60, 0x68})) {
    CWSAVE = CW;
    CW = PAP.wd;
    PAP.sw = 0;
    return a31_rmod_test();
  }
  return L::A33;
}

Label A33() {
  if (is_number(CW) || (A(CW)[B4] & 0x04)) return L::N5;
  return close_next();
}

// ============================================================================
// Pronouns
// ============================================================================

Label P1() {
  if (!(A(CW)[B4] & B4_NUMBER)) A(CW)[B4] |= B4_NUMBER;
  bool all = word_is(CW, "ALL") || word_is(CW, "BOTH") || word_is(CW, "EACH");
  if (!all) return L::P2;
  uint8_t be = pv(CW), head = pv(be);
  if (pos_in(nx(CW), {0x38, 0x20}) && pos_in(be, {0x40, 0x44, 0x54, 0x58}) && in_sentence(head) &&
      pos_in(head, {0x10, 0x24, 0x70, 0x78, 0x7C})) {
    set_app(head, CW);
    A(CW)[B12] |= B12_CN | B12_CSF;
    return L::NEXT;
  }
  return L::P3;
}

// Does the word WA fit the -SELF word CW?
bool self_fits() {
  std::string_view text = word_text(CW);
  char first = text.empty() ? 0 : text[0];
  switch (first) {
    case 'T': return plural(WA);
    case 'M': return word_is(WA, "I");
    case 'O': return word_is(WA, "WE");
    case 'Y': return word_is(WA, "YOU");
    default: return singular(WA) && (A(WA)[B4] & A(CW)[B4] & 0xE0) != 0;
  }
}

// A -SELF word: the word it refers to.
Label P2() {
  if (bpq(CW) != 0x2A) return L::P3;
  bool taken = false;
  for (WA = step_left_over_parts(CW); WA >= FW && WA != 0; WA = step_left_over_parts(WA)) {
    if (A(WA)[B51] == B51_SSU) break;
    if ((A(WA)[B4] & 0xE0) && self_fits() && !is_noun(nx(WA))) {
      taken = true;
      break;
    }
    if (A(WA)[B51] == B51_PART_START) break;  // the clause's first word
  }
  if (!taken) {
    for (WA = pv(CW); WA >= FW && WA != 0; WA = pv(WA))
      if (A(WA)[B4] & 0xE0) {
        taken = true;
        break;
      }
  }
  if (!taken) return L::P3;
  set_app(WA, CW);
  A(CW)[B12] |= B12_CN | B12_CSF;
  return L::NEXT;
}

Label P3() {
  A(CW)[B12] |= B12_CSF;
  if (word_is(CW, "US")) {
    A(CW)[B2] &= 0x7F;
    A(CW)[B4] &= static_cast<uint8_t>(~B4_SINGULAR);
  }
  uint8_t before = pv(CW);
  if (bpq(CW) == 0x75 && in_sentence(before) && pos(before) != 0x50) {
    A(before)[B50] |= B50_REFLX;
    A(CW)[B50] |= B50_FOLDED;
  }
  return L::P4;
}

Label P4() {
  if (quest(nx(CW)) && NSW) {
    NSW = 0;
    QWD = NP;
    QSW = 1;
  }
  if (bpq(CW) == 0x7C) return L::P5;
  uint8_t before = pv(CW);
  if (bpq(CW) == 0x29 && in_sentence(before) && word_is(before, "IF") &&
      A(before)[B140] == A(CW)[B140] && (NO2.sw || A(CW)[B140] > 0x20)) {
    set_link(before, OBJ, CW);
    return L::NEXT;
  }
  return L::N14;
}

Label P5() {
  pass1a_np_attach();
  CWSAVE = CW;
  return L::A26;
}

// ---- verbs and auxiliaries ----
//
// The walk meets a participle or infinitive before its auxiliary or modal:
// it waits in PAP, PRP or INF, and the auxiliary or modal folds it into one
// finite verb (person, number, tense and mood of the auxiliary, CVB, the
// VRB slot); the folded word gets B50 bit 0x01.

// The clause verb WA takes the pending adverb; VRB := WA.
Label V_LINK() {
  if (ADV.sw) set_link(ADV.wd, ADVVERB, WA);
  pass1_reset();
  VRB = Slot{1, WA};
  return L::NEXT;
}

// CW is the clause's finite verb.
Label V_FIN() {
  A(CW)[B12] |= B12_CVB;
  if (ADV.sw) {
    set_link(ADV.wd, ADVVERB, CW);
    if (AV2.sw) A(AV2.wd)[ADVVERB] = CW;  // no back link
  }
  pass1_reset();
  VRB = Slot{1, CW};
  return L::NEXT;
}

// Finite verb: after AS only the slots are reset.
Label VERB() {
  WA = pv(CW);
  if (word_is(WA, "AS")) {
    pass1_reset();
    return L::NEXT;
  }
  return L::VB2;
}

Label VB2() {
  pass1a_verb_compl();
  return L::V_FIN;
}

// Infinitive; one of BPQ 8 is a modal.
Label INFINITIVE() { return bpq(CW) == 8 ? L::MODAL : L::IF2; }

Label IF2() {
  pass1a_verb_compl();
  if (ADV.sw) set_link(ADV.wd, ADVVERB, CW);
  return L::IF3;
}

Label IF3() {
  pass1_reset();
  INF = Slot{1, CW};
  return L::NEXT;
}

// Modal: the infinitive that waits.
Label MODAL() {
  if (INF.sw) {
    WA = INF.wd;
    return L::MD3;
  }
  if (IN2.sw) {
    WA = IN2.wd;
    return L::MD3;
  }
  return L::MD2;
}

// No infinitive waits: the modal is the finite verb.
Label MD2() {
  A(CW)[POS] = 0x04;
  A(CW)[B12] |= B12_CVB;
  WA = CW;
  return L::V_LINK;
}

// SHALL in a question keeps its infinitive.
Label MD3() {
  if (word_is(CW, "SHALL") && bpq(EOS) == BPQ_QUESTION) return L::MD7;
  return L::MD4;
}

// The finite form of WA's POS.
uint8_t finite_of(uint8_t p, uint8_t other) {
  if (p == 0x44) return 0x40;
  if (p == 0x58) return 0x54;
  return other;
}

Label MD4() {
  if (bpq(CW) == 8) return L::MD6;
  A(WA)[POS] = finite_of(pos(WA), bpq(CW) == 0x0B && bpq(WA) == 8 ? 0x08 : 0x04);
  A(CW)[B50] |= B50_FOLDED;
  return L::MD5;
}

// WA takes the modal's tense, mood, person and number.
Label MD5() {
  A(CW)[B12] &= static_cast<uint8_t>(~B12_CVB);
  A(WA)[B12] |= B12_CVB;
  switch (bpq(CW)) {
    case 9: A(WA)[B3] |= B3_FUT; break;
    case 0x0A:
      A(WA)[B3] |= B3_PA;
      A(WA)[B50] |= B50_CONDL;
      break;
    default:
      A(WA)[B3] |= A(CW)[B3];
      if (bpq(CW) == 0x0B && !word_is(nx(CW), "NOT")) A(WA)[B3] |= 0x02;
  }
  A(WA)[B2] = A(CW)[B2];
  A(WA)[B4] = A(CW)[B4];
  return L::V_LINK;
}

// A modal of BPQ 8: SHOULD in an inverted clause folds its infinitive and
// is not itself marked as folded.
Label MD6() {
  if (word_begins(CW, "SHO") && A(CW)[B140] == 0x10) {
    A(WA)[POS] = finite_of(pos(WA), 0x04);
    return L::MD5;
  }
  return L::MD7;
}

// The infinitive stays linked to its modal.
Label MD7() {
  set_link(CW, B21, WA);
  if (word_is(pv(CW), "TO"))
    A(CW)[B12] &= static_cast<uint8_t>(~B12_CVB);
  else
    A(CW)[B12] |= B12_CVB;
  A(WA)[B12] &= static_cast<uint8_t>(~B12_CVB);
  return L::V_LINK;
}

// Past participle and -ING form.
Label PARTICIPLE() {
  if (bpq(CW) == 8) return L::MODAL;
  if (A(CW)[LXMNG] == LXMNG_ICON && bpq(CW) == 0x4C) return L::N10;
  return L::PT3;
}

Label PT3() {
  pass1a_verb_use();
  if (!has_cn(CW)) return L::NEXT;
  PRP.sw = 0;
  return L::N14;
}

// Finite BE: BE that is not the first word may be a subjunctive.
Label BE() {
  if (word_is(CW, "BE") && CW != FW) A(CW)[B50] |= B50_POTNT;
  return L::BE_HAVE;
}

// The auxiliary CW folds WA into itself and is stepped over from now on.
Label FOLD() {
  A(CW)[B50] |= B50_FOLDED;
  if (ADV.sw) {
    set_link(ADV.wd, ADVVERB, WA);
    ADV.sw = 0;
  }
  return L::NEXT;
}

// Auxiliary step 1 (BE_HAVE): a participle that pass 1a found to be a verb
// goes straight to its fold.
Label BE_HAVE() {
  if (A(CW)[B12] & B12_CVB) A(CW)[B12] &= static_cast<uint8_t>(~B12_CVB);
  if (PVBSW) {
    PVBSW = 0;
    WA = PVBWD;
    if (pos(CW) == 0x54) return L::AX10;
    if (pos(WA) == 0x4C) return L::AX11;
    return L::AX8;
  }
  if (QSW) return L::AX2;
  return NSW ? L::AX2 : L::AX3;
}

// HAS with a pending noun: only BEEN on the left of the participle lets it
// fold.
Label AX2() {
  if (pos(CW) == 0x54 && PAP.sw && A(PAP.wd)[RMOD] == 0) {
    uint8_t p = pv(PAP.wd);
    WalkLimit limit{"pass 1 adverbs before a participle"};
    while (in_sentence(p) && pos(p) == 0x30 && limit.step()) p = pv(p);
    if (in_sentence(p) && pos(p) == 0x88) return L::AX4;
  }
  return L::AX15;
}

Label AX3() {
  if (PAP.sw) return L::AX4;
  return L::AX3P;
}

// The PRP test of step 3.
Label AX3P() { return PRP.sw ? L::AX5 : L::AX15; }

Label AX4() {
  WA = PAP.wd;
  if (A(WA)[RMOD] > CW) return L::AX3P;
  if (A(WA)[B29] == CW) return L::AX16;
  if (A(WA)[MODL] != 0) return L::AX15;
  return L::AX6;
}

Label AX5() {
  if (NSW) {
    PRP.sw = 0;
    return L::AX15;
  }
  WA = PRP.wd;
  if (A(WA)[RMOD] || A(WA)[MODL]) return L::AX15;
  return L::AX6;
}

// HAVE takes only a past participle; BE not one coordinated with an
// adjective or -ING word (IS TIRED AND HUNGRY).
Label AX6() {
  if (pos_in(CW, {0x54, 0x58, 0x8C})) return PRP.sw ? L::AX15 : L::AX10;
  WB = nx(WA);
  uint8_t conj = 0;
  if (pos(WB) == 0x60 && (A(nx(WB))[B12] & B12_CPART)) {
    uint8_t c = nx(nx(WB));
    if (pos(c) == 0x64) conj = c;
    else if (pos(c) == 0x60) conj = pos(nx(c)) == 0x64 ? nx(c) : c;
  } else if (pos(WB) == 0x64) {
    conj = WB;
  }
  if (conj && conj <= EOS) {
    uint8_t after = nx(conj);
    if ((A(after)[B12] & B12_CPART) && pos_in(after, {0x20, 0x4C})) return L::AX15;
  }
  return L::AX7;
}

Label AX7() { return PRP.sw ? L::AX11 : L::AX8; }

// Passive.
Label AX8() {
  A(WA)[B3] |= B3_PSV;
  return L::AX9;
}

// WA becomes finite with the auxiliary's person, number and tense (the
// perfect enters after the B50 bits).
Label make_finite() {
  A(WA)[B2] = A(CW)[B2];
  A(WA)[B3] |= A(CW)[B3];
  A(WA)[B4] = A(CW)[B4];
  if (pos_in(WA, {0x84, 0x88}))
    A(WA)[POS] = 0x40;
  else if (pos(WA) == 0x8C || word_is(WA, "HAD"))
    A(WA)[POS] = 0x54;
  else
    A(WA)[POS] = 0x04;
  A(WA)[B12] |= B12_CVB;
  pass1_reset();
  VRB = Slot{1, WA};
  return L::AX14;
}

Label AX9() {
  if (pos_in(CW, {0x44, 0x84, 0x88})) return L::AX12;
  A(WA)[B50] |= A(CW)[B50];
  return make_finite();
}

// Perfect.
Label AX10() {
  A(WA)[B3] |= B3_PRFCT;
  switch (pos(CW)) {
    case 0x54: return make_finite();
    case 0x58: return L::AX13;
    case 0x8C:
      PAP.sw = 0;
      PRP = Slot{1, WA};
      A(WA)[POS] = 0x4C;
      return L::FOLD;
    default: return L::AX14;
  }
}

// Progressive.
Label AX11() {
  A(WA)[B3] |= B3_PROG;
  return L::AX9;
}

// Infinitive BE, BEING, BEEN: the participle waits for the next auxiliary.
Label AX12() {
  switch (pos(CW)) {
    case 0x44:
      A(WA)[POS] = pos(WA) == 0x8C ? 0x58 : 0x48;
      INF = Slot{1, WA};
      return L::AX14;
    case 0x84:
      A(WA)[POS] = 0x4C;
      if (quest(CW)) return L::AX17;
      PRP = Slot{1, WA};
      PAP.sw = 0;
      return L::FOLD;
    default:  // 0x88
      if (quest(CW)) return L::AX17;
      PAP = Slot{1, WA};
      PRP.sw = 0;
      return L::FOLD;
  }
}

// HAVE infinitive with a participle.
Label AX13() {
  if (pos(WA) == 0x88)
    A(WA)[POS] = 0x44;
  else if (word_is(WA, "HAD") || pos(WA) == 0x8C)
    A(WA)[POS] = 0x58;
  else
    A(WA)[POS] = 0x48;
  INF = Slot{1, WA};
  return L::AX14;
}

Label AX14() {
  A(WA)[B12] &= static_cast<uint8_t>(~B12_CPART);
  PRP.sw = 0;
  PAP.sw = 0;
  return L::FOLD;
}

// The auxiliary has no participle of its own: a main verb.
Label AX15() {
  pass1a_verb_compl();
  if (pos_in(CW, {0x54, 0x58, 0x8C})) return L::AX16;
  if (INF.sw && A(INF.wd)[RMOD] == 0) {
    A(CW)[PRDNADJ] = INF.wd;
    A(INF.wd)[LINKGVR] = CW;
    A(INF.wd)[B34] |= 0x80;
    A(INF.wd)[B12] |= B12_CN;
    INF.sw = 0;
  }
  switch (pos(CW)) {
    case 0x44: INF = Slot{1, CW}; return L::NEXT;
    case 0x84: return L::AX18;
    case 0x88: return L::AX19;
    default: return L::V_FIN;
  }
}

Label AX16() {
  switch (pos(CW)) {
    case 0x8C: return L::AX18;
    case 0x58: INF = Slot{1, CW}; return L::NEXT;
    default: return L::V_FIN;
  }
}

Label AX17() {
  A(WA)[B12] |= B12_CVB;
  PVBSW = 1;
  PVBWD = WA;
  return L::AX14;
}

Label AX18() {
  if (quest(CW)) return L::AX20;
  PRP = Slot{1, CW};
  A(CW)[B12] |= B12_CPART;
  return L::NEXT;
}

Label AX19() {
  if (quest(CW)) return L::AX20;
  PAP = Slot{1, CW};
  return L::NEXT;
}

Label AX20() {
  A(CW)[B12] |= B12_CVB;
  PVBSW = 1;
  PVBWD = CW;
  return L::NEXT;
}

// ============================================================================
// The procedure
// ============================================================================

}  // namespace

// In pass1 with the labels, where step_proc finds it.
STEP_DISPATCH(Label, PASS1_STEPS)

namespace {

// A sentence of 120 words takes a few thousand steps; the budget stops only
// a walk that a cycle of links keeps going.
const StepProc<Label> pass1_proc =
    step_proc<Label>("PASS1", [](Label l) { return l == L::DONE; }, L::DONE, 200000);

}  // namespace

}  // namespace pass1

using namespace pass1;

int run_pass1(Label first) {
  run_steps(pass1_proc, first);
  return 0;
}

int epass1() { return run_pass1(Label::START); }

// ============================================================================
// Resets and small tests
// ============================================================================

void pass1_reset() {
  for (Slot* s : {&ADJ, &ADV, &AV2, &PAP, &PRP, &NO2, &VRB, &pass1::INF, &PON}) s->sw = 0;
  NSW = 0;
  BEPASW = 0;
}

void pass1_reset_all() {
  pass1_reset();
  IN2.sw = 0;
  LISTSW = 0;
  PRE.sw = 0;
}

void pass1_sls_check() {
  // 1.
  SLSSW = 0;
  uint8_t phrase = A(CW)[B135];
  if (phrase == 0) return;
  SLSSW = 1;
  int next = 3;
  // 2.
  if (phrase == A(WA)[B135]) {
    WC = pv(WA);
    if (WC <= CW) return;
    if (A(WC)[B135] == phrase) {
      WC = phrase;
      if (WC > CW && WC <= EOS) {
        next = 5;
      } else {
        return;
      }
    }
  }
  WalkLimit limit{"pass1_sls_check"};
  while (limit.step()) {
    if (next == 3) {
      WB = nx(CW);
      if (WA <= WB) return;
      WC = phrase;
      next = WC > CW && WC <= EOS ? 5 : 4;
    } else if (next == 4) {
      next = 0;
      for (WC = pv(WA); WC >= FW && WC != 0; WC = pv(WC)) {
        if (WC < WB) return;
        if (A(WC)[B135] == phrase) {
          next = 5;
          break;
        }
      }
      if (next != 5) return;
    } else {
      if (!has_cn(WC)) return;
      if (A(WC)[B53] & B53_SETTR) {
        WB = nx(WC);
        if (WA <= WB) return;
        next = 4;
        continue;
      }
      WA = WC;
      return;
    }
  }
}

void pass1_be_test() {
  BETSW = 0;
  if (word_is(WB, "BE")) return;
  if ((A(WB)[B2] & 0x20) || !(A(WB)[B3] & B3_PR)) {
    BETSW = 1;
    return;
  }
  if (!plural(WA) && pos(nx(WA)) != 0x64) return;
  if (BEMODSW) {
    BETSW = 1;
    return;
  }
  if (A(WP)[B6] & B6_ATRAN) return;
  if (!(A(WP)[B6] & (0x04 | 0x02))) {
    BETSW = 1;
    return;
  }
  if (word_zero()[B45] & 0x10) return;
  BETSW = 1;
}

int pass1_digit_edge(std::string_view text) {
  if (text.empty()) return 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return digit(text.front()) || digit(text.back()) ? 1 : 0;
}

// ============================================================================
// Tracing
// ============================================================================

void pass1_print_state(FILE* stream) {
  if (!stream) return;
  std::fprintf(stream, " WD=%02x", CW);
  struct Item {
    const char* label;
    uint8_t sw, wd;
  } items[] = {
      {"ADJ", ADJ.sw, ADJ.wd}, {"ADV", ADV.sw, ADV.wd}, {"AV2", AV2.sw, AV2.wd},
      {"NOU", NSW, NP},        {"NO2", NO2.sw, NO2.wd}, {"PAP", PAP.sw, PAP.wd},
      {"PRP", PRP.sw, PRP.wd}, {"RPR", RPROSW, RPROWP}, {"VRB", VRB.sw, VRB.wd},
      {"INF", pass1::INF.sw, pass1::INF.wd}, {"IN2", IN2.sw, IN2.wd}, {"PRE", PRE.sw, PRE.wd},
      {"PON", PON.sw, PON.wd},
  };
  for (const Item& item : items)
    if (item.sw) std::fprintf(stream, "  %s-%02x", item.label, item.wd);
  std::fprintf(stream, "\n");
}

void pass1_trace_state() {
  if (hex_stream)
    pass1_print_state(hex_stream);
  else if (verbose_trace)
    pass1_print_state(stdout);
}

void pass1_dump_after() {
  unsigned n = ++dump_after_count;
  dbg_printf("PASS1-AFTER%03u=                   B12 B51 B40 B16 B17 B18 B19 B20 B21 B23 B96 B118 \n",
             n);
  for (unsigned w = FW; w <= EOS && w != 0; ++w) {
    const AA& r = A(w);
    std::string_view text = word_text(w);
    dbg_printf("PASS1-AFTER%03u=%02x %10.*s %02x%02x ", n, w, static_cast<int>(text.size()),
               text.data(), r[POS], r[BPQ]);
    dbg_printf("@%02x @%02x @%02x @%02x @%02x @%02x @%02x @%02x @%02x @%02x @%02x  @%02x \n", r[B12],
               r[B51], r[B40], r[B16], r[B17], r[B18], r[B19], r[B20], r[B21], r[B23], r[B96],
               r[B118]);
  }
  dbg_printf("PASS1-AFTER\n");
}

void pass1_dump_hex() {
  if (!hex_stream) return;
  unsigned n = ++dump_hex_count;
  pass1_print_state(hex_stream);
  std::fprintf(hex_stream, "PASS1-ABBREVIATED HEX\n");
  static constexpr unsigned bytes[] = {B12, B50, B39, B40, B16, B26, B17, B27, B18, B28, B19, B29,
                                       B20, B30, B21, B31, B22, B32, B23, B33, B96, B97, B118, B119};
  for (unsigned w = FW; w <= EOS && w != 0; ++w) {
    const AA& r = A(w);
    std::string_view text = word_text(w);
    std::fprintf(hex_stream, "PASS1-%03u=%02x %10.*s %02x%02x ", n, w, static_cast<int>(text.size()),
                 text.data(), r[POS], r[BPQ]);
    for (unsigned b : bytes)
      if (r[b]) std::fprintf(hex_stream, "B%u=%02x,", b, r[b]);
    std::fprintf(hex_stream, "\n");
  }
  std::fprintf(hex_stream, "PASS1-\n");
}
