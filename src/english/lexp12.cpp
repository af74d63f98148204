// The lexical routines of passes 1 and 2 (lexp12.h): phrasal verbs,
// comparatives before THAN, FROM ... TO spans, COME AND + verb, and dates.
// They only mark and link the words; the passes that call them decide what
// follows.
#include "english/lexp12.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "steps.h"

// Recodes the record bytes of words near CW when they form one of a few fixed patterns, and
// otherwise mostly leaves them alone. The FROM ... TO and date routines are step machines: each
// step function returns the label of the next one until an exit label ends the run. Steps hand
// results on through globals (WA to WD and WP, or the lexdater variables), so the entry functions
// set these before run_steps. The two machines meet in the B40_PASS2_PENDING bit, which both set
// on separators and which T1 reads.
uint8_t TORTNTOSW = 0;

namespace lexdater {
// Yw, M and Rw hold word numbers, with 0 for none. Wherever K is set, M has been set too, which D5
// relies on.
uint8_t K = 0, Y = 0, R = 0, Yw = 0, M = 0, Rw = 0, entry = 0;
}

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_ADJ = 0x20, POS_ADV = 0x30, POS_PREP = 0x50;
inline constexpr uint8_t POS_COMMA = 0x60, POS_DATE = 0xC0;

// A word of the sentence: word zero and the end pseudo-word never match.
bool in_sentence(unsigned w) { return w >= FW && w <= EOS; }
// Gives 0 outside the sentence, so callers can test a neighbour's part of speech without a bounds
// check.
uint8_t pos_of(unsigned w) { return in_sentence(w) ? A(w)[POS] : 0; }
bool text_is(unsigned w, std::string_view t) { return in_sentence(w) && word_is(w, t); }

// APP / APGV pair: a's B118 := b, b's B119 := a.
void link_app(unsigned a, unsigned b) {
  A(a)[APP] = static_cast<uint8_t>(b);
  A(b)[APGV] = static_cast<uint8_t>(a);
}

}  // namespace

// ---- LEXPVERB -------------------------------------------------------------

int LEXPVERB() {
  trace_word(CW, "CW entered lexpverb_ep11");
  for (CW = FW; CW <= EOS; ++CW) {
    unsigned v = CW, p = v + 1u;
    bool pair = false;
    if (word_begins(v, "WAIT")) pair = text_is(p, "FOR");
    if (word_begins(v, "LOOK")) {
      trace_word(v, "scanr found LOOK..");
      pair = text_is(p, "AT");
    }
    if (word_begins(v, "MEET")) pair = text_is(p, "WITH");
    // A noun reading, as in THE WAIT FOR, is left unfolded. When pair is true, text_is has already
    // shown that p lies in the sentence.
    if (pair && A(v)[POS] != POS_NOUN) {
      A(p)[B50] |= B50_FOLDED;
      A(v)[B6] = static_cast<uint8_t>((A(v)[B6] | B6_ATRAN) & ~0x07);
    }
  }
  return 0;
}

// ---- LEXTHANR_PASS1 ---------------------------------------------------------

int LEXTHANR_PASS1() {
  bool f = false;  // a comparative of BPQ '!' stays after a linking verb
  unsigned c = CW - 1u;
  // With THAN at FW, c is FW - 1 and the routine stops here.
  if (!in_sentence(c)) return 0;
  if (!word_is(c, "LESS")) {
    if (A(c)[BPQ] == '!')
      f = true;
    else if (A(c)[BPQ] != '2')
      return 0;
  }
  if (!In_list(pos_of(CW + 1u), {POS_ADJ, POS_ADV, 0x38, POS_NUM})) return 0;
  // The decrement in the condition makes c - 1 the first word looked at and FW the last. Adverbs
  // are skipped, so in IS MUCH GREATER THAN 5 the search passes MUCH and reaches IS; if IS has
  // B7_LINK and GREATER has BPQ '!', nothing changes. For LESS or BPQ '2' the result is the same
  // whatever the loop finds.
  for (unsigned w = c; w-- > FW;) {
    if (A(w)[B7] & B7_LINK) {
      if (f) return 0;
      break;
    }
    if (A(w)[POS] != POS_ADV) break;
  }
  A(c)[POS] = POS_ADV;
  A(CW)[POS] = POS_ADV;
  A(CW)[B131] |= B131_ADVADJ;
  if (pos_of(CW + 1u) == POS_NUM) A(CW)[B131] |= B131_ADVNUM;
  return 0;
}

