// Pass 4: the semantic links of every word that is not a preposition, and
// the number of nouns. The syntactic links of passes 1 to 3 become semantic
// ones: the semantic object and its governor (B102/B103), head and
// modifier (B114/B115), predicate and agent (B116/B117). A passive verb's
// subject becomes its semantic object, an active verb's subject its agent,
// the object of a GOI verb the agent of the following infinitive, a
// participle or adjective the semantic modifier of its noun.
//
// For a noun the walk first runs ANTECED (a relative's antecedent moves
// from an OF-object to the noun before OF) and AMBNO (the number the
// Spanish synthesis uses, in B44 and B39). The subject links are one
// labelled-step procedure (labels Sj) with a step budget; they keep the
// verb in WA, the subject in WB and the infinitive in WC.
#include <string_view>

#include "dictionary/sget.h"
#include "english/epass4.h"
#include "english/escan.h"
#include "globals.h"
#include "messages.h"
#include "sem_codes.h"
#include "steps.h"

using namespace pass4;
using namespace escan;

namespace {

// The first writer wins, so the order in which heads are visited decides which link survives.
inline void set_if_empty(unsigned w, unsigned byte, uint8_t value) {
  if (!A(w)[byte]) A(w)[byte] = value;
}
// The first conjunct of w's B48 chain.
uint8_t first_conjunct(uint8_t w) {
  WalkLimit limit{"earlier conjuncts"};
  while (uint8_t prev = linked(w, B48)) {
    if (!limit.step()) break;
    w = prev;
  }
  return w;
}

// ---- steps 2 and 3: the modifiers --------------------------------------------------

// CW modifies h. Step 2 writes h's links; step 3 (right modifiers) only
// where they are empty.
void pair_modifier(uint8_t h, bool only_empty) {
  // CW's own SEMOBJ or SEMAGNT is overwritten for each head, while SEMHDN keeps the first. With CW
  // 5 and heads visited in the order 9, 7, SEMOBJ ends as 7 and SEMHDN stays 9.
  if (pos(CW) == 0x38) {
    A(CW)[SEMOBJ] = h;
    if (!only_empty || !A(h)[SEMGVR]) A(h)[SEMGVR] = CW;
  } else if (pos(CW) == 0x4C) {
    A(CW)[SEMAGNT] = h;
    if (!only_empty || !A(h)[SEMPRED]) A(h)[SEMPRED] = CW;
  }
  // In step 2 a POS 0x20 modifier replaces an existing SEMMOD; in the other cases SEMMOD is filled
  // only when empty.
  if (only_empty ? !A(h)[SEMMOD] : (pos(CW) == 0x20 || !A(h)[SEMMOD])) A(h)[SEMMOD] = CW;
  set_if_empty(CW, SEMHDN, h);
}
void left_modifier(uint8_t head) {
  WalkLimit limit{"head conjuncts"};
  // A conjunct left of the modifier is passed over, but the walk goes on.
  for (uint8_t h = head; h && limit.step(); h = linked(h, B48))
    if (h > CW) pair_modifier(h, false);
}
void right_modifier(uint8_t head) {
  WalkLimit limit{"head conjuncts"};
  for (uint8_t h = head; h && limit.step(); h = linked(h, B47))
    if (h < CW) pair_modifier(h, true);
}

// ---- step 6: the subject links (WA the verb V, WB the subject S, WC the infinitive) ----

#define SJ_STEPS(X) X(S61) X(S62) X(S63) X(S63_GOI) X(S63_INF) X(S64) X(S65) X(S65_LINK) \
  X(S65_B102) X(S66) X(S67)
// DONE ends the work on the word, while STEPS7 lets pass4_semantic_links go on with step 7.
#define SJ_EXITS(X) X(DONE) X(STEPS7)

STEP_LABELS(Sj, SJ_STEPS, SJ_EXITS)

bool active(unsigned w) { return !passive(w); }
// V := its infinitive, rewound to the first conjunct of that infinitive.
void to_infinitive() {
  // Without an infinitive WA stays as it is, so callers may go on to S64 either way.
  if (uint8_t inf = linked(WA, INF)) WA = first_conjunct(inf);
}

// A word that is its own SPRED goes straight to the subject rules; any other is first looked at as
// a possible conjunct.
Sj S61() {
  WB = A(CW)[PSUBJ];
  if (A(CW)[SPRED] == CW) {
    WA = CW;
    return Sj::S63;
  }
  return Sj::S62;
}
Sj S62() {
  uint8_t p = linked(CW, B48);
  // With no earlier conjunct, only a GOI verb with both object and infinitive has work left here.
  if (!p) {
    WA = CW;
    if (A(CW)[OBJ] && A(CW)[INF] && (A(CW)[B6] & B6_GOI)) {
      WB = linked(CW, PSUBJ);
      return Sj::S63_GOI;
    }
    return Sj::STEPS7;
  }
  p = first_conjunct(CW);
  // A conjunct that already has its semantic object is treated like a first verb if it has
  // B12_CVB, and is finished otherwise.
  if (A(CW)[SEMOBJ]) {
    if (A(CW)[B12] & B12_CVB) {
      WA = CW;
      return Sj::S63;
    }
    return Sj::DONE;
  }
  // A later conjunct inherits from the first one. The agent goes only to an active verb without
  // one, the object only to a passive verb, and neither may lie to the right of the first
  // conjunct.
  uint8_t agent = A(p)[SEMAGNT];
  if (active(CW) && !A(CW)[SEMAGNT] && agent && agent <= p) A(CW)[SEMAGNT] = agent;
  uint8_t obj = A(p)[SEMOBJ];
  if (!obj) return Sj::STEPS7;
  if (obj <= p && passive(CW)) A(CW)[SEMOBJ] = obj;
  return Sj::DONE;
}
Sj S63() {
  WB = linked(CW, PSUBJ);
  // A relative gives way to its antecedent, so the semantic links name the noun itself.
  if (uint8_t ante = linked(WB, B32)) WB = ante;
  if (!WB) return Sj::DONE;
  if (!linked(WA, INF)) return Sj::S64;
  // The subject is linked as object here and then carried on to the infinitive, where S64 decides
  // its role again.
  if (passive(WA)) {
    A(WB)[SEMGVR] = WA;
    A(WA)[SEMOBJ] = WB;
    to_infinitive();
    return Sj::S64;
  }
  // Here the verb gets no agent of its own; the subject is handed on to the infinitive.
  if (A(WA)[PRDNADJ] || (!A(WA)[OBJ] && pos(WA) != 0x04)) {
    to_infinitive();
    return Sj::S64;
  }
  // SEMPRED is kept only if it is set and equals SPRED. With both at 5 and WA 8 it stays 5; 0 or
  // any other value becomes 8.
  if (A(WB)[SEMPRED] != A(WB)[SPRED] || !A(WB)[SEMPRED]) A(WB)[SEMPRED] = WA;
  A(WA)[SEMAGNT] = WB;
  return Sj::S63_INF;
}
// The infinitive rule.
Sj S63_INF() {
  // S66 returns here while the verb has an infinitive, so the rule moves down a chain one link at
  // a time. An object of a GOI verb takes over as subject; otherwise WB stays the same.
  if (A(WA)[OBJ] && (A(WA)[B6] & B6_GOI)) return Sj::S63_GOI;
  if (!A(WA)[OBJ] && (A(WA)[B6] & B6_GI)) {
    to_infinitive();
    return Sj::S64;
  }
  WC = linked(WA, INF);
  if (WC) {
    // A passive infinitive gets no agent, but it still becomes WA so that S65 can give it WB as
    // object.
    if (active(WC)) A(WC)[SEMAGNT] = WB;
    WA = WC;
  }
  return Sj::S64;
}
Sj S63_GOI() {
  // The object replaces the subject in WB. With verb 2, object 3 and active infinitive 5, word 3
  // gets SEMPRED 5, word 5 gets SEMAGNT 3, and the rules continue with WA 5 and WB 3.
  WB = linked(WA, OBJ);
  WC = linked(WA, INF);
  if (!WB || !WC) return Sj::DONE;
  if (active(WC)) {
    A(WB)[SEMPRED] = WC;
    A(WC)[SEMAGNT] = WB;
  }
  WA = WC;
  return Sj::S64;
}
Sj S64() {
  if (!WB) return Sj::DONE;
  if (A(WA)[B140] != 1 || !active(WA)) return Sj::S65;
  if (A(WA)[OBJ]) return Sj::S66;
  // Looks left of the subject for bpq 0x7C within the clause. If there is one, the subject stays
  // the agent.
  uint8_t w = pv(WB);
  for (; w >= FW && w != 0 && !clause_end(w); w = pv(w))
    if (bpq(w) == 0x7C) return Sj::S66;
  // The scan can stop in front of FW, so e is checked before use. A noun at e replaces the subject
  // and becomes the object of this active verb.
  uint8_t e = A(WB)[B51] == B51_PART_START ? pv(WB) : w;
  if (in_sentence(e) && has_cn(e)) {
    WB = e;
    return Sj::S65_LINK;
  }
  return Sj::S66;
}
Sj S65() {
  if (active(WA)) return Sj::S66;
  // A passive verb that still has an object of its own does not take its subject as semantic
  // object.
  if (A(WA)[OBJ]) return Sj::DONE;
  return Sj::S65_LINK;
}
// The object link: S becomes V's semantic object.
Sj S65_LINK() {
  if (A(WA)[B48] || A(WB)[SEMGVR]) return Sj::S65_B102;
  uint8_t obj = A(WA)[SEMOBJ];
  // An empty SEMOBJ is 0 and so counts as left of the subject. With WB 2 and WA 6, a SEMOBJ of 4
  // lies between them and is kept; the subject is then tried on the governing verb.
  if (obj < WB || obj > WA) {
    A(WB)[SEMGVR] = WA;
    return Sj::S65_B102;
  }
  uint8_t g = linked(WA, INFGV);
  if (!g) return Sj::DONE;
  // The climb succeeds only if g itself has an INFGV and no word between g and WA has one. Any
  // other such word ends the search.
  for (uint8_t w = pv(WA); w >= g && w >= FW && w != 0; w = pv(w)) {
    if (!A(w)[INFGV]) continue;
    if (w != g) return Sj::DONE;
    WA = g;
    return Sj::S65;
  }
  return Sj::DONE;
}
// The B102 step: V and its earlier conjuncts get S.
Sj S65_B102() {
  uint8_t first = WA;
  WalkLimit limit{"verb conjuncts"};
  for (uint8_t v = WA; v && limit.step(); v = linked(v, B48)) {
    A(v)[SEMOBJ] = WB;
    first = v;
  }
  // A passive first conjunct needs no agent. An active one goes on to S66 with its own subject,
  // which may differ from the S just linked.
  if (passive(first)) return Sj::S67;
  WA = first;
  WB = linked(first, PSUBJ);
  return WB ? Sj::S66 : Sj::DONE;
}
Sj S66() {
  // A verb without an earlier conjunct keeps the agent it has, so later subject conjuncts do not
  // displace the first. A verb with an earlier conjunct has its agent overwritten, and SEMPRED of
  // the subject is left alone.
  if (!A(WA)[B48]) {
    if (A(WA)[SEMAGNT]) return Sj::S67;
    A(WB)[SEMPRED] = WA;
  }
  A(WA)[SEMAGNT] = WB;
  return linked(WA, INF) ? Sj::S63_INF : Sj::S67;
}
Sj S67() {
  uint8_t next = linked(WB, B47);
  if (!next) return Sj::DONE;
  WB = next;
  // The next subject conjunct repeats the object and agent rules with the same WA. If CW has a
  // LINKGVR, the remaining conjuncts left of CW get CW as semantic modifier instead.
  if (!A(CW)[LINKGVR]) return Sj::S65;
  WalkLimit limit{"subject conjuncts"};
  for (uint8_t s = WB; s && s < CW && limit.step(); s = linked(s, B47)) {
    set_if_empty(s, SEMMOD, CW);
    set_if_empty(CW, SEMHDN, s);
  }
  return Sj::DONE;
}

// The labels form loops, from S66 back to S63_INF and from S67 back to S65, which is why the
// procedure below carries a budget of 1024 steps.
STEP_DISPATCH(Sj, SJ_STEPS)
const StepProc<Sj> subject_links_proc = step_proc<Sj>(
    "pass4_subject_links", [](Sj l) { return l == Sj::DONE || l == Sj::STEPS7; }, Sj::DONE, 1024);

// ---- steps 7 to 10 ---------------------------------------------------------------------

void second_object() {
  uint8_t v = linked(CW, B29);
  if (has_cn(CW)) {
    uint8_t obj = linked(v, OBJ);
    // A noun here becomes the agent of the infinitive that hangs on the verb's first object,
    // provided that infinitive is active.
    uint8_t inf = obj ? linked(obj, INF) : 0;
    if (inf && active(inf)) {
      A(inf)[SEMAGNT] = CW;
      A(CW)[SEMPRED] = inf;
    }
    return;
  }
  if (A(CW)[SEMHDN]) return;
  // For a passive verb the head is read from SEMOBJ, which the subject links fill; an active verb
  // still has it in OBJ.
  uint8_t h = passive(v) ? linked(v, SEMOBJ) : linked(v, OBJ);
  if (!h) return;
  REENTRYSW = 1;
  right_modifier(h);
}

void predicate_adjective(uint8_t l) {
  if (A(CW)[SEMHDN]) return;
  // The head is sought in a fixed order: RMOD of the linking verb, then the object of a GOI verb
  // governing it, then the subject of the governing verb or of the linking verb itself.
  uint8_t head = linked(l, RMOD);
  if (!head) {
    uint8_t g = linked(l, INFGV);
    uint8_t obj = g ? linked(g, OBJ) : 0;
    if (g && (A(g)[B6] & B6_GOI) && obj) {
      // Steps back over object conjuncts that stand right of CW; if none is left of it, there is
      // no head.
      WalkLimit limit{"object conjuncts"};
      while (obj && obj > CW && limit.step()) obj = linked(obj, B48);
      head = obj;
    } else {
      head = linked(g ? g : l, PSUBJ);
    }
  }
  WalkLimit limit{"head conjuncts"};
  for (uint8_t h = head; h && h < CW && limit.step(); h = linked(h, B47)) {
    set_if_empty(h, SEMMOD, CW);
    set_if_empty(CW, SEMHDN, h);
  }
}

void participle_after_as(uint8_t as) {
  REENTRYSW = 1;
  uint8_t head = 0;
  uint8_t b = pv(as);
  uint8_t pred = linked(as, SPRED);
  if (pred && linked(pred, INF)) pred = A(pred)[INF];
  // The cases run from the closest evidence to the loosest: the head of a 0x38 word before AS, the
  // subject of a POS 0x40 word, the subject of a passive or B7_LINK predicate, and last the
  // nearest noun to the left.
  if (bpq(b) == 0x38 && linked(b, RMOD)) {
    head = A(b)[RMOD];
  } else if (bpq(b) == 0x32 && pos(pv(b)) == 0x40) {
    head = linked(pv(b), PSUBJ);
  } else if (pred && pred < as && (passive(pred) || (A(pred)[B7] & B7_LINK))) {
    head = linked(pred, PSUBJ);
    if (uint8_t ante = head ? linked(head, B32) : 0) head = ante;
  } else {
    for (uint8_t w = pv(as); w >= FW && w != 0 && (A(w)[B51] & 0xF0) != 0xF0 && !(A(w)[B12] & B12_CVB);
         w = pv(w)) {
      if (!has_cn(w)) continue;
      // A noun inside an OF phrase yields to the noun before OF. If no noun stands there, the
      // search ends without a head.
      uint8_t of = linked(w, B28);
      if (of && word_is(of, "OF")) {
        uint8_t n = pv(of);
        head = in_sentence(n) && has_cn(n) ? n : 0;
      } else {
        head = w;
      }
      break;
    }
  }
  if (!head) return;
  WalkLimit limit{"head conjuncts"};
  // Starting at head itself makes SEMHDN name head, while the earlier conjuncts only receive
  // SEMMOD.
  for (uint8_t h = head; h && limit.step(); h = linked(h, B48)) {
    if (pos(CW) == 0x20 || !A(h)[SEMMOD]) A(h)[SEMMOD] = CW;
    set_if_empty(CW, SEMHDN, h);
  }
  if (uint8_t h = linked(CW, RMOD); h && bpq(CW) != 0x48 && pos(CW) != 0x48) right_modifier(h);
}

// Step 10's shape: only adverbs and POS 0x6C words back to the sentence
// start or a subordinating word, only adverbs and prepositional phrases up
// to a comma or the end punctuation.
bool opening_shape() {
  for (uint8_t w = pv(CW); w >= FW && w != 0 && pos(w) != 0x5C; w = pv(w))
    if (pos(w) != 0x30 && pos(w) != 0x6C) return false;
  for (uint8_t w = nx(CW); w <= EOS;) {
    if (pos(w) == 0x60 || pos(w) == 0xCC) return true;
    if (pos(w) == 0x30) {
      w = nx(w);
    } else if (pos(w) == 0x50 && linked(w, OBJ) > w) {
      w = nx(A(w)[OBJ]);
    } else {
      return false;
    }
  }
  return false;
}
void opening_participle() {
  if (!in(pos(CW), {0x20, 0x38, 0x4C}) || A(CW)[LINKGVR] || A(CW)[B28]) return;
  uint8_t s = linked(CW, PSUBJ);
  if (!s || s == CW || (A(CW)[B134] & 0x40) || !opening_shape()) return;
  if (pos(CW) == 0x38) {
    // pass4_agree_test reads its candidate from WP. A failed test only withholds SEMOBJ; the head
    // link below is written all the same.
    WP = s;
    pass4_agree_test();
    if (!NOAGREESW) A(CW)[SEMOBJ] = s;
  }
  A(CW)[SEMHDN] = s;
  if (!A(s)[SEMMOD] && !(A(s)[B34] & B34_MODADJ)) A(s)[SEMMOD] = CW;
}

}  // namespace

