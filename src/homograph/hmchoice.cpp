// The reading choice of the homograph routines (hmrtn.h): the four choice
// operations that set TC for Findhm (rules/mvehm), and the two shared
// context tests, semantic overlap and the sentence-start test. The choice
// itself, and the rewrite of a reading in place, is Findhm's.
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "rules/mvehm.h"
#include "steps.h"

// ---- choice operations ---------------------------------------------------------

namespace {

bool have_form(uint8_t pos) { return pos == 0x54 || pos == 0x58; }
bool be_form(uint8_t pos) { return pos == 0x40 || pos == 0x44; }

// CW's first further reading, or NO_WORD when it has none (never word zero).
uint8_t first_further_reading() {
  uint8_t r = A(CW)[B55];
  return r ? r : NO_WORD;
}

}  // namespace

int HMVERB() {
  uint8_t pos = A(CW)[POS];
  TC = have_form(pos) ? 0x54 : be_form(pos) ? 0x40 : 0x04;
  return Findhm();
}

int HMINF() {
  uint8_t pos = A(CW)[POS];
  TC = have_form(pos) ? 0x58 : be_form(pos) ? 0x44 : 0x48;
  return Findhm();
}

int HMADJ() {
  WP = first_further_reading();
  bool second_class = A(CW)[POS] == 0x2C || (WP != NO_WORD && A(WP)[POS] == 0x2C);
  TC = second_class ? 0x2C : 0x20;
  Findhm();
  WP = first_further_reading();
  return 0;
}

int HMPART() {
  TC = 0x38;
  return Findhm();
}

// ---- shared tests --------------------------------------------------------------

int hm_sem_overlap() {
  TESTSW = static_cast<uint8_t>(Cat_overlap(CW, WC, 0x2F08, 0x0940));
  return 0;
}