// ---- LEXTORTN_PASS1 ---------------------------------------------------------
// Steps T1 to T7. WA is Y (the word after the preposition), WB is X (the word
// before it), WC the cursor of the FROM search, WD the FROM word (R), WP the
// apposition or modifier word looked at.

namespace {

#define TT_STEPS(X) X(T1) X(T2) X(T3) X(T4) X(T5) X(T6) X(T6A) X(T6B) X(T6C) X(T7)
#define TT_EXITS(X) X(RETURN)

STEP_LABELS(Tt, TT_STEPS, TT_EXITS)

bool governs_prep(unsigned w) {
  // TO is looked up in a different byte from THRU and THROUGH, so TORTNTOSW must be set before T5
  // runs.
  return TORTNTOSW ? (A(w)[B9] & 0x40) : (A(w)[B10] & 0x01);
}

// w has other's part of speech and, unless both are numbers, w is a noun
// of one of the kinds that run in spans (BPQ 0x1F; BPQ 0x13 with a
// one-character text, or with B66 0xF0 where b66_form) of other's BPQ.
bool same_kind(unsigned w, unsigned other, bool b66_form) {
  if (!in_sentence(w) || !in_sentence(other) || pos_of(w) != pos_of(other)) return false;
  // Two numbers match whatever their BPQ.
  if (pos_of(w) == POS_NUM) return true;
  const AA& a = A(w);
  bool one_char = word_text(w).size() == 1;
  bool form = a[BPQ] == 0x1F ||
              (a[BPQ] == 0x13 && (one_char || (b66_form && (a[B66] & 0xF0) == 0xF0)));
  return a[POS] == POS_NOUN && form && a[BPQ] == A(other)[BPQ];
}

Tt T1() {
  // The bit is already on when an earlier step here or in LEXDATER marked this word as a
  // separator. The span tests are then skipped and just the part of speech is set again.
  if (!(A(CW)[B40] & B40_PASS2_PENDING)) return Tt::T2;
  A(CW)[POS] = POS_DATE;
  trace_word(CW, "LEXTORTN CHANGES POS DURING PASS1");
  return Tt::RETURN;
}

Tt T2() {
  // Handles PART A TO PART B: WA is the second PART and its APP is B, which is compared with A in
  // WB. The word before A must be a noun, and the FROM search starts to its left. An APP pointing
  // backwards belongs to something else, so T3 takes over.
  unsigned app = in_sentence(WA) ? A(WA)[APP] : 0;
  if (!app || app < WA) return Tt::T3;
  WP = static_cast<uint8_t>(app);
  if (!same_kind(WP, WB, false)) return Tt::RETURN;
  if (pos_of(WB - 1u) != POS_NOUN) return Tt::RETURN;
  WC = static_cast<uint8_t>(WB - 1u);
  return Tt::T5;
}

Tt T3() {
  uint8_t pos = pos_of(WA);
  // A 0x3C word in front of a 0x2C word is stepped over, so the tests below see the 0x2C word as
  // Y.
  if (pos == 0x3C && pos_of(WA + 1u) == 0x2C) {
    WA = static_cast<uint8_t>(WA + 1u);
    pos = 0x2C;
  }
  if (pos == 0x2C || pos == POS_NUM) {
    unsigned m = A(WA)[LMOD];
    if (!m) return Tt::T4;
    WP = static_cast<uint8_t>(m);
    // If X has Y's part of speech, the pattern is 5 TO 10 MILES, with the unit named once.
    // Otherwise X must be a noun with such a word before it, as in 5 MILES TO 10 MILES.
    if (pos_of(WB) != pos) {
      if (pos_of(WB) != POS_NOUN || pos_of(WB - 1u) != pos) return Tt::RETURN;
      if (word_is(m, "O'CLOCK") && !word_is(WB, "O'CLOCK")) return Tt::RETURN;
      WC = static_cast<uint8_t>(WB - 1u);
      return Tt::T5;
    }
    if (text_is(WB - 1u, "FROM")) {
      WD = static_cast<uint8_t>(WB - 1u);
      // Enters at T6B, passing over both the TORTNTOSW choice and the category test of T6A.
      return Tt::T6B;
    }
    return Tt::T7;
  }
  if (in_sentence(WA) && (A(WA)[BPQ] == 0x13 || A(WA)[BPQ] == 0x1F)) return Tt::T4;
  return Tt::RETURN;
}

Tt T4() {
  if (!same_kind(WB, WA, true)) return Tt::RETURN;
  unsigned w = WB - 1u;
  if (pos_of(w) == POS_NOUN) {
    // A plural noun before X, as in PARTS A TO C, settles the span at once, without a search for
    // FROM.
    if (A(w)[B4] & B4_PLURAL) return Tt::T7;
    WC = static_cast<uint8_t>(w);
    return Tt::T5;
  }
  if (text_is(w, "FROM")) {
    WD = static_cast<uint8_t>(w);
    return Tt::T6;
  }
  return Tt::T7;
}

// Walks left from WC, passing words of BPQ '='. A word that governs the preposition ends the
// routine with nothing marked, and this is tested before FROM. Any other word, or the start of the
// sentence, still leaves a span, just one without FROM.
Tt T5() {
  WalkLimit limit{"LEXTORTN FROM search"};
  while (limit.step()) {
    unsigned w = WC - 1u;
    if (!in_sentence(w)) return Tt::T7;
    if (governs_prep(w)) return Tt::RETURN;
    if (word_is(w, "FROM")) {
      WD = static_cast<uint8_t>(w);
      return Tt::T6;
    }
    if (A(w)[BPQ] != '=') return Tt::T7;
    WC = static_cast<uint8_t>(w);
  }
  return Tt::T7;
}

// With THRU or THROUGH, a FROM that was found is recoded without looking at the word before it.
Tt T6() { return TORTNTOSW ? Tt::T6A : Tt::T6C; }

Tt T6A() {
  unsigned b = WD - 1u;
  if (in_sentence(b) && Tst_cat(b, 0x1020)) return A(b)[POS] == 0x38 ? Tt::RETURN : Tt::T6C;
  return Tt::T6B;
}

Tt T6B() {
  unsigned b = WD - 1u;
  // FROM may belong to this preceding word. In that case neither FROM nor CW is changed.
  if (in_sentence(b) && (In_list(A(b)[POS], {POS_NOUN, POS_ADJ}) || (A(b)[B9] & 0x20)))
    return Tt::RETURN;
  return Tt::T6C;
}

Tt T6C() {
  A(WD)[POS] = 0x68;
  A(WD)[BPQ] = 0x69;
  trace_word(WD, "LEXTORTN CHANGES POS/BPQ DURING PASS1");
  return Tt::T7;
}

Tt T7() {
  // This bit sends a later call on the same word down T1's short path.
  A(CW)[B40] |= B40_PASS2_PENDING;
  A(CW)[POS] = POS_DATE;
  trace_word(CW, "LEXTORTN CHANGES POS DURING PASS1");
  return Tt::RETURN;
}

STEP_DISPATCH(Tt, TT_STEPS)

const auto tt_proc =
    step_proc<Tt>("LEXTORTN_PASS1", [](Tt l) { return l == Tt::RETURN; }, Tt::RETURN);

}  // namespace