void pass4::pass4_semantic_links() {
  REENTRYSW = 0;
  // 1.
  if (has_cn(CW) &&
      !(pos(CW) == 0x20 && (A(CW)[LINKGVR] || A(CW)[LMOD] || A(CW)[RMOD] || A(CW)[SEMHDN]))) {
    uint8_t saved = CW;
    // ANTECED must come before AMBNO, because it may change B32 and ANTEC, which the number rules
    // read.
    if (A(CW)[B32]) ANTECED();
    CW = saved;
    AMBNO();
    CW = saved;
  }
  // 2.
  if (uint8_t h = linked(CW, LMOD)) {
    if (!in(pos(CW), {0x20, 0x38, 0x4C})) return;
    left_modifier(h);
  }
  // 3.
  if (uint8_t h = linked(CW, RMOD); h && bpq(CW) != 0x48 && pos(CW) != 0x48) right_modifier(h);
  // 4.
  if (REENTRYSW) return;
  // 5.
  if (uint8_t o = linked(CW, OBJ)) {
    if (pos(CW) == 0x6C) return;
    // An object flagged B34_PRED_FIRST is replaced by the head it modifies, and a relative by its
    // antecedent, before the link is written.
    if ((A(o)[B34] & B34_PRED_FIRST) && linked(o, LMOD)) o = A(o)[LMOD];
    if (uint8_t ante = linked(o, B32)) o = ante;
    A(CW)[SEMOBJ] = o;
    WalkLimit limit{"object conjuncts"};
    // SEMOBJ holds one word, but the object and its earlier conjuncts all point back to CW through
    // SEMGVR.
    for (uint8_t w = o; w && limit.step(); w = linked(w, B48)) A(w)[SEMGVR] = CW;
  }
  // 6.
  if (linked(CW, PSUBJ)) {
    if (run_steps(subject_links_proc, Sj::S61) == Sj::DONE) return;
  }
  // 7.
  if (linked(CW, B29)) {
    second_object();
    return;
  }
  // Nouns are finished here; the remaining steps are for other words.
  if (has_cn(CW)) return;
  // 8.
  if (uint8_t l = linked(CW, LINKGVR)) {
    predicate_adjective(l);
    return;
  }
  // 9.
  if (A(CW)[B12] & B12_CPART) {
    uint8_t as = linked(CW, B28);
    if (as && pos(as) == 0x6C) {
      participle_after_as(as);
      return;
    }
  }
  if (A(CW)[B28]) return;
  // 10.
  opening_participle();
}

