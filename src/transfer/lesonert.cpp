// LESONERT (routine 61, ONE and ONES) with its decision routine LEXONERT.
// Spanish has no word for ONE standing for a noun: the noun phrase stays
// without its noun ("el rojo", "e'ste"), and the modifiers take the gender
// of the noun ONE stands for. LEXONERT classifies the use, finds that
// antecedent and gives ONE its semantics; LESONERT writes UNO or EL, or
// hands the noun phrase to ONE's modifiers. Every run asks for the class
// cascade afterwards (B56 0x80).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_ADJ = 0x20, POS_PRONOUN = 0x24, POS_DET = 0x28;
inline constexpr uint8_t POS_ADVERB = 0x30, POS_PARTICIPLE = 0x38, POS_ARTICLE = 0x3C, POS_ING = 0x4C;
inline constexpr uint8_t POS_PREP = 0x50, POS_COMMA = 0x60, POS_NUMBER = 0xA0;
inline constexpr uint8_t B56_RERUN = 0x80, B133_ANSUB = 0x01;
inline constexpr uint8_t GENERIC = 0x10;

struct Run {
  bool following = false;  // F: the object of OF is FOLLOWING or a pronoun
  bool singular = false;   // S: the object of OF is singular and not a number
};

enum class Go { Search, Found, Done };

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }
uint8_t value() { return A(CW)[LXMNG]; }

// Step 2: a word that modifies ONE.
Go modifier_of_one() {
  WP = A(CW)[MODL];
  const uint8_t pos = lex_pos(WP);
  if (pos == POS_ARTICLE) {
    WA = static_cast<uint8_t>(WP + 1);
    if (WA == CW) {
      set_value(2);
      return Go::Search;
    }
    WalkLimit limit{"LEXONERT article"};
    for (; WA <= EOS && limit.step(); ++WA) {
      if (A(WA)[LMOD] == CW) {
        set_value(A(WP)[BPQ] == 0x3D ? 3 : 6);
        break;
      }
      if (A(WA)[POS] != POS_ADVERB) {
        set_value(2);
        break;
      }
    }
    return Go::Search;
  }
  if (pos == POS_DET) {
    set_value(4);
    return Go::Done;  // on with the OF test
  }
  if (In_list(pos, {POS_ADJ, POS_PARTICIPLE, POS_ING})) set_value(7);
  return Go::Search;
}

// Step 3: ONE OF ...; Done means no OF (go on with step 4).
Go one_of(Run& run, bool& stop) {
  stop = false;
  if (!lex_link(CW, PCOMP)) return Go::Done;
  WP = A(CW)[PCOMP];
  if (!lex_text_is(WP, "OF")) return Go::Done;
  if (!lex_link(WP, OBJ)) {
    stop = true;
    return Go::Done;
  }
  WP = A(WP)[OBJ];
  if (lex_text_is(WP, "FOLLOWING") || A(WP)[POS] == POS_PRONOUN) {
    run.following = true;
    set_value(1);
    return Go::Search;
  }
  if ((A(WP)[B44] & B44_PLURAL) || A(WP)[POS] == POS_NUMBER) {
    if (value() == 0) set_value(1);
    return Go::Found;
  }
  run.singular = true;
  return Go::Search;
}