// hm_sentence_start_test: START is the table of first-word patterns; N, K,
// R, T, P, H, S, U and E are the steps of those names.
namespace {

#define ST_STEPS(X) X(START) X(N) X(K) X(R) X(T) X(P) X(H) X(S) X(U) X(E)
#define ST_EXITS(X) X(RETURN)

STEP_LABELS(St, ST_STEPS, ST_EXITS)

unsigned first_word() { return FW; }
unsigned second_word() { return static_cast<unsigned>(Setwp(FW, 1)); }
unsigned third_word() { return static_cast<unsigned>(Setwp(FW, 2)); }

bool capitalised(unsigned w) { return A(w)[B105] & (B105_CAPITAL | B105_ALL_CAPITALS); }
bool marker_like(unsigned w) {
  return A(w)[BPQ] == BPQ_TAB || word_begins(w, "$$") || capitalised(w);
}
bool text_one_of(unsigned w, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (word_is(w, t)) return true;
  return false;
}
bool begins_one_of(unsigned w, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (word_begins(w, t)) return true;
  return false;
}

// The list-item test of a word before a closing parenthesis.
St item_before_parenthesis(unsigned w) {
  if (A(w)[POS] == POS_NUM) return text_one_of(w, {"1", "1."}) ? St::T : St::R;
  if (A(w)[BPQ] == 0x13) return word_is(w, "A") ? St::T : St::R;
  return St::P;
}

St START() {
  unsigned f = first_word();
  if (A(f)[POS] == 0xC0) return St::H;
  if (marker_like(second_word())) return St::N;
  if (marker_like(third_word()) && A(second_word())[POS] == POS_NUM) {
    bool item = A(f)[BPQ] == 0x13 || begins_one_of(f, {"$$", "FIG"});
    return item ? St::E : St::P;
  }
  return St::K;
}

St N() {
  unsigned f = first_word();
  const AA& a = A(f);
  if (a[POS] != POS_NUM && a[POS] != 0x10) return St::K;
  if (a[BPQ] == 0x1F) return begins_one_of(f, {"(A", "(1", "A", "1"}) ? St::T : St::R;
  if (a[POS] == POS_NUM) return text_one_of(f, {"1", "1."}) ? St::T : St::R;
  if (a[BPQ] == 0x13) return text_one_of(f, {"A", "A.", "1", "1."}) ? St::T : St::R;
  return St::P;
}

St K() {
  unsigned f = first_word();
  if (A(f)[BPQ] == BPQ_TITLE_START) return St::E;
  if (A(second_word())[POS] == 0xD4) return item_before_parenthesis(f);
  if (A(f)[POS] == 0xD0) {
    if (A(third_word())[POS] != 0xD4) return St::P;
    return item_before_parenthesis(second_word());
  }
  if (A(f)[BPQ] == 0x1F) return St::R;
  if (A(second_word())[POS] != 0xC0) return St::P;
  return A(f)[POS] == 0x10 ? St::H : St::T;
}

St R() { return word_zero()[B50] & 0x04 ? St::H : St::P; }

St T() {
  TESTSW = 1;
  return St::P;
}

St P() { return word_zero()[B50] & WZ_B50_HEADING_MARK ? St::H : St::S; }

St H() {
  if (word_zero()[B45] == 0) return St::E;
  // A number as the first word ends the test.
  if (A(first_word())[POS] == POS_NUM) return St::RETURN;
  uint8_t bpq = A(first_word())[BPQ];
  return bpq == 0x13 || bpq == 0x1F ? St::RETURN : St::S;
}

// The first word after the numbers, markers and BPQ 0x1F words that open
// the sentence (F of steps S and U).
unsigned opening_end() {
  unsigned f = first_word();
  while (f < EOS && (In_list(A(f)[POS], {POS_NUM, 0xE4}) || A(f)[BPQ] == 0x1F)) ++f;
  return f;
}

// A word of a noun group before its noun: an article, a determiner, an
// adjective or a number.
bool noun_group_modifier(unsigned w) { return In_list(A(w)[POS], {0x3C, 0x28, 0x20, 0x2C, POS_NUM}); }

// From w, a noun group (modifiers and its noun): its noun, or 0 when w
// does not open one.
unsigned noun_group_noun(unsigned w, unsigned end) {
  while (w < end && noun_group_modifier(w)) ++w;
  return w < end && A(w)[POS] == 0x10 ? w : 0;
}

// A line in title case ("The Print Messages."): its first word has the
// title mark.
bool title_line(unsigned first) { return A(first)[B105] & (B105_NOPREP | B105_TITLE_CAPS); }

// A line that ends in a full stop or an exclamation mark at x and opens
// with a subject (a noun group, or several joined by AND) followed, past
// any adverbs, by a word that can be a finite verb agreeing with it is a
// sentence, however short ("The man works.", "The man and the woman
// work.", "The men work!"), not a heading. A line in title case is left to
// the heading rule.
bool short_sentence(unsigned from, unsigned x) {
  if (!word_is(x, ".") && !word_is(x, "!")) return false;
  if (title_line(from)) return false;
  unsigned noun = noun_group_noun(from, x);
  bool joined = false;
  while (noun && noun + 1 < x && A(noun + 1)[POS] == 0x64) {
    noun = noun_group_noun(noun + 2, x);
    joined = true;
  }
  if (!noun) return false;
  // Adverbs may stand between the subject and its verb (THE MAN STILL WORKS.).
  unsigned verb = noun + 1;
  while (verb < x && A(verb)[POS] == 0x30) ++verb;
  if (verb >= x) return false;
  return joined ? hm::agreeing_verb(verb, true) : hm::agrees_with_noun(verb, noun);
}

St S() {
  if (word_zero()[B50] & (WZ_B50_FIGURE | 0x10)) return St::E;
  unsigned x = opening_end() + 1;
  unsigned counted = 0;
  while (x <= EOS) {
    if (A(x)[BPQ] == BPQ_TAB) {
      counted = 0;
      ++x;
      continue;
    }
    // Six words at the most: a full stop in seventh place is past the scan.
    if (++counted > 6) return St::U;
    if (A(x)[POS] == 0xCC) return short_sentence(opening_end(), x) ? St::RETURN : St::E;
    if (word_is(x, "INTO") || word_is(x, "ONTO")) return St::RETURN;
    if (A(x)[POS] == 0xD0) {
      while (x <= EOS && A(x)[POS] != 0xD4) ++x;
      x += 2;
      return x < EOS ? St::U : St::E;
    }
    ++x;
  }
  return St::E;
}

St U() {
  if (!capitalised(CW)) return St::RETURN;
  for (unsigned w = opening_end() + 1; w <= EOS; ++w) {
    if (capitalised(w)) continue;
    if (!In_list(A(w)[POS], {0x3C, 0x50, 0xCC, 0x64, 0x60, 0xA0, 0xD0, 0xD4, 0xC0, 0xC4, 0xC8, 0xEC}))
      return St::RETURN;
  }
  return St::E;
}

St E() {
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (A(w)[POS] == 0x5C || A(w)[BPQ] == 0x7C) return St::RETURN;
  SWB = 1;
  return St::RETURN;
}

STEP_DISPATCH(St, ST_STEPS)

// No label names for the budget trace: it has always given the label's number.
const StepProc<St> st_proc{"hm_sentence_start_test", run_step,
                           [](St l) { return l == St::RETURN; }, St::RETURN, label_name};

}  // namespace

int hm_sentence_start_test() {
  SWB = 0;
  TESTSW = 0;
  if (In_list(static_cast<uint8_t>(document_type), {'R', 'S', 'C', 'M'})) return 0;
  run_steps(st_proc, St::START);
  return 0;
}