int pass4::pass4_agree_test() {
  NOAGREESW = 0;
  uint8_t classes = A(CW)[B133];
  // Only the first matching class counts, in the order CONOB, ANOB, ABSOB. With none of them there
  // is no demand, and the test passes.
  uint8_t need = classes & B133_CONOB ? B11_CON
                 : classes & B133_ANOB ? static_cast<uint8_t>(0xE0)
                 : classes & B133_ABSOB ? B11_ABS
                                        : 0;
  if (!need) return 0;
  WalkLimit limit{"agreement objects"};
  // One fitting noun is enough. If WP is 3 and fails, a preposition at 4 with object 6 makes 6 the
  // next candidate; an object that is not further right ends the chain.
  for (uint8_t w = WP; w && limit.step();) {
    if (A(w)[B11] & need) return 0;
    uint8_t next = nx(w);
    uint8_t obj = next <= EOS && pos(next) == 0x50 ? linked(next, OBJ) : 0;
    if (!obj || obj <= w) break;
    w = obj;
  }
  NOAGREESW = 1;
  return 0;
}

// ---- noun number and relative antecedents ------------------------------------------------

int pass4::ANTECED() {
  dbg_printf("%s\n", "Entering ANTECED");
  uint8_t w = linked(CW, B32);
  if (!w || (A(w)[B34] & (B34_MODINDF | B34_MODDEF)) || plural(w)) return 0;
  uint8_t of = linked(w, B28);
  if (!of || !word_is(of, "OF")) return 0;
  uint8_t n = pv(of);
  if (!in_sentence(n) || pos(n) != 0x10) return 0;
  uint8_t pred = linked(CW, SPRED);
  // For a clause subject the antecedent moves only if the predicate has both 0x20 and 0x04, the
  // combination that verb_number leaves undecided.
  if ((A(CW)[B34] & B34_CLSBJ) && (A(pred)[B2] & 0x24) != 0x24) return 0;
  // ANTEC and B32 mirror each other, so the old antecedent is released and both directions are set
  // to n together.
  A(w)[ANTEC] = 0;
  A(n)[ANTEC] = CW;
  A(CW)[B32] = n;
  return 0;
}