// Step 7: ONE in apposition (B119); WP is the antecedent afterwards.
void apposition() {
  WP = A(CW)[APGV];
  WC = static_cast<uint8_t>(CW - 1);
  const uint8_t before = lex_pos(WC);
  if (!(before == POS_COMMA || before == 0xC0 || (before == POS_ADVERB && lex_pos(WC - 1) == POS_COMMA))) return;
  const uint8_t prep = lex_link(CW, PCOMP);
  if (!(prep && !(A(CW)[B34] & 0x20) && lex_link(prep, OBJ))) return;
  WA = A(prep)[OBJ];
  const uint8_t det = lex_link(WA, MODL);
  if (!((det && (lex_text_is(det, "EACH") || lex_text_is(det, "EVERY"))) || lex_link(CW, B47))) return;
  // a plural noun before ONE: first one counted or numbered, then any
  uint8_t t = 0;
  for (int pass = 0; pass < 2 && !t; ++pass) {
    WalkLimit limit{"LEXONERT plural noun"};
    unsigned w = CW;
    while (limit.step()) {
      if (uint8_t to = lex_link(w, B142)) {
        w = to;
        continue;
      }
      if (w <= FW) break;
      --w;
      const AA& r = A(w);
      if (r[POS] != POS_NOUN || !(r[B44] & B44_PLURAL)) continue;
      const uint8_t m = lex_link(w, MODL);
      if (pass == 1 || (m && (A(m)[POS] == POS_NUMBER || A(m)[BPQ] == 0x29))) {
        t = static_cast<uint8_t>(w);
        break;
      }
    }
  }
  if (!t) return;
  if (lex_in_sentence(WP) && A(WP)[APP] == CW) A(WP)[APP] = 0;
  WP = t;
  WalkLimit chain{"LEXONERT apposition chain"};
  while (A(WP)[APP] && chain.step()) {
    const uint8_t next = A(WP)[APP];
    if (next >= CW) return;
    WP = next;
    if (A(WP)[APP] == CW) return;
  }
  A(WP)[APP] = CW;
  while (chain.step()) {
    const uint8_t previous = lex_link(WP, B48);
    if (!previous || previous == WP) break;
    const uint8_t app = A(previous)[APP];
    if (app != 0 && app < WP) break;
    WP = previous;
    A(WP)[APP] = CW;
  }
  A(CW)[APGV] = WP;
}

// Step 5: the antecedent search; false when there is none.
bool antecedent(const Run& run) {
  const AA& one = A(CW);
  if (one[APGV]) {
    apposition();
    return lex_in_sentence(WP);
  }
  if (lex_take(WP, CW, B48)) return true;
  if (one[LINKGVR] && lex_link(WP, PSUBJ)) {
    WP = A(WP)[PSUBJ];
    return true;
  }
  if (one[B34] & B34_CLSBJ) {
    WP = lex_link(CW, B108);
    if (lex_link(WP, PRDNADJ)) return true;
  }
  if (one[B28]) {
    WP = one[B28];
    const uint8_t pos = lex_pos(WP);
    bool tests = true;
    if (pos == POS_PREP) {
      WalkLimit limit{"LEXONERT attachment"};
      while (uint8_t g = lex_link(WP, PGV)) {
        if (g == WP || !limit.step()) break;
        WP = g;
      }
    } else if (pos == 0x6C) {
      WP = static_cast<uint8_t>(WP - 1);
      tests = !lex_text_is(WP, "OTHER");
    } else {
      return false;
    }
    if (tests) {
      const uint8_t subject = lex_link(WP, PSUBJ);
      if (lex_link(WP, LINKGVR) && lex_pos(subject) == POS_NOUN) {
        WP = subject;
        return true;
      }
      if (!lex_link(WP, LINKGVR) && lex_link(WP, B17)) {
        WP = A(WP)[B17];
        return true;
      }
      WC = lex_link(WP, B48);
      if (uint8_t prep = lex_link(WC, PCOMP); prep && lex_link(prep, OBJ)) {
        WP = A(prep)[OBJ];
        return true;
      }
    }
  }
  if (run.following) {
    WP = lex_link(lex_link(CW, PCOMP), OBJ);
    return WP != 0;
  }
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (A(w)[POS] == POS_NOUN) {
      WP = static_cast<uint8_t>(w);
      return true;
    }
  return false;
}

// Step 6: ONE takes the antecedent's semantics.
void found(const Run& run) {
  AA& one = A(CW);
  AA& ant = A(WP);
  one[B32] = WP;
  one[B11] = ant[B11];
  one.B226 = ant.B226;
  one[B148] = ant[B148];
  if (run.singular) {
    WC = lex_link(lex_link(CW, PCOMP), OBJ);
    if (WC && A(WC)[POS] == POS_ADJ) {
      A(WC)[B44] |= B44_PLURAL;
      if (!A(WC)[SEMHDN]) {
        A(WC)[SEMHDN] = WP;
        if (!ant[SEMMOD]) ant[SEMMOD] = WC;
      }
    }
  }
  if (value() == 0) set_value(5);
}

