// Helpers of the lexical routine family (lexutil.h): links, bounded walks,
// text tests, fixed texts and marks. The meaning operations themselves are
// sget's; this unit only puts them together the way the routines use them.
#include "transfer/lexutil.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"
#include "transfer/lesnwcls.h"

namespace {

// Wider than lex_in_sentence: word zero and the records past EOS pass too, so they can be read and
// written through these helpers. Only NO_WORD and indexes from AA_RECORDS on are refused.
bool names_word(unsigned w) { return w != NO_WORD && w < AA_RECORDS; }

inline constexpr unsigned SMC_OBJECT_A = 0x0401, SMC_OBJECT_DE = 0x0402;

// A text of the word and its length byte := a copy of text.
void set_fixed(char*& held, uint8_t& length, const char* text) {
  // A null text is stored as an empty one. When the copy fails, the old text and its length both
  // stay, so the two still agree.
  char* copy = tmalloc_strdup(text ? text : "");
  if (!copy) return;
  size_t n = std::strlen(copy);
  held = copy;
  length = n > 255 ? 255 : static_cast<uint8_t>(n);
}

// Join_str gets the address of the held pointer and may replace it, so the length is measured
// again on the result; a null result counts as 0.
void join_fixed(unsigned w, char*& held, uint8_t& length, const char* text, int mode) {
  Join_str(&held, text, mode);
  size_t n = held ? std::strlen(held) : 0;
  if (n > 255) dbg_printf("Word: %02x text of %zu characters, length byte cut at 255\n", w, n);
  length = n > 255 ? 255 : static_cast<uint8_t>(n);
}

}  // namespace

bool lex_in_sentence(unsigned w) { return w >= FW && w <= EOS && w != NO_WORD; }

uint8_t lex_get(unsigned w, unsigned n) { return names_word(w) ? A(w)[n] : 0; }

void lex_or(unsigned w, unsigned n, uint8_t bits) {
  if (names_word(w)) A(w)[n] |= bits;
}

void lex_clear(unsigned w, unsigned n, uint8_t bits) {
  if (names_word(w)) A(w)[n] &= static_cast<uint8_t>(~bits);
}

void lex_put(unsigned w, unsigned n, uint8_t value) {
  if (names_word(w)) A(w)[n] = value;
}

// Only the target must lie in the sentence; w itself may be any record. With FW 1 and EOS 7, a
// link byte of 9 gives 0.
uint8_t lex_link(unsigned w, unsigned n) {
  if (!names_word(w)) return 0;
  uint8_t v = A(w)[n];
  return lex_in_sentence(v) ? v : 0;
}

// The link is read before the pointer is written, so pointer and w may be the same variable, as in
// lex_take(WC, WC, INFGV).
bool lex_take(uint8_t& pointer, unsigned w, unsigned n) {
  uint8_t v = lex_link(w, n);
  if (!v) return false;
  pointer = v;
  return true;
}

uint8_t lex_pos(unsigned w) { return lex_in_sentence(w) ? A(w)[POS] : 0; }

// The floor is compared with the next word only, so first is marked even when it lies below it.
// With links 6 to 4 to 2 and floor 3, words 6 and 4 are marked. A ring of links is ended by
// WalkLimit.
void lex_mark_conjuncts(unsigned first, unsigned n, uint8_t bits, unsigned floor) {
  if (!lex_in_sentence(first)) return;
  WalkLimit limit{"conjunct chain"};
  unsigned w = first;
  while (limit.step()) {
    A(w)[n] |= bits;
    uint8_t next = lex_link(w, B48);
    if (!next || next < floor) return;
    w = next;
  }
}

uint8_t lex_chain_end(unsigned w, unsigned n) {
  if (!lex_in_sentence(w)) return 0;
  WalkLimit limit{"link chain"};
  uint8_t at = static_cast<uint8_t>(w);
  for (uint8_t next = lex_link(at, n); next && next != at && limit.step(); next = lex_link(at, n)) at = next;
  return at;
}

uint8_t lex_clause_back(unsigned from, bool test_jumped) { return lex_clause_back_by(from, B142, test_jumped); }

// B100 is tested as a plain byte, so even a link that points outside the sentence stops the walk.
// A result of EOS + 1 names no word of the sentence.
uint8_t lex_clause_forward(unsigned from) {
  for (unsigned w = from + 1; w <= EOS; ++w)
    if (A(w)[B100] || A(w)[B51] == B51_SSU) return static_cast<uint8_t>(w);
  return static_cast<uint8_t>(EOS + 1u);
}

bool lex_text_sorts_from(unsigned w, std::string_view t) {
  return lex_in_sentence(w) && word_text(w).compare(t) >= 0;
}

bool lex_text_is(unsigned w, std::string_view t) { return lex_in_sentence(w) && word_is(w, t); }
bool lex_text_begins(unsigned w, std::string_view t) { return lex_in_sentence(w) && word_begins(w, t); }
bool lex_text_ends(unsigned w, std::string_view t) { return lex_in_sentence(w) && word_ends(w, t); }

