// The source checking file: for every sentence that the writer marked with
// the in-text code "$$EJ", the words that are hard to translate are listed
// in "<base>.mce" right after the analysis area is built from the
// dictionary readings and before the passes, so the checks see each word's
// first reading. Categories: words not in the dictionary (0), ambiguous
// homographs (1), long noun phrases (2), ambiguous -ing forms (3); problem
// words (4) are never reported, since their test answers no.
//
// Lines: "Sent:%d MCE%02d < word(s) > - description". The sentence number
// counts every sentence of the run, checked or not.
//
// The tests are labelled-step procedures over CW (the word examined) and
// the scan pointers WP, WA and TC. Every scan stops at word zero, past EOS
// or after WALK_LIMIT steps. The check changes nothing in the area but
// word zero's B45, which it sets to 0x90.
#include "run/mceanal.h"

#include <cctype>
#include <cstring>
#include <string>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "run/rtrprint.h"
#include "run/snapshot.h"
#include "steps.h"
#include "word_tests.h"

FILE* mce_stream = nullptr;
int mce_count = 0;
int mce_first_call = 1;
uint8_t mce_h = 0, mce_v8 = 0, mce_v1 = 0;

namespace {

// The labels are declared in mceanal.h, where the tests name them; each
// test lists its steps here for the dispatch.
using Np = MceNp;
using Ing = MceIng;
using Hg = MceHg;

constexpr uint8_t POS_VERB = 0x04, POS_MODAL = 0x08, POS_NOUN = 0x10, POS_PRONOUN = 0x24;
constexpr uint8_t POS_DETERMINER = 0x28, POS_ADVERB = 0x30, POS_PAST_PARTICIPLE = 0x38;
constexpr uint8_t POS_ARTICLE = 0x3C, POS_ING = 0x4C, POS_PREPOSITION = 0x50;
constexpr uint8_t POS_SUBORDINATOR = 0x5C, POS_COMMA = 0x60, POS_PERSONAL_74 = 0x74;
constexpr uint8_t POS_PERSONAL_78 = 0x78, POS_NUMBER = 0xA0, POS_E0 = 0xE0, POS_FORMAT = 0xE4;
constexpr uint8_t POS_RELATIVE = 0x7C;
constexpr uint8_t POS_OPEN_PAREN = 0xD0, POS_CLOSE_PAREN = 0xD4, POS_SYMBOL = 0xF4;
constexpr uint8_t BPQ_VERB = 4, BPQ_RELATIVE = 0x7C, BPQ_6A = 0x6A, BPQ_19 = 19;
constexpr uint8_t B91_NO_REPORT = 250;
constexpr uint8_t WZ_B45_CHECKED = 0x90;

// Byte lists (zero-ended, for In_list).
constexpr uint8_t HM_CHECKED[] = {2, 3, 5, 25, 0};
constexpr uint8_t L1[] = {0x20, 0xA0, 0x4C, 0x38, 0};  // modifier classes
constexpr uint8_t L4[] = {0x64, 0x60, 0x68, 0x34, 0x6C, 0xF4, 0};  // classes before a verb reading
constexpr uint8_t PHRASE[] = {0x10, 0x20, 0x4C, 0x38, 0};  // noun phrase members
constexpr uint8_t L8[] = {0x3C, 0x28, 0x20, 0x2C, 0x38, 0x54, 0x58, 0x7C, 0x80, 0x84, 0x8C, 0xC8, 0};

using wt::bpq;
using wt::hmnum;
using wt::pos;
bool noun(unsigned w) { return pos(w) == POS_NOUN; }
bool phrase_word(unsigned w) { return In_list(pos(w), PHRASE) || hmnum(w) == 20 || hmnum(w) == 21; }
unsigned after(unsigned w) { return static_cast<unsigned>(Setwp(w, 1)); }
unsigned before(unsigned w) { return w ? w - 1 : 0; }
bool before_sentence(unsigned w) { return w < FW; }

// One step of a scan of the check: false, with a trace, once the scan has
// made WALK_LIMIT steps (SCANCNT counts them; each scan clears it).
bool scan_step() { return ++SCANCNT <= WALK_LIMIT || WalkLimit::walk_limit_reached("source check scan", SCANCNT); }

// A clause-start or sentence-start word of the scans: POS 0x5C or BPQ 0x7C.
bool opener(unsigned w) { return pos(w) == POS_SUBORDINATOR || bpq(w) == BPQ_RELATIVE; }

// From a closing parenthesis at w back to the nearest opening one: its
// index, or 0 when there is none in the sentence.
unsigned open_paren_before(unsigned w) {
  for (SCANCNT = 0; !before_sentence(w) && scan_step(); w = before(w))
    if (pos(w) == POS_OPEN_PAREN) return w;
  return 0;
}

std::string shown(unsigned w) {
  const AA& r = A(w);
  std::string t = r.B251 ? r.B251 : "";
  if ((r[B105] & B105_AC) == 3) return t;
  if ((r[B105] & B105_AC) == 2) t.insert(0, "C$");
  rtr_word_codes(t);
  return t;
}

bool marked_sentence() {
  if (word_begins(FW, "$$EJ")) return true;
  const char* codes = A(FW).B202;
  for (const char* c = codes; c && (c = std::strstr(c, "$$EJ")); c += 4)
    if (c == codes || c[-1] == ' ') return true;
  return false;
}

// Category 4 has no test yet: no word is a problem word.
bool problem_word(unsigned) { return false; }

// ---- noun-phrase test -------------------------------------------------------

Np NP1() { return noun(after(CW)) ? Np::NOTHING : Np::NP2; }

// Four words back, passing over the words of a set phrase whose head has
// B91 0x10 (the head itself counts).
Np NP2() {
  WP = CW;
  unsigned counted = 0;
  for (SCANCNT = 0; counted < 4 && scan_step();) {
    WP = static_cast<uint8_t>(before(WP));
    if (WP == WORD_ZERO || A(WP)[B51] == B51_SSU) return Np::NOTHING;
    uint8_t head = A(WP)[B135];
    if (head && (A(head)[B91] & B91_SET_PHRASE) && head != WP) continue;
    ++counted;
  }
  return counted == 4 ? Np::NP3 : Np::NOTHING;
}

Np NP3() { return A(CW)[B135] && A(WP)[B135] == A(CW)[B135] ? Np::NOTHING : Np::NP4; }

// Every word from WP to CW - 1 a member; a symbol between words counts when
// the words before it, over symbols, reach a member (WP stays there).
Np NP4() {
  for (unsigned w = WP; w < CW; ++w) {
    if (phrase_word(w)) continue;
    if (pos(w) != POS_SYMBOL) return Np::NOTHING;
    WP = static_cast<uint8_t>(w);
    for (SCANCNT = 0; WP && pos(WP) == POS_SYMBOL && scan_step();) WP = static_cast<uint8_t>(before(WP));
    if (!phrase_word(WP)) return Np::NOTHING;
  }
  return Np::NP5;
}

Np NP5() {
  TC = WP;
  for (SCANCNT = 0; TC > FW && phrase_word(before(TC)) && scan_step();) TC = static_cast<uint8_t>(before(TC));
  mce_report(CW, MCE_NOUN_PHRASE);
  return Np::REPORTED;
}

STEP_DISPATCH(Np, MCE_NP_STEPS)

const StepProc<Np> np_proc{"noun-phrase test", run_step, [](Np l) { return l >= Np::NOTHING; }, Np::NOTHING, label_name};

// ---- -ing test ----------------------------------------------------------------

Ing ING1() { return A(CW)[B135] || (A(CW)[B54] & B54_SETVB) ? Ing::NOTHING : Ing::ING2; }

Ing ING2() {
  WP = static_cast<uint8_t>(after(CW));
  if (noun(WP) || In_list(hmnum(WP), {2, 3, 5})) return Ing::ING3;
  if (hmnum(WP) != 25) return Ing::NOTHING;
  uint8_t next = pos(after(WP));
  return next == POS_ARTICLE || next == POS_DETERMINER ? Ing::NOTHING : Ing::ING3;
}

Ing ING3() {
  WA = static_cast<uint8_t>(before(CW));
  for (SCANCNT = 0; scan_step();) {
    uint8_t p = pos(WA);
    if (WA && In_list(p, L8)) return Ing::NOTHING;
    if (p == POS_NOUN)
      return !(A(WA)[B3] & B3_PA) && (A(WA)[B4] & B4_SINGULAR) ? Ing::REPORT : Ing::NOTHING;
    if (WA && (p == POS_ADVERB || p == POS_E0)) {
      WA = static_cast<uint8_t>(before(WA));
      continue;
    }
    if (WA && p == POS_CLOSE_PAREN) {
      unsigned open = open_paren_before(WA);
      if (!open) return Ing::REPORT;
      WA = static_cast<uint8_t>(before(open));
      continue;
    }
    break;
  }
  return Ing::ING4;
}

Ing ING4() {
  if (bpq(WA) == BPQ_VERB) return A(WA)[B6] & 0x20 ? Ing::REPORT : Ing::NOTHING;
  uint8_t p = pos(WA);
  if (p != POS_PRONOUN && p != POS_PERSONAL_74 && p != POS_PERSONAL_78) return Ing::REPORT;
  SCANCNT = 0;
  for (unsigned w = before(WA); scan_step(); w = before(w)) {
    if (before_sentence(w) || opener(w)) return Ing::NOTHING;
    if (A(w)[B7] & 0x84) return Ing::REPORT;
  }
  return Ing::NOTHING;
}

STEP_DISPATCH(Ing, MCE_ING_STEPS)

const StepProc<Ing> ing_proc{"-ing test", run_step, [](Ing l) { return l >= Ing::NOTHING; }, Ing::NOTHING, label_name};

// ---- homograph test -----------------------------------------------------------

Hg HG1() {
  uint8_t next = pos(after(CW));
  if (A(CW)[B135] || (A(CW)[B54] & B54_SETVB) || next == POS_ARTICLE || next == POS_DETERMINER)
    return Hg::NOTHING;
  return Hg::HG2;
}

Hg HG2() {
  mce_h = hmnum(CW);
  unsigned r = CW;
  WalkLimit limit{"reading chain of the source check"};
  while (pos(r) != POS_VERB && A(r)[B55] && limit.step()) r = A(r)[B55];
  uint8_t b6 = A(r)[B6];
  mce_v8 = b6 & 0x08;
  mce_v1 = (b6 & 0x01) && !(b6 & 0x08);
  return Hg::HG3;
}

// Back from CW - 1 over adverbs, POS 0xE0 words and bracketed parts.
Hg HG3() {
  WA = static_cast<uint8_t>(before(CW));
  for (SCANCNT = 0; WA && scan_step();) {
    uint8_t p = pos(WA);
    if (p == POS_ADVERB || p == POS_E0) {
      WA = static_cast<uint8_t>(before(WA));
    } else if (p == POS_CLOSE_PAREN) {
      unsigned open = open_paren_before(WA);
      if (!open) return Hg::NOTHING;
      WA = static_cast<uint8_t>(before(open));
    } else {
      break;
    }
  }
  return Hg::HG4;
}

Hg HG4() {
  return pos(WA) == POS_ARTICLE || pos(WA) == POS_DETERMINER || word_is(WA, "AS") ? Hg::NOTHING : Hg::HG5;
}

Hg HG5() {
  if (WA && noun(before(WA)) && (In_list(pos(WA), L1) || hmnum(WA) == 20 || hmnum(WA) == 21)) {
    if (pos(FW) != POS_PREPOSITION && pos(WA) != POS_NUMBER) return Hg::NOTHING;
    WA = static_cast<uint8_t>(before(WA));
  }
  return Hg::HG6;
}

Hg HG6() {
  if (noun(WA)) return (A(WA)[B3] & B3_PA) || !(A(WA)[B4] & B4_SINGULAR) ? Hg::NOTHING : Hg::HG7;
  if (pos(WA) == POS_SUBORDINATOR) {
    if (!word_is(WA, "THAT")) return Hg::NOTHING;
    WP = static_cast<uint8_t>(before(WA));
    if (pos(WP) == POS_COMMA) WP = static_cast<uint8_t>(before(WP));
    if (!noun(WP)) return Hg::NOTHING;
    uint8_t number = mce_h == 25 ? B4_SINGULAR : B4_PLURAL;
    return A(WP)[B4] & number ? Hg::HG7 : Hg::NOTHING;
  }
  if (mce_h != 25) {
    if (pos(WA) == POS_MODAL || bpq(WA) == BPQ_6A) return Hg::NOTHING;
    if (pos(WA) == POS_PREPOSITION) {
      if (!word_is(WA, "TO")) return Hg::NOTHING;
      unsigned next = after(CW);
      return noun(next) || In_list(hmnum(next), {3, 5, 25}) ? Hg::REPORT : Hg::NOTHING;
    }
    if (pos(WA) == POS_COMMA) {
      for (unsigned w = before(WA); scan_step() && !before_sentence(w); w = before(w))
        if (pos(w) == POS_SUBORDINATOR) return Hg::HG9;
      return In_list(pos(WA), L4) ? Hg::HG6_BACK : Hg::NOTHING;
    }
  }
  return In_list(pos(WA), L4) ? Hg::HG6_BACK : Hg::NOTHING;
}

// The back scan from CW - 1 for the verb or homograph that decides.
Hg HG6_BACK() {
  bool h25 = mce_h == 25;
  bool hm_seen = false;
  SCANCNT = 0;
  for (unsigned w = before(CW); scan_step(); w = before(w)) {
    if (before_sentence(w) || opener(w)) return Hg::NOTHING;
    if (pos(w) == POS_VERB && !hm_seen) {
      if (A(w)[B3] < 0x80) return Hg::NOTHING;
      bool b2 = A(w)[B2] & 0x20;
      return b2 == h25 ? Hg::HG7 : Hg::NOTHING;
    }
    uint8_t m = hmnum(w);
    if (!m) continue;
    hm_seen = true;
    if (m == 25) {
      if (h25) return Hg::HG7;
    } else if (m < 20) {
      if (!h25) return Hg::HG7;
      if (m == 1) return Hg::NOTHING;
    }
  }
  return Hg::NOTHING;
}

Hg HG7() {
  WP = static_cast<uint8_t>(after(CW));
  uint8_t p = pos(WP);
  if (p == POS_NOUN || p == POS_ING || p == POS_PAST_PARTICIPLE || In_list(hmnum(WP), {3, 5, 25, 20, 21}))
    return mce_v1 ? Hg::NOTHING : Hg::HG8;
  return p == POS_PREPOSITION && !word_is(WP, "OF") && !mce_v8 ? Hg::HG8 : Hg::NOTHING;
}

// The preposition among the 4 words before w: its index, or 0.
unsigned preposition_before(unsigned w) {
  for (unsigned i = 0; i < 4 && w > FW; ++i) {
    w = before(w);
    if (pos(w) == POS_PREPOSITION) return w;
  }
  return 0;
}

// A plural noun before a preposition: back to the clause start, forward
// to the first preposition up to CW; accepted when the word before it is
// plural too.
bool plural_clause_start(unsigned w) {
  for (SCANCNT = 0; w > FW && A(w)[B51] != B51_SSU && !opener(w) && scan_step();) w = before(w);
  for (; w < CW && pos(w) != POS_PREPOSITION && scan_step();) ++w;
  return w < CW && (A(before(w))[B4] & B4_PLURAL);
}

Hg HG8() {
  if (!noun(WA)) return Hg::HG9;
  unsigned from = WA;
  WalkLimit limit{"source check preposition search"};
  while (limit.step()) {
    unsigned prep = preposition_before(from);
    if (!prep) return Hg::HG8A;
    unsigned w = before(prep);
    uint8_t p = pos(w);
    bool accepted = false;
    if (w == WORD_ZERO || p == 0 || p == POS_FORMAT || p == POS_RELATIVE) {
      accepted = true;
    } else if (p != POS_NOUN) {
      return Hg::HG8A;
    } else if (A(w)[B4] & B4_PLURAL) {
      if (!plural_clause_start(w)) return Hg::HG8A;
      accepted = true;
    } else if (w == FW) {
      return Hg::HG8A;
    } else {
      from = w;
      continue;
    }
    if (accepted) return mce_h == 25 ? Hg::NOTHING : Hg::HG9_BACK;
  }
  return Hg::NOTHING;
}

Hg HG8A() {
  if (mce_h != 25) return Hg::NOTHING;
  unsigned next = after(CW);
  if (noun(next) && !In_list(hmnum(next), {2, 3, 5})) return Hg::NOTHING;
  return Hg::HG9_BACK;
}

// The verb check of a verb at v: a verb that is no homograph (or one of
// routine 1 not after TO) decides that CW is no verb.
bool other_verb_decides(unsigned v) {
  uint8_t m = hmnum(v);
  return m == 0 || m == 255 || (m == 1 && !word_is(before(v), "TO"));
}

// The verb search forward from WP (starting at CW + 1).
Hg HG9() {
  WP = static_cast<uint8_t>(after(CW));
  for (SCANCNT = 0; scan_step(); WP = static_cast<uint8_t>(after(WP))) {
    if (WP > EOS || opener(WP)) return Hg::REPORT;
    if (pos(WP) == POS_MODAL) return Hg::NOTHING;
    if (bpq(WP) == BPQ_VERB && other_verb_decides(WP)) return Hg::NOTHING;
  }
  return Hg::NOTHING;
}

// The verb search backward from CW - 1, then forward.
Hg HG9_BACK() {
  SCANCNT = 0;
  for (unsigned w = before(CW); scan_step(); w = before(w)) {
    if (before_sentence(w) || opener(w)) break;
    if (pos(w) == POS_MODAL) return Hg::NOTHING;
    if (bpq(w) == BPQ_VERB && other_verb_decides(w)) return Hg::NOTHING;
  }
  return Hg::HG9;
}

STEP_DISPATCH(Hg, MCE_HG_STEPS)

const StepProc<Hg> hg_proc{"homograph test", run_step, [](Hg l) { return l >= Hg::NOTHING; }, Hg::NOTHING, label_name};

}  // namespace

