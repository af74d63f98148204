// The class commands of the LS rules, run by op 0xF0 with the command's
// number: tests and moves of CW along the syntactic links of the sentence
// (modifiers, objects, governors, enumerations, clauses), tests of a word's
// class, number and aspect, and a few commands that write links (4, 5, 9,
// 25, 26), meaning selectors or number bytes. Many commands move CW to a
// related word and test there the word entry that follows the ".CLS" entry
// (wm below); the walk then records that word's pattern position.
//
// A command fails by returning 0 (the interpreter clears the match). A move
// that would take CW outside the sentence (0, or past EOS) fails the command
// and leaves CW where it was; earlier moves and writes of the command stay.
// Every chain walk and scan stops after 256 steps.
#include "rules/cls_rule.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "steps.h"

uint8_t cls_saved_word = 0;
uint8_t cls_group_allow_ad = 0;

namespace {

bool in_sentence(unsigned w) { return w >= FW && w <= EOS && w != 0; }
// Byte n of record w; 0 for a pointer that names no record.
uint8_t at(unsigned w, unsigned n) { return w == NO_WORD ? 0 : aa_get_byte(w, n); }
uint8_t cw(unsigned n) { return at(CW, n); }
uint8_t pw(unsigned n) { return at(PW, n); }
// A byte written by a command (not logged: nothing a command writes is undone).
void put(unsigned w, unsigned n, uint8_t v) {
  if (in_sentence(w)) aa_set_byte(w, n, v);
}

// CW := w, unless w lies outside the sentence.
bool go(unsigned w) {
  if (!in_sentence(w)) return false;
  CW = static_cast<uint8_t>(w);
  return true;
}

// wm(w): the word entry after the ".CLS" entry matches w.
bool wm(unsigned w) {
  const uint32_t* e = ls_match_state.next_entry;
  return e && in_sentence(w) && ls_word_match(w, *e);
}

void selector(unsigned w, uint8_t value, const ls_match* st) {
  if (in_sentence(w)) ls_set_word_state(w, value, st->inside_if);
}

bool is_verb_or_adjective(unsigned w) { return at(w, B1) == 0x04 || at(w, B1) == 0x20; }

// Follows link byte n from CW word by word and stops at the first word
// that matches; CW is then on it.
bool follow_to_match(unsigned n, const char* what) {
  WalkLimit limit{what};
  for (unsigned w = cw(n); w && limit.step(); w = at(w, n)) {
    if (!in_sentence(w)) return false;
    if (wm(w)) return go(w);
  }
  return false;
}

// ---- command 2, ".MODNOUN2": the noun modifier of PW seen from CW -------
#define MN_STEPS(X) X(MN1) X(MN2) X(MN3) X(MN4) X(MN5)
#define MN_EXITS(X) X(HOLD) X(FAIL)

STEP_LABELS(Mn, MN_STEPS, MN_EXITS)

bool mn_along_b16(uint8_t sel, ls_match* st) {
  SCANCNT = cw(B16);
  if (!SCANCNT || !go(SCANCNT) || !wm(CW)) return false;
  selector(PW, sel, st);
  return true;
}

Mn MN1() {
  if (cw(B48) || cw(B102) || cw(B8) == '(') return Mn::MN2;
  if (!go(CW - 1u)) return Mn::FAIL;
  if (cw(B1) != 0x94 && !(cw(B12) & 0x80) && pw(B16)) {
    if (!go(pw(B16))) return Mn::FAIL;
    if (wm(CW)) {
      selector(PW, 0, &ls_match_state);
      return Mn::HOLD;
    }
  }
  return Mn::MN2;
}

// The word tested is the one step MN1 moved to (the word before CW's
// starting word) unless CW began on a '('.
Mn MN2() {
  if (cw(B48) || cw(B102)) return Mn::MN3;
  if (cw(B8) != '(' && cw(B1) != 0x94) return Mn::MN3;
  return mn_along_b16(1, &ls_match_state) ? Mn::HOLD : Mn::MN3;
}

Mn MN3() {
  if (cw(B102) && mn_along_b16(3, &ls_match_state)) return Mn::HOLD;
  return Mn::MN4;
}

Mn MN4() {
  if (cw(B48) && mn_along_b16(2, &ls_match_state)) return Mn::HOLD;
  return Mn::MN5;
}

Mn MN5() { return Mn::FAIL; }

STEP_DISPATCH(Mn, MN_STEPS)
const auto mn_proc = step_proc<Mn>("MODNOUN2", [](Mn l) { return l >= Mn::HOLD; }, Mn::FAIL);

// ---- command 31, .SC1: the word entry in CW's clause, right, else left --
#define SC_STEPS(X) X(SC1_1) X(SC1_2) X(SC1_2_HERE) X(SC1_3)
#define SC_EXITS(X) X(HOLD) X(FAIL)

STEP_LABELS(Sc, SC_STEPS, SC_EXITS)

uint8_t sc1_start = 0;  // CW when the command began (one run of it)

// After a jump over a part, a word with B8 below 10 is passed by one more
// step in the scan's direction.
bool pass_by(int direction) {
  if (cw(B8) < 10) return go(static_cast<unsigned>(CW + direction));
  return true;
}

Sc SC1_1() {
  sc1_start = CW;
  if (!go(CW + 1u)) return Sc::SC1_2;
  WalkLimit limit{".SC1 right scan"};
  while (CW <= EOS && limit.step()) {
    if (cw(B1) != 0x60) {
      if (cw(B136) && cw(B136) < 0x62) return Sc::SC1_2;
      if (wm(CW)) return Sc::HOLD;
      if (!go(CW + 1u)) return Sc::SC1_2;
      continue;
    }
    if (cw(B99)) {
      if (!go(cw(B99)) || !pass_by(1)) return Sc::FAIL;
    } else if (cw(B100)) {
      return Sc::SC1_2;
    } else if (cw(B141)) {
      if (!go(cw(B141)) || !pass_by(1)) return Sc::FAIL;
    } else if (cw(B142)) {
      if (!go(cw(B142)) || !pass_by(-1)) return Sc::FAIL;
      return Sc::SC1_2_HERE;
    } else if (cw(B51) == 0xFF || !(cw(B40) & 0x80)) {
      return Sc::SC1_2;
    } else if (!go(CW + 1u)) {
      return Sc::SC1_2;
    }
  }
  return Sc::SC1_2;
}

Sc SC1_2() {
  CW = sc1_start;
  if (CW <= FW) return Sc::SC1_3;
  CW = static_cast<uint8_t>(CW - 1);
  return Sc::SC1_2_HERE;
}

// The leftward search from CW.
Sc SC1_2_HERE() {
  WalkLimit limit{".SC1 left scan"};
  while (CW >= FW && CW <= EOS && cw(B51) != 0xFF && limit.step()) {
    if (cw(B1) != 0x60) {
      if (cw(B136) && cw(B136) < 0x62) return Sc::FAIL;
      if (wm(CW)) return Sc::HOLD;
    } else if (cw(B100)) {
      if (!go(cw(B100)) || !pass_by(-1)) return Sc::FAIL;
      continue;
    } else if (cw(B99) || !(cw(B40) & 0x80)) {
      return Sc::FAIL;
    }
    if (CW == FW) break;
    CW = static_cast<uint8_t>(CW - 1);
  }
  return Sc::SC1_3;
}

Sc SC1_3() { return Sc::FAIL; }

STEP_DISPATCH(Sc, SC_STEPS)
const auto sc_proc = step_proc<Sc>(".SC1", [](Sc l) { return l >= Sc::HOLD; }, Sc::FAIL);

// ---- the scans .SC2 to .SC7 ----------------------------------------------

// .SC2 (at most limit steps) and .SC6: right, over a part by B141.
bool scan_right(unsigned steps) {
  WalkLimit limit{".SC2/.SC6 scan"};
  for (unsigned i = 0; i < steps && limit.step(); ++i) {
    if (cw(B141)) {
      if (!go(cw(B141))) return false;
    } else {
      if (cw(B51) == 0xFF || !go(CW + 1u)) return false;
    }
    if (CW >= EOS) return false;
    if (wm(CW)) return true;
  }
  return false;
}

// .SC3: left inside the part that CW stands in, over a part by B142.
bool scan_left_in_part() {
  WalkLimit limit{".SC3 scan"};
  while (cw(B51) != 0xF0 && limit.step()) {
    if (cw(B142)) {
      if (!go(cw(B142))) return false;
    } else {
      unsigned prev = CW - 1u;
      if (prev < FW || at(prev, B51) == 0xFF || !go(prev)) return false;
    }
    if (wm(CW)) return true;
  }
  return false;
}

// .SC4 and .SC5: the clause start's link byte n.
bool clause_start_link(unsigned n) {
  if (CW < FW || CW > EOS) return false;
  unsigned w = CW;
  SCANCNT = 0;
  while (w > FW && at(w - 1, B51) != 0xFF) {
    --w;
    ++SCANCNT;
  }
  return at(w, n) && go(at(w, n));
}

// .SC7: left from CW to FW, then right from CW to EOS - 1.
bool scan_both_ways() {
  for (unsigned w = CW; w >= FW && w <= EOS; --w)
    if (wm(w)) return go(w);
  for (unsigned w = CW + 1u; w + 1 <= EOS; ++w)
    if (wm(w)) return go(w);
  return false;
}

// ---- the commands --------------------------------------------------------

bool cls_adgen(ls_match*) {
  if (!pw(B30) || !go(PW)) return false;
  cls_group_allow_ad = 1;
  if (!cls_group() || pw(B18)) return false;
  return go(pw(B30)) && !cw(B48);
}

bool cls_vbprep() {
  if (!cw(B18)) return false;
  WP = static_cast<uint8_t>(Setwp(CW, -1));
  uint8_t b24 = at(WP, B24), b25 = at(WP, B25);
  bool linked = b24 == CW || (b24 && b25 == CW);
  if (!linked) {
    if (b24 && b25) return false;
    cls_saved_word = CW;
  }
  if (!go(cw(B18))) return false;
  return cls_link_pgv();
}

bool cls_nprep() {
  cls_group_allow_ad = 0;
  if (cw(B20) && !go(cw(B20))) return false;
  WP = static_cast<uint8_t>(Setwp(CW, 1));
  if (!wm(WP) || !at(WP, B18) || !go(at(WP, B18))) return false;
  if (!cls_group()) return false;
  cls_saved_word = WP;
  if (!go(WP)) return false;
  return cls_link_pmod();
}

bool cls_nprepa() {
  if (cw(B20) && !go(cw(B20))) return false;
  WP = static_cast<uint8_t>(Setwp(CW, 1));
  uint8_t object = at(WP, B18);
  if (!wm(WP) || !object || !at(object, B20) || !go(at(object, B20))) return false;
  cls_group_allow_ad = 0;
  if (!cls_group()) return false;
  cls_saved_word = WP;
  if (!go(WP)) return false;
  return cls_link_pmod();
}

bool cls_6() {
  if (!(pw(B43) & 0x28)) return false;
  if (pw(B28)) {
    if (!go(pw(B28))) return false;
    if (wm(CW)) return cls_group();
  }
  return pw(B29) && go(pw(B29)) && cls_group();
}

// Command 11: PW's governor B28 when it matches, else its B29.
bool cls_11() {
  if (pw(B28)) {
    if (!go(pw(B28))) return false;
    if (wm(CW)) return true;
  }
  return pw(B29) && go(pw(B29));
}

bool cls_10() {
  if (!(pw(B43) & 0x28) || !(pw(B28) || pw(B29)) || pw(B48) || pw(B27) || pw(B20)) return false;
  if (!(pw(B26) == 0 || (CW != PW && pw(B26) == CW))) return false;
  return cls_11();
}

bool cls_bpcomp() {
  uint8_t start = CW;
  if (!cw(B24) || !go(cw(B24))) return false;
  if (wm(CW)) return true;
  return at(start, B25) && go(at(start, B25));
}

bool cls_benum() {
  uint8_t start = CW;
  if (follow_to_match(B47, ".BENUM right chain")) return true;
  CW = start;
  return follow_to_match(B48, ".BENUM left chain");
}

bool cls_badgen2() {
  if (!cw(B20) || !go(cw(B20))) return false;
  if (wm(CW)) return true;
  return follow_to_match(B47, ".BADGEN2 chain");
}

bool cls_badgen() {
  uint8_t ad = cw(B20);
  if (!ad) return false;
  for (unsigned n : {B47, B48}) {
    if (!cw(n)) continue;
    WA = cw(n);
    if (at(WA, B20) == ad) return false;
  }
  cls_group_allow_ad = 1;
  return go(ad) && cls_group();
}

bool cls_badgv2() {
  uint8_t start = CW;
  if (!cw(B30) || !go(cw(B30))) return false;
  WalkLimit limit{".BADGV2 chain"};
  while (!wm(CW)) {
    if (!cw(B48) || !limit.step() || !go(cw(B48)) || CW < start) return false;
  }
  return true;
}

bool cls_badgv() {
  uint8_t start = CW;
  if (!cw(B30)) return false;
  cls_group_allow_ad = 1;
  if (!cls_group() || !go(cw(B30))) return false;
  if (!cw(B48)) return true;
  WA = cw(B48);
  return at(WA, B20) != start;
}

// Command 25, ".LGR1": PW (an adjective now) goes before the word it
// governed, which takes it as its left modifier.
bool cls_lgr1() {
  bool modl_ok = CW == PW ? pw(B26) == 0 : pw(B26) == CW;
  bool ad_ok = pw(B20) == 0 || pw(B20) == PW + 1u;
  if (!modl_ok || !ad_ok || !pw(B30) || pw(B102) || pw(B48)) return false;
  if (!go(pw(B30))) return false;
  put(PW, B1, 0x20);
  put(PW, B8, 0x20);
  // The two words exchange their output places; B192 follows B193 so
  // that the pair stays inverse.
  put(CW, B193, PW);
  put(PW, B193, CW);
  put(PW, B192, CW);
  put(CW, B192, PW);
  put(CW, B20, 0);
  put(PW, B30, 0);
  put(PW, B16, CW);
  if (!cw(B26)) put(CW, B26, PW);
  return true;
}

bool cls_rg1(ls_match* st) {
  uint8_t governor = cw(B30);
  if (cw(B20) || cw(B27) || cw(B47) || cw(B52) || cw(B118) || (governor && at(governor, B48))) {
    selector(CW, LS_ANY_MEANING, st);
    selector(PW, LS_ANY_MEANING, st);
  }
  return true;
}

bool cls_int(unsigned n, ls_match* st) {
  uint8_t w = pw(n);
  if (!w || !go(w)) return false;
  cls_saved_word = w;
  return cls_clause_test(st);
}

bool cls_vbacc1(ls_match* st) {
  if (!pw(B28) || !go(pw(B28))) return false;
  if (!wm(CW) || pw(B43) != 0x10) return false;
  if (pw(B48) || pw(B102) || pw(B26) || pw(B27) || pw(B52) || pw(B118)) {
    selector(CW, LS_ANY_MEANING, st);
    selector(PW, LS_ANY_MEANING, st);
    return true;
  }
  WalkLimit limit{".VBACC1 object chain"};
  for (unsigned w = pw(B20); w && in_sentence(w) && limit.step(); w = at(w, B102)) put(w, B105, at(w, B105) | 0x04);
  return true;
}

bool text_in(const char* text, std::initializer_list<const char*> list) {
  for (const char* t : list)
    if (std::strcmp(text, t) == 0) return true;
  return false;
}

// Commands 43 and 44: the words DE/DU and A/AU that a rule takes as a word.
bool cls_article_word(bool de, ls_match* st) {
  if (de) {
    dbg_printf("Performing DE/DU cls, jb %d CW %d\n", st->cw_moved, CW);
  } else {
    dbg_printf("Performing 2A/AU cls, jb %d\n", st->cw_moved);
  }
  if (!in_sentence(CW) || (cw(B53) & 0x80) || (cw(B106) & 0xF8)) return false;
  const char* text = A(CW).B251 ? A(CW).B251 : "";
  bool word = de ? text_in(text, {"DE", "DU", "DE.LA", "DES", "DE.L'", "D'"})
                 : text_in(text, {"2A", "AU", "AUX", "2A.LA", "2A.L'"}) || (std::strcmp(text, "A") == 0 && cw(B1) == 0x50);
  if (!word) return false;
  selector(CW, LS_NO_SELECTOR, st);
  return true;
}

bool cls_case_object(uint8_t cases) {
  TC = cases;
  return cls_obj_case(&ls_match_state);
}

// Commands 57, 58, 76, 77: the number of CW from its SMC codes, else from
// B4 (not for verbs and adjectives).
bool cls_number(bool plural) {
  unsigned mine = plural ? 0x410 : 0x420, other = plural ? 0x420 : 0x410;
  if (Tst_smc(CW, mine)) return true;
  if (Tst_smc(CW, other) || is_verb_or_adjective(CW)) return false;
  return cw(B4) & (plural ? 0x02 : 0x01);
}

bool cls_not_number(bool plural) {
  if (Tst_smc(CW, plural ? 0x410 : 0x420) || is_verb_or_adjective(CW)) return false;
  return !(cw(B4) & (plural ? 0x02 : 0x01));
}

void cls_set_number(bool plural) {
  uint8_t b44 = cw(B44);
  b44 = plural ? static_cast<uint8_t>((b44 & ~0x01) | 0x02) : static_cast<uint8_t>((b44 & ~0x02) | 0x01);
  put(CW, B44, b44);
}

bool is_imperative() { return (cw(B133) & 0x20) || (cw(B134) & 0x40); }

bool run_command(unsigned n, ls_match* st) {
  switch (n) {
    case 1: return cls_adgen(st);
    case 2: return run_steps(mn_proc, Mn::MN1) == Mn::HOLD;
    case 4: return cls_vbprep();
    case 5: return cls_nprep();
    case 6: return cls_6();
    case 7: return cls_bpcomp();
    case 8: return cls_benum();
    case 9: return cls_nprepa();
    case 10: return cls_10();
    case 11: return cls_11();
    case 12: return (pw(B43) & 0x10) && cls_11();
    case 13: return (pw(B34) & 0x01) && pw(B108) && go(pw(B108));
    case 14: cls_group_allow_ad = 0; return cls_group();
    case 16: return cls_badgen2();
    case 17: return cls_badgen();
    case 18: return cls_badgv2();
    case 19: return cls_badgv();
    case 20: SCANCNT = cw(B48); return SCANCNT && go(SCANCNT);
    case 25: return cls_lgr1();
    case 26: return pw(B26) && cls_lgr1();
    case 27: return cls_rg1(st);
    case 28: return cls_int(B28, st);
    case 29: return cls_int(B30, st);
    case 30: return cls_vbacc1(st);
    case 31: return run_steps(sc_proc, Sc::SC1_1) == Sc::HOLD;
    case 32: return scan_right(5);
    case 33: return scan_left_in_part();
    case 34: return clause_start_link(B108);
    case 35: return clause_start_link(B111);
    case 36: return scan_right(WALK_LIMIT);
    case 37: return scan_both_ways();
    case 40: SCANCNT = cw(B47); return SCANCNT && go(SCANCNT);
    case 41: return cw(B48);
    case 42: return cw(B47);
    case 43: return cls_article_word(true, st);
    case 44: return cls_article_word(false, st);
    case 45:
    case 46:
    case 47:
    case 70: return cls_bmpbb();
    case 48: return cw(B47) || cw(B48);
    case 49: return !cw(B102) && !(cw(B3) & 0x01) && In_list(cw(B1), {0x04, 0x48, 0x4C, 0x38});
    case 50: {
      dbg_printf("cls50 %x\n", CW);
      bool holds = cls_case_object(0x10);
      dbg_printf("end cls50 %x\n", CW);
      return holds;
    }
    case 51: return cls_case_object(0x20);
    case 52: return cls_case_object(0x40);
    case 53: return cw(B8) == 'B' || cw(B8) == 'K';
    case 54: return cls_case_object(0x08);
    case 55: return cls_case_object(0x04);
    case 56: return cw(B8) == 'A' || cw(B8) == 'K';
    case 57: return cls_number(true);
    case 58: return cls_number(false);
    case 59: return !(cw(B8) == 'B' || cw(B8) == 'K');
    case 60: return !(cw(B8) == 'A' || cw(B8) == 'K');
    case 61: cls_set_number(true); return true;
    case 62: cls_set_number(false); return true;
    case 63: return cw(B1) == 0xE0 || (cw(B97) & 0x10) || (cw(B116) & 0x10);
    case 64: return cw(B28) || cw(B29);
    case 65: return cw(B28) && go(cw(B28));
    case 66: return cw(B32) || cw(B33);
    case 67: return cw(B32) ? go(cw(B32)) : cw(B33) && go(cw(B33));
    case 68: return cw(B1) != 0xC8 && (cw(B105) & 0x03) == 0x02;
    case 69: return !(cw(B28) || cw(B29));
    case 71: return is_imperative();
    case 72: return !is_imperative();
    case 73: return !(cw(B47) || cw(B48));
    case 74: return !cw(B48);
    case 75: return !cw(B47);
    case 76: return cls_not_number(true);
    case 77: return cls_not_number(false);
    case 3:
    case 38:
    case 39: return false;
    default: return false;
  }
}

bool is_known(unsigned n) { return n >= 1 && n <= 77 && n != 15 && !(n >= 21 && n <= 24); }

}  // namespace