int LEXTORTN_PASS1() {
  // Y and X start as the direct neighbours of CW and may lie outside the sentence, so the steps
  // check them before use.
  WA = static_cast<uint8_t>(CW + 1u);
  WB = static_cast<uint8_t>(CW - 1u);
  TORTNTOSW = word_is(CW, "TO") ? 1 : 0;
  run_steps(tt_proc, Tt::T1);
  return 0;
}

// ---- LEXCOMGO ----------------------------------------------------------------

int LEXCOMGO() {
  unsigned v = CW - 1u, y = CW + 1u;
  // The first verb must have no object of its own while the second has one, and AND and the second
  // verb must agree in B140. COME AND SEE IT passes; COME AND SEE without an object does not.
  bool acts = word_is(CW, "AND") && in_sentence(v) && in_sentence(y) &&
              In_list(A(v)[POS], {0x04, 0x48}) && !A(v)[OBJ] && !A(v)[OBJ2] &&
              A(y)[B140] == A(CW)[B140] && A(y)[OBJ];
  if (!acts) {
    TC = 1;
    return 1;
  }
  set_link(v, INF, y);
  A(y)[B46] = 0x80;
  A(CW)[POS] = A(CW)[BPQ] = 0xA8;
  A(CW)[B50] |= B50_FOLDED;
  trace_word(CW, "DOPM LEXCOMGO FROM PASS2 SETS 2131 FROM COME/GO");
  TC = 0;
  return 0;
}

// ---- LEXDATER ------------------------------------------------------------------
// Steps D0 to D5 over the state of namespace lexdater.