void mce_noun_phrase_test() { run_steps(np_proc, Np::NP1); }

void mce_ing_test() {
  if (run_steps(ing_proc, Ing::ING1) == Ing::REPORT) mce_report(CW, MCE_ING_FORM);
}

void mce_homograph_test() {
  WP = CW;
  if (run_steps(hg_proc, Hg::HG1) == Hg::REPORT) mce_report(CW, MCE_HOMOGRAPH);
}

void mce_report(unsigned w, int category) {
  if (!mce_stream) return;
  std::fprintf(mce_stream, "Sent:%d MCE%02d ", mce_count, category);
  switch (category) {
    case MCE_NOT_FOUND:
      std::fprintf(mce_stream, "< %s > - Words not in the dictionary\n", shown(w).c_str());
      break;
    case MCE_HOMOGRAPH:
      std::fprintf(mce_stream, "< %s > - Ambiguous homograph\n", shown(w).c_str());
      break;
    case MCE_NOUN_PHRASE:
      std::fputs("< ", mce_stream);
      for (unsigned i = TC; i <= w; ++i) std::fprintf(mce_stream, "%s ", shown(i).c_str());
      std::fputs("> - Long noun phrase\n", mce_stream);
      break;
    case MCE_ING_FORM:
      std::fprintf(mce_stream, "< %s > - Ambiguous -ing form\n", shown(w).c_str());
      break;
    default:
      std::fprintf(mce_stream, "< %s > - Problem words form\n", shown(w).c_str());
      break;
  }
}