int pass4::pass4_find_lmod() {
  // WB moves before the first test, so callers start one word before the first candidate and
  // repeated calls advance. WB at or past WP means nothing was found.
  do {
    WB = nx(WB);
  } while (WB < WP && WB <= EOS && !(A(WB)[LMOD] == WP && pos(WB) != 0x30));
  return 0;
}

namespace {

// The number decided: 1 singular, 2 plural, 0 none (go on), 3 the bits stay clear.
constexpr int UNDECIDED = 0, SG = 1, PL = 2, CLEAR = 3;

int left_modifier_number() {
  uint8_t mod = linked(CW, MODL);
  if (!mod) return UNDECIDED;
  WP = CW;
  WB = pv(mod);
  WalkLimit limit{"left modifiers"};
  while (limit.step()) {
    pass4_find_lmod();
    if (WB >= WP || WB > EOS) return UNDECIDED;
    // Only exactly 1 or 2 decides. A modifier with both number bits set, 3, is passed over and the
    // next one is asked.
    uint8_t n = A(WB)[B4] & 0x0F;
    if (n == 2) {
      if (word_is(CW, "SERIES")) return in(bpq(WB), {0x16, 0x18, 0x1A, 0x1E}) ? SG : PL;
      return PL;
    }
    if (n == 1) return SG;
  }
  return UNDECIDED;
}

int verb_number(uint8_t v) {
  uint8_t b2 = A(v)[B2];
  // 0x20 alone means singular and 0x20 with 0x04 leaves the question open. Without 0x20 the result
  // is plural unless the YOU rule or a singular modifier says otherwise.
  if ((b2 & 0x20) && !(b2 & 0x04)) return SG;
  if ((b2 & 0x20) && (b2 & 0x04)) return UNDECIDED;  // the left modifiers decide
  if (word_is(CW, "YOU")) {
    // YOU takes its number from the complement of the last verb in the infinitive chain, if there
    // is one.
    uint8_t e = v;
    WalkLimit limit{"infinitive chain"};
    while (uint8_t i = linked(e, INF)) {
      if (!limit.step()) break;
      e = i;
    }
    if (uint8_t c = linked(e, PRDNADJ))
      return (A(c)[B4] & 0x03) == 0x01 && !(A(c)[B132] & 0x40) ? SG : PL;
  }
  uint8_t mod = linked(CW, MODL);
  if (!mod || plural(mod)) return PL;
  return singular(mod) ? SG : PL;
}

int noun_number() {
  if (bpq(CW) == 0x13) return SG;
  // The object of OF decides; one that is missing or not clearly singular gives plural.
  if (uint8_t of = linked(CW, PCOMP); of && word_is(of, "OF")) {
    uint8_t obj = linked(of, OBJ);
    return obj && singular(obj) ? SG : PL;
  }
  if (word_ends(CW, "S")) {
    uint8_t gov = linked(CW, B28);
    uint8_t before = gov ? pv(gov) : 0;
    // A word ending in S is singular unless it lacks B34_MODDEF and the noun before its governing
    // word is plural.
    if (!(A(CW)[B34] & B34_MODDEF) && gov && in_sentence(before) && has_cn(before) && plural(before))
      return PL;
    return SG;
  }
  if (uint8_t head = linked(CW, APGV)) return plural(head) ? PL : SG;
  if (bpq(CW) == 0x7C) return UNDECIDED;
  // CLEAR is not zero, so it stops the later rules, yet AMBNO writes no bit for it.
  if (Tst_cat(CW, cat::NATION)) return CLEAR;
  if (Tst_cat(CW, cat::COLOR)) return PL;
  if ((A(CW)[B134] & 0x20) || Tst_cat(CW, cat::ANIMA) || Tst_cat(CW, cat::BADQAL) ||
      Tst_cat(CW, cat::MORQAL) || Tst_cat(CW, cat::GOOD))
    return SG;
  return PL;
}

// The rules from the left modifiers on.
int number_from_modifiers() {
  if (int n = left_modifier_number()) return n;
  if (pos(CW) == 0x10 || pos(CW) == 0x24) {
    if (int n = noun_number()) return n;
  }
  uint8_t ante = linked(CW, B32);
  // Reads the antecedent's B44, so that number must be settled by now. Plural needs an antecedent
  // without the singular bit and an empty ANTEC in CW; everything else is singular.
  return ante && !(A(ante)[B44] & 0x01) && !A(CW)[ANTEC] ? PL : SG;
}

int open_number() {
  // the subject
  if (A(CW)[B34] & B34_CLSBJ) {
    if (uint8_t v = linked(CW, SPRED)) {
      if (int n = verb_number(v)) return n;
      return number_from_modifiers();
    }
  }
  // the linking verb
  if (uint8_t l = linked(CW, LINKGVR)) {
    uint8_t g = linked(l, INFGV);
    uint8_t w = g ? g : l;
    uint8_t x = (g && pos(w) == 0x08) || !A(w)[RMOD] ? linked(w, PSUBJ) : linked(w, RMOD);
    // A missing subject is treated as an open number. A subject whose bits are both clear is not
    // open and gives plural.
    uint8_t n = x ? A(x)[B44] & 0x03 : B4_NUMBER;
    if (n == B4_NUMBER) return number_from_modifiers();  // no subject, or its number open
    return n == B44_SINGULAR ? SG : PL;
  }
  // the antecedent
  if (uint8_t a = linked(CW, ANTEC); a && (A(a)[B34] & B34_CLSBJ)) {
    if (uint8_t v = linked(a, SPRED)) {
      if (int n = verb_number(v)) return n;
    }
  }
  return number_from_modifiers();
}

}  // namespace

