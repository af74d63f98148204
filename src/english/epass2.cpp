// Pass 2: coordination (the conjunct links B47/B48) and appositions
// (B118/B119). This unit holds the switches of the three pass-2 units, the
// four tests they share, and the walk.
//
// Not built yet: the walk leaves the sentence as it stands.
#include "english/epass2.h"

#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "types.h"

namespace pass2 {

uint8_t APPSW = 0, ING2BSW = 0, NUMPAIRSW = 0, SCANNEDSW = 0, CONT2SW = 0, PTCP38SW = 0;
uint8_t VERBLINKSW = 0, INGSW = 0, STOPSW = 0, SAMETEXTSW = 0, APPADSW = 0, CALL2BSW = 0;
uint8_t APGV2BSW = 0, PARTSCANSW = 0, DEFERSW = 0;
uint8_t SEMSW = 0, BETSW = 0, AGR11SW = 0, DETSW = 0;

void reset_state() {
  APPSW = ING2BSW = NUMPAIRSW = SCANNEDSW = CONT2SW = PTCP38SW = 0;
  VERBLINKSW = INGSW = STOPSW = SAMETEXTSW = APPADSW = CALL2BSW = 0;
  APGV2BSW = PARTSCANSW = DEFERSW = 0;
  SEMSW = BETSW = AGR11SW = DETSW = 0;
  reset_state_2a();
  reset_state_2b_share();
  reset_pass2b();
}

int pass2_sem_and(unsigned a, unsigned b) {
  // THING (byte 9, bit 0x40) is common to nearly every noun and says nothing.
  return Cat_overlap(a, b, 0x0940, 0x0940);
}

int pass2_agree_b4() {
  BETSW = 0;
  ANDRES = A(WA)[B4] & A(WB)[B4];
  if (ANDRES) {
    ANDRES &= 3;
    if (ANDRES) BETSW = 1;
  }
  return 0;
}

int pass2_agree_b11() {
  AGR11SW = 0;
  const uint8_t wa11 = A(WA)[B11], wb11 = A(WB)[B11];
  ANDRES = wb11 & wa11;
  if (ANDRES) {
    ANDRES &= 3;
    if (ANDRES) AGR11SW = 1;
  } else if (wb11 == 0) {
    if (A(WB)[BPQ] == 0x10 || wa11 == 0) AGR11SW = 1;
  } else if (wa11 == 0 && A(WA)[BPQ] == 0x10) {
    AGR11SW = 1;
  }
  return 0;
}

namespace {

// Whether w has a MODL word that is an article or determiner; WP is left at
// the MODL word looked at.
bool has_det_modl(unsigned w) {
  const uint8_t m = A(w)[MODL];
  if (!m) return false;
  WP = m;
  return A(m)[POS] == 0x3C || A(m)[POS] == 0x28;
}

}  // namespace

int pass2_b26_class_test() {
  const bool a = has_det_modl(WA);
  const bool b = has_det_modl(WB);
  DETSW = a == b ? 1 : 0;
  return 0;
}

}  // namespace pass2

int epass2() { return 0; }