void mce_sentence() {
  if (!marked_sentence()) return;
  for (CW = FW; CW <= EOS && CW >= FW; ++CW) {
    const AA& r = A(CW);
    std::string_view t = word_text(CW);
    dbg_printf("CW=%02d %s B101=%02x B91=%02d\n", CW, r.B251 ? r.B251 : "", r[B101], r[B91]);
    if (r[B101] != B101_NOT_FOUND || r[B91] == B91_NO_REPORT || word_begins(CW, "$$")) continue;
    if (r[BPQ] == BPQ_19 && !t.empty() && (static_cast<unsigned char>(t.back()) > 'Z' ||
                                           static_cast<unsigned char>(t.front()) > 'Z'))
      continue;
    mce_report(CW, MCE_NOT_FOUND);
  }
  for (CW = FW; CW <= EOS && CW >= FW; ++CW)
    if (problem_word(CW)) mce_report(CW, MCE_PROBLEM_WORD);
  for (CW = FW; CW < EOS && CW >= FW; ++CW) {
    uint8_t h = hmnum(CW);
    if (In_list(h, HM_CHECKED)) mce_homograph_test();
    if (noun(CW)) {
      mce_noun_phrase_test();
      if (h == 32 || h == 33) mce_ing_test();
    }
    if (pos(CW) == POS_ING) mce_ing_test();
  }
  WP = WORD_ZERO;
  word_zero()[B45] = WZ_B45_CHECKED;
}

int mce_write(const char* base, int final) {
  if (mce_first_call) {
    mce_first_call = 0;
    mce_count = 0;
    char name[FILE_NAME_SIZE + 8];
    if (!diag_file_name(name, sizeof name, base, "mce") || !(mce_stream = diag_open_output(name, "w", true)))
      return 0;
  }
  ++mce_count;
  if (final) {
    mce_close();
    return 1;
  }
  mce_sentence();
  return 1;
}

void mce_close() {
  if (mce_stream) std::fclose(mce_stream);
  mce_stream = nullptr;
  mce_first_call = 1;
}
