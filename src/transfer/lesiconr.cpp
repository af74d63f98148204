// LESICONR (routine 40, chosen by the class cascade for an icon label: a
// command or field name in capitals, LXMNG & 0xF0 all set): the label takes
// no article, a noun modifier label becomes masculine plural, and a verb
// label (or one that cannot be a noun) is asked for the infinitive, used as
// a noun. No decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t B105_ICON = 0x10;
inline constexpr unsigned TEST_VERB = 0x30, TEST_NOUN = 0x10;
inline constexpr unsigned SMC_INFINITIVE_AS_NOUN = 0x0708;

}  // namespace

int LESICONR() {
  AA& w = A(CW);
  w[B105] |= B105_ICON;
  if (!(w[B34] & B34_MODDEF)) w[B43] |= B43_NO_ARTICLE;
  if (w[POS] == 0x20 || w[POS] == 0x24 || w[POS] == 0x38) {
    if (w[B12] & B12_CN) {
      w[B44] |= 0x82;
      w[B44] &= static_cast<uint8_t>(~B44_SINGULAR);
    }
    return 0;
  }
  if (w[B6] == 0) return 0;
  DM* found = nullptr;
  bool verb_alone = Setwpdm(&found, CW, TEST_VERB) && !lex_link(CW, AD) && !lex_link(CW, GGV);
  if (verb_alone || !Setwpdm(&found, CW, TEST_NOUN)) {
    w[B46] |= 0x80;
    Set_smc(CW, SMC_INFINITIVE_AS_NOUN);
  }
  return 0;
}
