// LESMSABV (routine 56, chosen by the class cascade for a measure
// abbreviation, BPQ 0x1D) with its decision routine LEXMSABV: the unit at
// the end of the word's first meaning text tells which Spanish unit the
// English text's ending becomes (3IN: 3 PLG); the English text is printed
// as it stands when it does not end in the unit.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

#include <cstring>

namespace {

struct Unit {
  const char* ending;
  const char* spanish;
};
// By the value of LXMNG, 1 to 5.
constexpr Unit units[] = {{"IN", " PLG"}, {"FT", " PIES"}, {"MM", " MM"}, {"CM", " CM"}, {"M", " M"}};

}  // namespace

int LEXMSABV() {
  if (A(CW)[B106] & 0x30) return 0;
  DM* first = nullptr;
  if (!Setwpdm(&first, CW, 0) || !first || !first->text) return 0;
  // The unit stands third-last and second-last; the text ends with one
  // further character. A shorter text names no unit.
  size_t n = std::strlen(first->text);
  if (n < 3) return 0;
  const char* unit = first->text + n - 3;
  for (unsigned v = 1; v <= 4; ++v)
    if (std::strncmp(unit, units[v - 1].ending, 2) == 0) {
      A(CW)[LXMNG] = static_cast<uint8_t>(v);
      return 0;
    }
  if (unit[1] == 'M') A(CW)[LXMNG] = 5;
  return 0;
}

int LESMSABV() {
  LEXMSABV();
  uint8_t v = A(CW)[LXMNG];
  if (v < 1 || v > 5) return 0;
  Set_mn_src(CW);
  if (Repl_mn_end(CW, units[v - 1].ending, units[v - 1].spanish) && lex_link(CW, GGV))
    lex_set_before(CW, "DE");
  return 0;
}