void lex_set_before(unsigned w, const char* text) {
  if (names_word(w)) set_fixed(A(w).B218, A(w)[B120], text);
}

void lex_set_after(unsigned w, const char* text) {
  if (names_word(w)) set_fixed(A(w).B222, A(w)[B124], text);
}

void lex_join_before(unsigned w, const char* text, int mode) {
  if (names_word(w)) join_fixed(w, A(w).B218, A(w)[B120], text, mode);
}

void lex_join_after(unsigned w, const char* text, int mode) {
  if (names_word(w)) join_fixed(w, A(w).B222, A(w)[B124], text, mode);
}

// The B43 bit is added to those already there, so marking a word first A and then DE leaves both
// bits set.
void lex_bare_mark(unsigned w, LexMark mark) {
  if (!names_word(w)) return;
  Set_dm(w, 0, "$$$");
  Set_smc(w, mark == LexMark::A ? SMC_OBJECT_A : SMC_OBJECT_DE);
  A(w)[B43] |= mark == LexMark::A ? B43_COMPLETED_BY_A : B43_COMPLETED_BY_DE;
}

// Both number bits are cleared before one is set, so the word never ends up singular and plural at
// once.
void lex_set_number(unsigned w, bool plural) {
  if (!names_word(w)) return;
  uint8_t b = A(w)[B44] & static_cast<uint8_t>(~(B44_SINGULAR | B44_PLURAL));
  A(w)[B44] = b | (plural ? B44_PLURAL : B44_SINGULAR);
}

// WA and WP must be set before lesnwcls, which takes no arguments. A missing infinitive still
// leaves WA changed.
bool lex_que_clause(bool subjunctive, const char* label) {
  if (!lex_take(WA, CW, OBJ) || !lex_take(WP, CW, INF)) return false;
  if (subjunctive) Set_smc(CW, 0x0110);
  lesnwcls();
  if (label) trace_word(CW, label);
  return true;
}

void lex_object_no_article(unsigned w) {
  uint8_t o = lex_link(w, OBJ);
  if (o && !(A(o)[B34] & (B34_MODINDF | B34_MODDEF))) A(o)[B43] |= B43_NO_ARTICLE;
}

void lex_value(uint8_t v) {
  if (v && lex_in_sentence(CW)) A(CW)[LXMNG] = v;
}

// The decision's return value is ignored: the outcome is read from LXMNG, so a number already
// there counts when the decision leaves it alone.
uint8_t lex_decide(int (*decision)(), bool drop_smc) {
  decision();
  uint8_t v = lex_get(CW, LXMNG);
  if (v && drop_smc) Drop_smc(CW);
  return v;
}

// The word at from is never tested itself. From 6, with 5 linked to 3: 5 is tested, 3 is reached
// by the jump and passed over unless test_jumped is set, then 2 is tested.
uint8_t lex_clause_back_by(unsigned from, unsigned jump, bool test_jumped) {
  WalkLimit limit{"clause walk back"};
  unsigned w = from;
  while (limit.step()) {
    bool jumped = false;
    if (uint8_t to = lex_link(w, jump)) {
      w = to;
      jumped = true;
    } else {
      // Tested before the decrement, since an unsigned w of 0 would wrap round.
      if (w <= FW) return 0;
      --w;
    }
    if (jumped && !test_jumped) continue;
    if (w < FW) return 0;
    if (A(w)[B51] == B51_SSU || A(w)[B99]) return static_cast<uint8_t>(w);
  }
  return 0;
}

void lex_bare_prep(unsigned w, LexMark mark) {
  if (!names_word(w)) return;
  lex_bare_mark(w, mark);
  Clr_mn(w);
  A(w)[B53] &= static_cast<uint8_t>(~B53_SETTR);
}

void lex_mark_conjuncts_traced(unsigned first, unsigned n, uint8_t bits, unsigned floor, const char* label) {
  if (!lex_in_sentence(first)) return;
  WalkLimit limit{"conjunct chain"};
  unsigned w = first;
  while (limit.step()) {
    A(w)[n] |= bits;
    trace_word(w, label);
    uint8_t next = lex_link(w, B48);
    if (!next || next < floor) return;
    w = next;
  }
}

// When from names no word its number reads as 0, and to loses both number bits.
void lex_copy_number(unsigned to, unsigned from) {
  if (!names_word(to)) return;
  uint8_t number = lex_get(from, B44) & (B44_SINGULAR | B44_PLURAL);
  A(to)[B44] = static_cast<uint8_t>((A(to)[B44] & ~(B44_SINGULAR | B44_PLURAL)) | number);
}

// The same walk as lex_chain_end along B48; a ring returns the word reached when WalkLimit ends
// it.
uint8_t lex_first_conjunct(unsigned w) {
  if (!lex_in_sentence(w)) return 0;
  uint8_t at = static_cast<uint8_t>(w);
  WalkLimit limit{"conjunct chain"};
  for (uint8_t next = lex_link(at, B48); next && next != at && limit.step(); next = lex_link(at, B48)) at = next;
  return at;
}
