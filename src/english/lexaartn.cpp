// LEXAARTN: the distributive article. Run by pass 3 before anything else:
// the first indefinite article (BPQ 0x3E) that stands after a number, noun
// or pronoun and in front of a time or quantity noun is re-tagged as a
// preposition (POS and BPQ 0x50, LXMNG 1) with that noun as its object, so
// that the later passes translate it as a distributive preposition. The
// Spanish text is chosen later by the preposition's transfer routine.
#include "english/lexaartn.h"

#include "dictionary/sget.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "sem_codes.h"

namespace {

using pass1::bpq;
using pass1::in_sentence;
using pass1::nx;
using pass1::pos;
using pass1::pv;

// Tests 1 to 5 for the article at CW; WP the word before it, WA its head.
bool distributive() {
  // 1.
  WP = pv(CW);
  if (A(WP)[B51] == B51_SSU) return false;
  // 2.
  WA = A(CW)[LMOD];
  if (WA == NO_WORD || !in_sentence(WA)) return false;
  // 3.
  WC = nx(WA);
  if (word_is(WC, "AGO")) return false;
  // 4.
  if (pos(WP) == POS_NUM) {
    if (A(WP)[APGV] != 0 || bpq(WP) == 0xA2) return false;
  } else if (pos(WP) == 0x10 || pos(WP) == 0x24) {
    if (bpq(WP) == 0x27 || bpq(WP) == 0x2A || bpq(WP) == 0x7C) return false;
    uint8_t take = A(WP)[B29];
    if (take && take != NO_WORD && (word_begins(take, "TAK") || word_is(take, "TOOK")) &&
        pos(WC) == 0xA8)
      return false;
  } else {
    return false;
  }
  // 5.
  if (word_is(WA, "TIME")) return false;
  if (A(WA)[B12] & B12_CADV) {
    A(WA)[B12] &= static_cast<uint8_t>(~B12_CADV);
    uint8_t verb = A(WA)[VERBADV];
    if (verb && verb != NO_WORD) A(verb)[ADVVERB] = 0;
    A(WA)[VERBADV] = 0;
    return true;
  }
  return (A(WA)[B132] & B132_TP) || (A(WA)[B11] & B11_QUAN) || Tst_cat(WA, cat::MU);
}

// Step 6: the article at CW becomes WA's preposition.
void change() {
  A(CW)[LXMNG] = 1;
  A(CW)[LMOD] = 0;
  A(WA)[MODL] = 0;
  for (uint8_t w = nx(CW); w < WA && w <= EOS; w = nx(w)) {
    if (A(w)[LMOD] == WA) {
      A(WA)[MODL] = w;
      break;
    }
  }
  set_link(CW, OBJ, WA);
  A(WA)[B34] &= static_cast<uint8_t>(~B34_MODINDF);
  A(CW)[POS] = 0x50;
  A(CW)[BPQ] = 0x50;
  trace_word(CW, "LEXAARTN CHANGES POS TO 50");
}

}  // namespace

int LEXAARTN() {
  ling_poll_cancel();
  for (CW = FW; CW <= EOS && CW != 0; CW = nx(CW)) {
    if (bpq(CW) != 0x3E || !distributive()) continue;
    change();
    return 0;
  }
  return 0;
}
