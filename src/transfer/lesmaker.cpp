// LESMAKER (routine 51): MAKE and PERMIT + object + infinitive. The object
// and the infinitive become a QUE clause in the subjunctive, as after ALLOW
// and CAUSE (HACE QUE ELLA DUERMA); the verb keeps the meaning the
// dictionary gave it.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESMAKER() {
  if (!(A(CW)[B6] & B6_GOI)) return 0;
  lex_que_clause(true, "LESMAKER SETS UP ''THAT'' CLAUSE");
  return 0;
}
