// LEXPOS7C: a relative pronoun takes the noun classes (B11) and the semantic
// categories of its antecedent (B32). The category array is not copied: the
// pronoun points at its antecedent's, so the two share it from then on.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"

using namespace lex4;

int LEXPOS7C() {
  unsigned a = A(CW)[B32];
  if (!in_sentence(a)) return 0;
  A(CW)[B11] = A(a)[B11];
  A(CW)[B148] = A(a)[B148];
  A(CW).B226 = A(a).B226;
  trace_word(CW, "LEXPOS7C COPIES B11 AND B148-151 FROM ANTECEDENT");
  return 0;
}
