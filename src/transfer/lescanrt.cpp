// LESCANRT (routine 17) with its decision routine LEXCANRT: the modal CAN.
// PODER, SABER for a skill (can swim, can speak), NO PODER DEJAR DE for
// "cannot help doing" and "cannot but"; a CAN without infinitive stands for
// the verb of its conjunct or clause, which it records as antecedent.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_ADVERB = 0x30;
inline constexpr unsigned CAT_SENSE = 0x2B40;
inline constexpr unsigned SMC_MODAL = 0x0880, SMC_INTRODUCED_BY_DE = 0x0180;
inline constexpr uint32_t VERB_PODER = 0xC000007D;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

bool is_ing_word(unsigned w) { return In_list(lex_pos(w), {0x4C, 0x84, 0x8C}) != 0; }
bool is_personal_pronoun(unsigned w) { return lex_pos(w) == 0x70 || lex_pos(w) == 0x74; }

// The verb a CAN without infinitive stands for: its conjunct (or the
// conjunct's infinitive), else the predicate of its clause.
uint8_t stood_for() {
  if (uint8_t conjunct = lex_link(CW, B48)) {
    uint8_t infinitive = lex_link(conjunct, INF);
    return infinitive ? infinitive : conjunct;
  }
  unsigned w = CW;
  WalkLimit limit{"clause walk"};
  while (limit.step()) {
    uint8_t jump = lex_link(w, B100);
    w = jump ? jump : w - 1;
    if (w < FW || w > EOS || A(w)[B51] == 0xFF || A(w)[B99]) break;
  }
  if (w > EOS) return 0;
  uint8_t predicate = A(w)[SPRED];
  return lex_in_sentence(predicate) && predicate != CW ? predicate : 0;
}

// CANNOT HELP -ING, CANNOT BUT: true when one of them decides.
bool cannot_help() {
  WB = static_cast<uint8_t>(CW + 1);
  WalkLimit limit{"adverb skip"};
  while (lex_pos(WB) == POS_ADVERB && limit.step()) ++WB;
  if (lex_text_is(WB, "HELP")) {
    WC = lex_link(WB, INF) ? A(WB)[INF] : lex_link(WB, OBJ) ? A(WB)[OBJ] : NO_WORD;
    if (lex_in_sentence(WC) && is_ing_word(WC)) return true;
    WA = static_cast<uint8_t>(WB + 1);
  } else {
    WA = WB;
  }
  return lex_text_is(WA, "BUT");
}

}  // namespace

int LEXCANRT() {
  AA& w = A(CW);
  if (w[POS] == POS_NOUN || !lex_take(WA, CW, PSUBJ)) return 0;
  uint8_t subject = WA;
  if (!lex_take(WP, CW, INF)) {
    uint8_t verb = stood_for();
    if (!verb) return 0;
    w[B32] = verb;
    set_value(5);
    return 0;
  }
  if ((w[B50] & B50_NEG) && cannot_help()) {
    set_value(6);
    return 0;
  }
  if (Tst_cat(WP, CAT_SENSE)) {
    set_value(2);
    return 0;
  }
  bool living = A(subject)[B11] & (B11_HU | B11_AN);
  if (!(w[B50] & B50_QUEST) || (!living && !is_personal_pronoun(subject))) {
    bool thing = !is_personal_pronoun(subject) && !(A(subject)[B11] & (B11_HU | B11_AN | B11_AMB));
    set_value((A(WP)[B3] & B3_PSV) || thing ? 3 : 1);
    return 0;
  }
  set_value(4);
  return 0;
}

int LESCANRT() {
  LEXCANRT();
  switch (A(CW)[LXMNG]) {
    case 1: {
      uint8_t infinitive = lex_link(CW, INF);
      bool skill = infinitive && (lex_text_is(infinitive, "SPEAK") || lex_text_is(infinitive, "SWIM") ||
                                  (lex_text_is(infinitive, "PLAY") && lex_link(infinitive, OBJ)));
      if (skill)
        Set_dm(CW, 0xC0000085, "SABER");
      else
        Set_dm(CW, VERB_PODER, "PODER");
      Set_smc(CW, SMC_MODAL);
      return 0;
    }
    case 2:
    case 3:
    case 4:
    case 5:
      Set_dm(CW, VERB_PODER, "PODER");
      Set_smc(CW, SMC_MODAL);
      return 0;
    case 6:
      if (lex_text_is(WB, "HELP")) {
        if (lex_in_sentence(WC) && is_ing_word(WC)) {
          Set_dm(CW, VERB_PODER, "PODER");
          Set_smc(CW, SMC_MODAL);
          Set_dm(WB, 0xC0000065, "DEJAR");
          Set_smc(WB, SMC_INTRODUCED_BY_DE);
          return 0;
        }
        A(WB)[B53] |= B53_SETTR;
      }
      Set_dm(CW, VERB_PODER, "PODER DEJAR");
      if (lex_in_sentence(WB)) Set_smc(WB, SMC_INTRODUCED_BY_DE);
      if (lex_text_is(WA, "BUT")) A(WA)[B53] |= B53_SETTR;
      return 0;
    default:
      return 0;
  }
}