int cls_group() {
  bool ad = cw(B20) && !cls_group_allow_ad;
  return !(cw(B47) || cw(B48) || ad || cw(B27) || cw(B52) || cw(B118) || cw(B16) || cw(B115) || cw(B22));
}

int cls_clause_test(ls_match* st) {
  go(cls_saved_word);
  bool bare = !(pw(B48) || pw(B27) || pw(B20) || pw(B118) || pw(B52) || pw(B16) || pw(B115));
  if (bare && Setwp(PW, -1) == CW) return 1;
  selector(CW, LS_ANY_MEANING, st);
  selector(PW, LS_ANY_MEANING, st);
  st->single_meaning = 1;
  return 1;
}

int cls_obj_case(ls_match* st) {
  for (unsigned n : {B18, B19}) {
    uint8_t object = cw(n);
    if (!object) continue;
    ANDRES = at(object, B3) & TC;
    if (ANDRES && go(object)) {
      st->cw_moved = 1;
      return 1;
    }
  }
  return 0;
}

int cls_link_pgv() {
  WP = static_cast<uint8_t>(Setwp(CW, -1));
  put(CW, B35, WP);
  if (!at(WP, B24)) {
    put(WP, B24, CW);
  } else {
    put(WP, B25, CW);
  }
  return 1;
}

int cls_link_pmod() {
  WP = cls_saved_word;
  put(WP, B130, PW);
  put(PW, B128, WP);
  return 1;
}

int cls_bmpbb() {
  dbg_printf("bmpbb not implemented yet\n");
  return 1;
}

int cls_nop() { return 1; }

int cls_exec(unsigned number, ls_match* st) {
  if (!is_known(number)) {
    dbg_printf("unknown cls command\n");
    st->match = 0;
    return 0;
  }
  bool holds = run_command(number, st);
  dbg_printf("Cls complete\n");
  if (!holds) st->match = 0;
  return holds ? 1 : 0;
}
