// LESITSLF (routine 44, ITSELF) with its decision routine LEXITSLF: the
// decision finds the antecedent of ITSELF (a singular, non-human word) and
// links it through B32; after a preposition ITSELF is SI' MISMO.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

bool qualifies(unsigned w) {
  return lex_in_sentence(w) && (A(w)[B44] & B44_SINGULAR) && !(A(w)[B11] & B11_HU);
}

uint8_t antecedent() {
  uint8_t subject = lex_link(CW, PSUBJ);
  if (subject && qualifies(subject) && !lex_link(subject, B47)) return subject;
  uint8_t object = lex_link(lex_link(CW, B108), OBJ);
  if (object && qualifies(object) && !lex_link(object, B48)) return object;
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if ((A(w)[B12] & B12_CN) && qualifies(w) && !lex_link(w, B48) && !lex_link(w, B47))
      return static_cast<uint8_t>(w);
  return 0;
}

}  // namespace

int LEXITSLF() {
  if (A(CW)[BPQ] != 0x75) return 0;
  if (uint8_t a = antecedent()) A(CW)[B32] = a;
  return 0;
}

int LESITSLF() {
  LEXITSLF();
  uint8_t governor = lex_link(CW, B28);
  if (governor && A(governor)[POS] == 0x50) Set_dm(CW, 0, "SI' MISMO");
  return 0;
}
