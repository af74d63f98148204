// LESWHERE (routine 94, WHERE) with its decision routine LEXWHERE: the
// question word DO'NDE (ADO'NDE after a verb of motion, DE DO'NDE for "where
// ... from"), the relative or conjunction DONDE (ADONDE, EN DONDE after a
// place noun). A relative WHERE is linked with its antecedent noun and the
// words of its clause get clause type 1 (B140).
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_PRONOUN = 0x24, POS_ADVERB = 0x30;
inline constexpr uint8_t POS_PREP = 0x50, POS_COMMA = 0x60;
inline constexpr uint8_t B9_GOVERNS_FROM = 0x20, B7_NCO = 0x10, B3_PASSIVE = 0x01;
inline constexpr uint8_t B34_SUBJUNCTIVE_WHERE = 0x08;

bool motion(unsigned w) { return lex_get(w, B133) & B133_MOTN; }
bool place(unsigned w) { return lex_in_sentence(w) && Tst_cat(w, cat::LOCAT); }

// The decision's outcome: a value, or one of its steps.
enum class Next { Value, Step4, Step5, Step6, Step7, Step8 };

struct Decision {
  bool prep = false, late = false;
  uint8_t value = 0;
};

// Question word (POS 0x30).
uint8_t adverb_value() {
  if (!lex_take(WP, CW, INF)) {
    if (lex_text_is(lex_link(CW, B28), "FROM")) return 20;
    if (!lex_take(WP, CW, B108)) return 0;
    if (lex_get(WP, B9) & B9_GOVERNS_FROM) return 19;
  }
  return motion(WP) && !lex_link(WP, SEMOBJ) ? 18 : 17;
}

// Step 8.2: B140 := 1 over the relative clause that holds CW.
void mark_clause() {
  uint8_t stop = lex_clause_back_by(CW, B100);
  unsigned w = stop ? stop + 1u : FW;
  unsigned last = w;
  WalkLimit limit{"LEXWHERE clause"};
  while (w <= EOS && limit.step()) {
    A(w)[B140] = 1;
    last = w;
    if (uint8_t end = lex_link(w, B99)) {
      w = end > w ? end + 1u : w + 1u;
      continue;
    }
    if ((A(w)[B51] & B51_PART_END) == B51_PART_END) break;
    ++w;
  }
  trace_word(last, "CLAUSE TYPE CHANGED TO 01 BY LEXWHERE");
}

uint8_t relative_value(Decision& d) {
  Next next = Next::Value;
  // 1: a governor decides at once, or says where the antecedent is
  bool before_governor = false;
  if (lex_take(WA, CW, B28)) {
    if (lex_pos(WA) == POS_PREP) {
      d.prep = true;
      if (WA < CW) {
        WP = static_cast<uint8_t>(WA - 1);
        before_governor = true;
      }
    } else if (lex_get(WA, B7) & B7_NCO) {
      if (!lex_take(WP, CW, B108)) return 0;
      if (motion(WP)) return 4;
      A(CW)[B34] |= B34_SUBJUNCTIVE_WHERE;
      return 3;
    } else {
      return motion(WA) ? 6 : 5;
    }
  }
  if (!before_governor) {
    // 2: the word before WHERE (or before its adverb)
    WP = CW;
    if (uint8_t adverb = lex_link(CW, VERBADV); adverb && adverb <= CW) WP = adverb;
    WP = static_cast<uint8_t>(WP - 1);
    if (lex_get(WP, B51) == B51_PART_END) return 5;
  }
  // 3: the antecedent noun
  if (lex_pos(WP) == POS_NOUN) {
    next = Next::Step4;
  } else if (lex_pos(WP) == POS_COMMA && lex_pos(WP - 1) == POS_NOUN) {
    WP = static_cast<uint8_t>(WP - 1);
    next = Next::Step4;
  } else {
    next = Next::Step5;
  }
  if (next == Next::Step4) {
    lex_take(WP, WP, APGV);
    if (lex_take(WA, WP, B28)) {
      if (lex_pos(WA) == POS_PREP) {
        if (lex_take(WC, WA, PGV) && place(WC)) WP = WC;
        next = Next::Step8;
      } else if (lex_in_sentence(WA) && Tst_cat(WA, cat::PUT)) {
        return 5;
      } else {
        next = Next::Step8;
      }
    } else {
      uint8_t predicate = lex_link(WP, B108);
      if ((predicate && predicate > CW) || lex_link(WP, LINKGVR) || place(WP)) {
        next = Next::Step8;
      } else {
        d.late = true;
        next = Next::Step6;
      }
    }
  }
  if (next == Next::Step5) {
    // no noun before WHERE: the subject of the linking verb
    if (!lex_take(WP, CW, LINKGVR) || !lex_take(WP, WP, PSUBJ)) return 5;
    if (lex_get(WP, BPQ) == 0x28 || place(WP)) {
      next = Next::Step7;
    } else if (lex_pos(WP) == POS_PRONOUN) {
      return 5;
    } else {
      next = Next::Step6;
    }
  }
  if (next == Next::Step6) {
    if (!lex_take(WA, CW, B108)) return 0;
    if (!(lex_get(WA, B3) & B3_PASSIVE)) return 5;
    next = d.late ? Next::Step8 : Next::Step7;
  }
  if (next == Next::Step7) {
    if (!lex_take(WA, CW, B108)) return 0;
    A(CW)[B34] |= B34_SUBJUNCTIVE_WHERE;
    return motion(WA) ? 8 : 7;
  }
  // 8: a relative WHERE with its antecedent WP
  A(CW)[B32] = WP;
  A(WP)[B22] = CW;
  mark_clause();
  if (d.prep) return 9;
  if (!lex_take(WA, CW, B108)) return 0;
  return motion(WA) && !lex_link(WA, SEMOBJ) ? 2 : 1;
}

bool accented() {
  if (A(CW)[B50] & B50_QUEST) return true;
  uint8_t governor = lex_link(CW, B28);
  if (!governor) return false;
  return Tst_cat(governor, cat::ORALEX) || Tst_cat(governor, cat::DSCVR) || lex_text_begins(governor, "KNOW") ||
         lex_text_begins(governor, "KNEW");
}

const char* text_for(uint8_t value) {
  switch (value) {
    case 1: return place(lex_link(CW, B32)) ? "EN DONDE" : "DONDE";
    case 2: case 6: case 8: return "ADONDE";
    case 3: case 17: return accented() ? "DO'NDE" : "DONDE";
    case 4: case 18: return accented() ? "ADO'NDE" : "ADONDE";
    case 5: case 7: case 9: return "DONDE";
    case 19: return "DE DO'NDE";
    case 20: return "DO'NDE";
    default: return nullptr;
  }
}

}  // namespace

int LEXWHERE() {
  Decision d;
  lex_value(A(CW)[POS] == POS_ADVERB ? adverb_value() : relative_value(d));
  return 0;
}

int LESWHERE() {
  LEXWHERE();
  if (const char* text = text_for(A(CW)[LXMNG])) Set_dm(CW, 0, text);
  return 0;
}