int pass4::AMBNO() {
  trace_word(CW, "Entering AMBNO");
  // 1.
  TC = A(CW)[B4] & B4_NUMBER;
  // TC is overwritten here, so a mask left in it for the attachment tests does not survive this
  // call.
  A(CW)[B44] = A(CW)[B39] = TC;
  // 2.
  if (TC != B4_NUMBER) {
    std::string_view t = word_text(CW);
    // The comparison is by characters: 3-YEAR passes, since 3-Y sorts before 999, while a word
    // starting with a letter or with 1 does not. B44 then becomes plural only, whereas B39 keeps
    // its singular bit beside the plural one.
    if (A(CW)[B91] == B91_HYPHENATED && !t.empty() && t[0] >= '1' && t.substr(0, 3) <= "999" &&
        t[0] != '1') {
      A(CW)[B44] = static_cast<uint8_t>((A(CW)[B44] & ~B44_SINGULAR) | B44_PLURAL);
      A(CW)[B39] |= B44_PLURAL;
    }
    return 0;
  }
  // 3.
  A(CW)[B44] &= static_cast<uint8_t>(~B4_NUMBER);
  A(CW)[B39] &= static_cast<uint8_t>(~B4_NUMBER);
  int n = open_number();
  // UNDECIDED and CLEAR leave both bytes with no number bit set.
  if (n == SG || n == PL) {
    A(CW)[B44] |= static_cast<uint8_t>(n);
    A(CW)[B39] |= static_cast<uint8_t>(n);
  }
  return 0;
}