namespace {

using namespace lexdater;

#define DT_STEPS(X) X(D0) X(D1) X(D2) X(D3) X(D4) X(D5)
#define DT_EXITS(X) X(RETURN) X(STAY)

STEP_LABELS(Dt, DT_STEPS, DT_EXITS)

bool day_number(unsigned w) {
  if (!in_sentence(w)) return false;
  const AA& a = A(w);
  // A 0x2C word counts as a day at any length. A plain number needs one or two characters, so 12
  // can pass but 1990 cannot.
  if (a[POS] == 0x2C) return true;
  size_t n = word_text(w).size();
  return a[POS] == POS_NUM && (n == 1 || n == 2) && In_list(a[BPQ], {0x16, 0x18, 0x1A});
}
bool month(unsigned w) { return in_sentence(w) && Tst_cat(w, 0x4108); }
bool separator(unsigned w) {
  // TO counts by its text, even while it is still a preposition; D2 and D3 recode it afterwards.
  return in_sentence(w) && (In_list(A(w)[POS], {POS_COMMA, 0x64, POS_DATE}) || word_is(w, "TO"));
}

// B12 0x80 and B34 0x40: w is a noun-like part of the date.
void date_part(unsigned w) {
  A(w)[B12] |= B12_CN;
  A(w)[B34] |= B34_APPOSITION;
}

Dt D0() {
  trace_word(CW, "CW entered lexdater-ep11");
  // A word already coded as part of a date is not analysed again, and the caller gets TC 0.
  return A(CW)[LXMNG] ? Dt::RETURN : Dt::D1;
}

Dt D1() {
  if (A(CW)[BPQ] != 0xA2) return Dt::D2;
  Yw = CW;
  Y = 1;
  unsigned w = CW - 1u;
  while (pos_of(w) == POS_COMMA) --w;
  // MAY 1990 and MAY, 1990 both end here, since commas were skipped.
  if (month(w)) {
    K = 5;
    M = static_cast<uint8_t>(w);
    link_app(M, CW);
    if (pos_of(CW - 1u) == POS_COMMA) A(CW - 1u)[B40] |= B40_APPOSITION_COMMA;
    return Dt::D5;
  }
  if (in_sentence(w) && (A(w)[POS] == POS_NUM || A(w)[POS] == 0x2C)) {
    // For MAY 5, 1990 entered at 1990, CW moves to 5 and D2 looks for the month. LEXDATER puts CW
    // back later.
    CW = static_cast<uint8_t>(w);
    return Dt::D2;
  }
  unsigned p = CW + 1u;
  if (!in_sentence(p)) return Dt::RETURN;
  // A year with neither month nor day is tied to the noun that governs the word on its right. K
  // stays 0, so TC reports no date although the link is made.
  WalkLimit limit{"LEXDATER governor chain"};
  while (A(p)[GGV] && A(p)[GGV] != p && limit.step()) p = A(p)[GGV];
  if (pos_of(p) == POS_NOUN) {
    link_app(p, CW);
    trace_word(CW, "LEXDATER SETS 119-118 W/ NOUN TO RIGHT");
  }
  return Dt::RETURN;
}

Dt D2() {
  if (A(CW)[POS] != 0x2C) {
    trace_word(CW, "before testing B64 ");
    size_t n = word_text(CW).size();
    if (n != 1 && n != 2) return Dt::RETURN;
    if (n == 2) trace_word(CW, "after testing B64 ");
    if (!In_list(A(CW)[BPQ], {0x16, 0x18, 0x1A})) return Dt::RETURN;
  }
  trace_word(CW, "CW going to date220");
  unsigned a = CW - 1u;
  if (month(a)) {
    K = Y ? 3 : 1;
    M = static_cast<uint8_t>(a);
    return Dt::D4;
  }
  if (!Y && month(CW + 1u)) {
    M = static_cast<uint8_t>(CW + 1u);
    return Dt::D3;
  }
  // Take MAY 5 TO 7 entered at 7: a is TO, p is 5 and MAY stands before it. Rw keeps 7, CW moves
  // to 5, and the second time through D2 finds the month and sets K to 1. If the day or month is
  // missing, K is still 0 and D5 changes nothing.
  if (separator(a)) {
    unsigned p = a - 1u;
    if (!day_number(p) || !month(p - 1u)) return Dt::D5;
    A(a)[B40] |= B40_PASS2_PENDING;
    if (A(a)[POS] == POS_PREP) {
      A(a)[POS] = POS_DATE;
      trace_word(a, "LEXDATER SETS B1 TO C0 AND B40X80");
      trace_word(a, "LEXDATER CHANGES POS TO C0");
      A(a)[LXMNG] = 1;
    }
    A(CW)[B12] |= B12_CN;
    if (!R) {
      R = 1;
      Rw = CW;
    }
    CW = static_cast<uint8_t>(p);
    return Dt::D2;
  }
  unsigned of = CW + 1u;
  if (A(CW)[POS] == 0x2C && text_is(of, "OF") && month(A(of)[OBJ])) {
    M = A(of)[OBJ];
    // OF is taken out of the structure: its object link and the month's B28 are cleared, so that
    // the month can hang directly on the day.
    A(of)[OBJ] = 0;
    A(M)[B28] = 0;
    A(of)[B50] |= B50_FOLDED;
    return Dt::D3;
  }
  return Dt::D5;
}

Dt D3() {
  // Code 4 needs an earlier call that coded MAY 1990 as 5. The year must be read from the month's
  // APP now, because D4 overwrites that link with the day.
  if (A(M)[LXMNG] == 5 && A(M)[APP]) {
    K = 4;
    Y = 1;
    Yw = A(M)[APP];
  } else {
    K = 2;
  }
  unsigned w = CW - 1u;
  // Moves left over further days. For FROM 5 TO 7 MAY entered at 7, it codes 5, recodes TO, and
  // then gives FROM the same codes as T6C does.
  while (separator(w) && day_number(w - 1u)) {
    unsigned b = w - 1u;
    date_part(b);
    trace_word(b, "LEXDATER SETS ON B12 X80 , B34 X40");
    A(w)[B40] |= B40_PASS2_PENDING;
    trace_word(w, "LEXDATER SETS ON B40 X80");
    if (A(w)[POS] == POS_PREP) {
      A(w)[POS] = POS_DATE;
      trace_word(w, "LEXDATER CHANGES POS TO C0");
    } else {
      A(w)[LXMNG] = K;
    }
    A(b)[LXMNG] = K;
    w = b - 1u;
    if (text_is(w, "FROM")) {
      A(w)[POS] = 0x68;
      A(w)[BPQ] = 0x69;
      trace_word(w, "LEXDATER CHANGES POS BPQ");
    }
  }
  return Dt::D4;
}

Dt D4() {
  link_app(M, CW);
  trace_word(CW, "LEXDATER SETS 118/119");
  if (Y) {
    // In a run the year hangs on the day nearest to it: in MAY 5 TO 7, 1990 it is linked to 7,
    // while the month is linked to 5.
    unsigned f = R ? Rw : CW;
    link_app(f, Yw);
    trace_word(f, "LEXDATER SETS 118/119");
    if (pos_of(Yw - 1u) == POS_COMMA) {
      AA& c = A(Yw - 1u);
      c[B40] = static_cast<uint8_t>((c[B40] | B40_APPOSITION_COMMA) & ~B40_PASS2_PENDING);
    }
  }
  return Dt::D5;
}

Dt D5() {
  // With no code set, M may be 0 and must not be used as a word.
  if (!K) return Dt::RETURN;
  A(CW)[LXMNG] = K;
  A(M)[LXMNG] = K;
  date_part(CW);
  trace_word(CW, "LEXDATER SETS ON B12 X80 AND B34 X40");
  if (K == 3 || K == 4) {
    A(Yw)[LXMNG] = K;
    date_part(Yw);
    trace_word(Yw, "LEXDATER SETS ON B34 X40");
    if (K == 4) return Dt::RETURN;
  }
  if ((K == 1 || K == 3) && R) {
    // Codes the rest of the run. For MAY 5 TO 7, CW is 5 and Rw is 7, so CW + 2 steps over TO and
    // lands on 7.
    unsigned w = CW + 2u;
    while (w <= Rw && w <= EOS) {
      A(w)[LXMNG] = K;
      date_part(w);
      do ++w;
      while (w <= Rw && w <= EOS && !(A(w)[B12] & B12_CN));
    }
    return Dt::STAY;
  }
  return Dt::RETURN;
}

STEP_DISPATCH(Dt, DT_STEPS)

const auto dt_proc =
    step_proc<Dt>("LEXDATER", [](Dt l) { return l == Dt::RETURN || l == Dt::STAY; }, Dt::RETURN);

}  // namespace

int LEXDATER() {
  // Clears what the last call left; a stale Y or R would turn a plain date into one with a year or
  // a run.
  K = Y = R = Yw = M = Rw = 0;
  entry = CW;
  Dt end = run_steps(dt_proc, Dt::D0);
  // STAY keeps CW on the day beside the month; other endings undo the moves made in D1 and D2.
  if (end != Dt::STAY) CW = entry;
  TC = K;
  return 0;
}