void decide() {
  Run run;
  WP = NO_WORD;
  Go go = Go::Search;
  bool stop = A(CW)[LMOD] != 0;
  if (!stop) {
    bool skip_of = false;
    if (A(CW)[MODL]) {
      go = modifier_of_one();
      skip_of = go == Go::Search;
    }
    go = Go::Search;
    if (!skip_of) {
      go = one_of(run, stop);
      if (go == Go::Done && !stop) {
        go = Go::Search;
        if (value() == 0 && (A(CW)[B34] & B34_CLSBJ)) {
          WP = lex_link(CW, B108);
          if (lex_pos(WP) == 0x08 && lex_link(WP, INF)) WP = A(WP)[INF];
          const uint8_t adjective = lex_link(WP, PRDNADJ);
          if ((lex_get(WP, B133) & B133_ANSUB) || lex_text_is(adjective, "CAREFUL")) {
            set_value(GENERIC);
            stop = true;
          }
        }
      }
    }
    if (!stop && (go == Go::Found || antecedent(run))) found(run);
  }
  A(CW)[B56] |= B56_RERUN;
}

// The modifiers of ONE carry the noun phrase: gender and number TC.
void mark_modifiers(uint8_t v) {
  const uint8_t first = A(CW)[MODL];
  if (v != 6) {
    const uint8_t ant = lex_link(CW, B32);
    TC = (ant && (A(ant)[B44] & B44_F)) ? B44_F : B44_M;
    TC |= (A(CW)[B44] & B44_PLURAL) ? B44_PLURAL : B44_SINGULAR;
  }
  auto mark = [v](unsigned w) {
    A(w)[B44] |= TC;
    if (v != 4 && A(w)[POS] != POS_ARTICLE) A(w)[B43] |= B43_DEFINITE;
  };
  if (v != 6 && lex_in_sentence(first)) mark(first);
  for (unsigned w = first + 1u; w < CW; ++w)
    if (A(w)[LMOD] == CW) mark(w);
  A(CW)[B44] |= TC;
  A(CW)[B53] |= B53_SETTR;
}

}  // namespace

int LEXONERT() {
  decide();
  return 0;
}

int LESONERT() {
  LEXONERT();
  AA& one = A(CW);
  const uint8_t v = one[LXMNG];
  if (v == 0 || one[B101] == 0xE7) return 0;
  switch (v) {
    case 1:
      Set_dm(CW, 0x8000000B, "UNO");
      break;
    case 2: {
      Set_dm(CW, 0x80000010, "EL");
      one[B43] |= B43_NO_ARTICLE;
      const bool prep_next = lex_pos(CW + 1) == POS_PREP;
      if ((prep_next && !one[B22]) || (!prep_next && one[B27])) lex_set_after(CW, "QUE ESTA'");
      break;
    }
    case 3:
    case 7: {
      one[B43] |= B43_DEFINITE;
      for (unsigned w = one[MODL]; w && w < CW; ++w) {
        const uint8_t pos = A(w)[POS];
        if (In_list(pos, {POS_ADJ, POS_PARTICIPLE, POS_ING})) {
          A(w)[B43] |= B43_DEFINITE;
          A(w)[B12] |= B12_CN;
          break;
        }
        if (pos == POS_DET) {
          A(w)[B12] |= B12_CN;
          break;
        }
      }
      mark_modifiers(v);
      break;
    }
    case 4:
      WA = one[MODL];
      if (lex_text_is(WA, "THIS")) Set_dm(WA, 0x8000000B, "E'STE");
      if (lex_text_is(WA, "THAT")) Set_dm(WA, 0x8000000C, "AQUE'L");
      lex_or(WA, B12, B12_CN);
      mark_modifiers(v);
      break;
    case 5:
      Set_dm(CW, 0x80000005, "UNO");
      break;
    case 6: {
      WA = one[MODL];
      lex_or(WA, B53, B53_SETTR);
      const uint8_t ant = lex_link(CW, B32);
      TC = ant && A(ant)[B44] == 0x41 ? 0x41 : 0x81;
      mark_modifiers(v);
      break;
    }
    case GENERIC:
      Set_mn(CW, "UNO");
      break;
    default:
      break;
  }
  return 0;
}
