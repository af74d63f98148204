// LESINSOB (routine 42, chosen by the class cascade for a word whose
// current meaning has SMC 0x0820): the text of the word's meaning number 7
// is added after its object (or after the object's AD word). No decision
// routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned TEST_MEANING_7 = 7;

}  // namespace

int LESINSOB() {
  WA = CW;
  if (lex_take(WA, CW, OBJ)) lex_take(WA, WA, AD);
  DM* found = nullptr;
  if (!Setwpdm(&found, CW, TEST_MEANING_7) || !found) return 0;
  lex_join_after(WA, found->text ? found->text : "", 2);
  return 0;
}
