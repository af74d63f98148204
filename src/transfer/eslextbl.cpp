// The lexical routine table and exec_lexical, the one way into the numbered
// routines: the lexical control pass and the LS rules' ".DOPM" action run a
// word's routine through it. The routines live in their own units (and the
// ones not built yet in lexpend); their names are lex_name's.
#include "globals.h"
#include "messages.h"
#include "rules/find_lex.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

// Entry n is routine n (LEXASMBL ... LESYOURT); entry 0 is empty.
LexicalRoutine lexical_routine_table[LEXICAL_TABLE_SIZE] = {
    nullptr,
    LEXASMBL, LEXFORMR, LEXPOS2C, LEXTHEIR,
    LEXTHESE, LESAARTN, LESALLOW, LESALLRT,
    LESANYRT, LESAPPRR, LESASKRT, LESASRTN,
    LESBCOMR, LESBOTHR, LESBUTRT, LESBYRTN,
    LESCANRT, LESCASER, LESCAUSE, LESCERTN,
    LESCHECK, LESCNDTN, LESCOULD, LESDATER,
    LESDVLOP, LESEITHR, LESENDRT, LESENTER,
    LESEXPCT, LESEXTND, LESFAILR, LESFALLR,
    LESFLWNG, LESFORTO, LESFRTHR, LESGONCR,
    LESGORTN, LESGRADE, LESHAVER, LESICONR,
    LESIMPAD, LESINSOB, LESITRTN, LESITSLF,
    LESJUSTR, LESKNOWR, LESLEAVE, LESLETSR,
    LESLIKER, LESLOCAT, LESMAKER, LESMAYRT,
    LESMEASR, LESMIGHT, LESMORER, LESMSABV,
    LESMSAUX, LESMUSTR, LESNEGRT, LESOCLOK,
    LESONERT, LESORDER, LESORRTN, LESOTHER,
    LESPARAI, LESPARTR, LESPLAYR, LESPOS40,
    LESPOS7C, LESPRVNT, LESRQUIR, LESSAMER,
    LESSCHAS, LESSHLDR, LESSINCE, LESSOMER,
    LESSTART, LESSTATE, LESSTILL, LESTHANR,
    LESTHATR, LESTHENR, LESTHERE, LESTHERT,
    LESTHEYR, LESTHRUR, LESTIMER, LESTORTN,
    LESUSDTO, LESUSING, LESVIEWR, LESWANTR,
    LESWHENR, LESWHERE, LESWHILE, LESWITHN,
    LESWITHR, LESWKDAY, LESYOURT,
};
uint8_t lexical_mode = 0;

void exec_lexical(unsigned n, uint8_t mode) {
  WP = WD = WC = WB = WA = NO_WORD;
  const char* name = lex_name(n);
  dbg_printf("WD %02x: Executing Lexical %s\n", CW, name);
  lexical_mode = mode;
  if (n < LEXICAL_TABLE_SIZE && lexical_routine_table[n]) lexical_routine_table[n]();
  dbg_printf("WD %02x: Finished Lexical %s\n", CW, name);
}
