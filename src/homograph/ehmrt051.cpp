// HMRTN051: no choice by part of speech, but a reading swap. A set-phrase
// word takes the noun or adjective reading the phrase asks for (a finite
// verb so brought in becomes a participle); a resolved word takes its
// first further reading; any other word gives its dictionary reading up to
// the next one, which leaves the chain, and stays unresolved.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "rules/mvehm.h"

namespace {

// Step 2: the reading of a set-phrase word. With two or more alternatives
// the head word and the phrase's last word want the noun, the others the
// adjective; the first reading of that part of speech, else the last.
uint8_t set_phrase_reading(uint8_t r1) {
  if (A(r1)[B55] == 0) return r1;
  A(CW)[B53] |= B53_RESOLVED;
  bool noun = A(CW)[B0] == A(CW)[B135] || A(hm::step(CW, 1))[B135] != A(CW)[B135];
  TC = noun ? 0x10 : 0x20;
  uint8_t r = r1;
  WalkLimit limit{"HMRTN051 reading chain"};
  while (A(r)[POS] != TC && A(r)[B55] != 0 && limit.step()) r = A(r)[B55];
  return r;
}

}  // namespace

int HMRTN051() {
  AA& cw = A(CW);
  uint8_t r1 = cw[B55];
  if (r1 == 0) return 0;
  if (cw[B135] != 0) {
    uint8_t taken = set_phrase_reading(r1);
    dbg_printf("B55 at HM51P before %02x\n", A(CW)[B55]);
    MVEHM(CW, taken);
    dbg_printf("B55 at HM51P after %02x\n", A(CW)[B55]);
    AA& now = A(CW);
    if (now[POS] == 0x04) {
      now[POS] = now[BPQ] = 0x38;
      now[B2] = now[B3] = now[B4] = 0;
    }
    return 0;
  }
  if (cw[B53] & B53_RESOLVED) {
    TC = cw[POS];
    dbg_printf("B55 at HM51S before %02x\n", cw[B55]);
    MVEHM(CW, r1);
    dbg_printf("B55 at HM51S after %02x\n", A(CW)[B55]);
    return 0;
  }
  uint8_t r2 = A(r1)[B55];
  dbg_printf("B55 before %02x\n", cw[B55]);
  MVEHM(CW, r1);
  // The reading the word had leaves the chain.
  A(CW)[B53] &= static_cast<uint8_t>(~B53_RESOLVED);
  A(CW)[B55] = r2;
  dbg_printf("B55 after %02x\n", A(CW)[B55]);
  return 0;
}
