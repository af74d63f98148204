// RMVE: rearranging the output order of a sentence. The printer walks the
// positions FWSAVE to EOSSAVE and prints the word in B193 of each; RMVE
// rewrites B193 of every position it changes and B192 of the word put there,
// so that the two stay inverse. The Spanish rearrangement and the transfer
// routines set LGA, RGA and IPA and call it.
#include "rules/rmve.h"

#include <array>
#include <cstdint>

#include "globals.h"
#include "messages.h"

namespace {

constexpr uint8_t POS_OPEN_BRACKET = 0xD0;
constexpr uint8_t POS_CLOSE_BRACKET = 0xD4;
constexpr uint8_t POS_QUOTE = 0xC8;

// The word printed at output position p.
unsigned word_at(int p) { return A(static_cast<unsigned>(p))[B193]; }

bool is_pos(unsigned w, uint8_t pos) { return A(w)[POS] == pos; }

void trace_arguments() { dbg_printf("IPA-%02x LGA-%02x RGA-%02x\n", IPA, LGA, RGA); }

// Widens the group to L..R unless that would take in a position outside
// the sentence, which would break the output order.
void widen_to(int l, int r, int& L, int& R) {
  if (l < FWSAVE || r > EOSSAVE) {
    dbg_printf("RMVE keeps the group inside the sentence: LG-%02x RG-%02x\n", L, R);
    return;
  }
  L = l;
  R = r;
}

// Step 4: a group followed by a closing bracket or quotation mark takes it
// along when the group (or the word before it) holds the opener.
void widen_over_brackets(int& L, int& R) {
  unsigned n = word_at(R + 1);
  bool closing = is_pos(n, POS_CLOSE_BRACKET);
  bool quote = is_pos(n, POS_QUOTE) && !(A(n)[B105] & 0x02);
  if (!closing && !quote) return;
  uint8_t opener = closing ? POS_OPEN_BRACKET : POS_QUOTE;
  for (int p = R; p >= L; --p) {
    if (is_pos(word_at(p), opener)) {
      widen_to(L, R + 1, L, R);
      return;
    }
  }
  unsigned m = word_at(L - 1);
  if (is_pos(m, opener)) {
    widen_to(L - 1, R + 1, L, R);
    return;
  }
  if (quote && A(m)[B120] == 0 && A(m)[B60] == 0 && A(m)[B124] == 0) {
    unsigned q = word_at(L - 2);
    if (is_pos(q, POS_QUOTE) && (A(q)[B105] & 0x02)) widen_to(L - 2, R + 1, L, R);
  }
}

// Step 7: positions L..I-1 receive the words of R+1..I-1, then those of L..R.
void rotate_positions(int L, int R, int I) {
  std::array<uint8_t, AA_RECORDS> order{};
  unsigned n = 0;
  for (int p = R + 1; p < I; ++p) order[n++] = static_cast<uint8_t>(word_at(p));
  for (int p = L; p <= R; ++p) order[n++] = static_cast<uint8_t>(word_at(p));
  for (unsigned k = 0; k < n; ++k) {
    unsigned p = static_cast<unsigned>(L) + k;
    A(p)[B193] = order[k];
    A(order[k])[B192] = static_cast<uint8_t>(p);
  }
}

}  // namespace

int CKBSES(int position, bool insertion_point) {
  dbg_printf("CKBSES: WP-%02x BS-%02x ES-%02x\n", position, FWSAVE, EOSSAVE);
  int last = EOSSAVE + (insertion_point ? 1 : 0);
  if (position >= FWSAVE && position <= last) return 1;
  dbg_printf("%s\n", "RMVE POINTERS OUT OF SENTENCE");
  trace_arguments();
  return 0;
}

void RMVE_dump() {
  if (!verbose_trace) return;
  dbg_printf("wpotbl: ");
  for (unsigned i = 1; i <= EOS; ++i) dbg_printf("%02x ", A(i)[B192]);
  dbg_printf("\n");
  dbg_printf("potbl:  ");
  for (unsigned i = 1; i <= EOS; ++i) dbg_printf("%02x ", A(i)[B193]);
  dbg_printf("\n");
}

int RMVE() {
  dbg_printf("RMVE: LGA %x  RGA %x  IPA %x\n", LGA, RGA, IPA);
  RMVE_dump();
  int L = A(LGA)[B192];
  int R = A(RGA)[B192];
  // The end pseudo-word stands for the position after the last word.
  int I = IPA == EOSSAVE + 1 ? EOSSAVE + 1 : A(IPA)[B192];
  bool in_range = CKBSES(L, false);
  in_range = CKBSES(R, false) && in_range;
  in_range = CKBSES(I, true) && in_range;
  if (!in_range) {
    dbg_printf("%s\n", "RMVE returns an error");
    return 0;
  }
  if (L > R) {
    dbg_printf("%s\n", "RMVE LG Greater than RG");
    trace_arguments();
    return 0;
  }
  widen_over_brackets(L, R);
  if (L > I) {
    int moved_left = I, moved_right = L - 1, insert = R + 1;
    L = moved_left;
    R = moved_right;
    I = insert;
  } else if (R + 1 >= I) {
    dbg_printf("%s\n", "RMVE NO REARRANGEMENT MADE");
    trace_arguments();
    return 0;
  }
  dbg_printf("IP-%02x LG-%02x RG-%02x\n", I, L, R);
  word_zero()[B144] |= WZ_B144_REARRANGED;
  rotate_positions(L, R, I);
  dbg_printf("RMVE successful\n");
  RMVE_dump();
  return 0;
}
