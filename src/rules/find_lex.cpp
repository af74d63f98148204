// The names of the lexical routines of the transfer rules, by routine
// number (entries 1 to 5 the English decision routines, 6 to 99 the Spanish
// transfer routines), and the look-ups between numbers and names. Which
// word gets which routine is lexsetup's; the routines themselves belong to
// the lexical transfer rules.
#include "rules/find_lex.h"

#include <cstring>

namespace {

// Entry 0 is the empty name; a null entry ends the table.
constexpr const char* LEXICAL_ROUTINE_NAMES[LEX_ROUTINES + 2] = {
    "",
    "LEXASMBL", "LEXFORMR", "LEXPOS2C", "LEXTHEIR", "LEXTHESE", "LESAARTN", "LESALLOW", "LESALLRT",
    "LESANYRT", "LESAPPRR", "LESASKRT", "LESASRTN", "LESBCOMR", "LESBOTHR", "LESBUTRT", "LESBYRTN",
    "LESCANRT", "LESCASER", "LESCAUSE", "LESCERTN", "LESCHECK", "LESCNDTN", "LESCOULD", "LESDATER",
    "LESDVLOP", "LESEITHR", "LESENDRT", "LESENTER", "LESEXPCT", "LESEXTND", "LESFAILR", "LESFALLR",
    "LESFLWNG", "LESFORTO", "LESFRTHR", "LESGONCR", "LESGORTN", "LESGRADE", "LESHAVER", "LESICONR",
    "LESIMPAD", "LESINSOB", "LESITRTN", "LESITSLF", "LESJUSTR", "LESKNOWR", "LESLEAVE", "LESLETSR",
    "LESLIKER", "LESLOCAT", "LESMAKER", "LESMAYRT", "LESMEASR", "LESMIGHT", "LESMORER", "LESMSABV",
    "LESMSAUX", "LESMUSTR", "LESNEGRT", "LESOCLOK", "LESONERT", "LESORDER", "LESORRTN", "LESOTHER",
    "LESPARAI", "LESPARTR", "LESPLAYR", "LESPOS40", "LESPOS7C", "LESPRVNT", "LESRQUIR", "LESSAMER",
    "LESSCHAS", "LESSHLDR", "LESSINCE", "LESSOMER", "LESSTART", "LESSTATE", "LESSTILL", "LESTHANR",
    "LESTHATR", "LESTHENR", "LESTHERE", "LESTHERT", "LESTHEYR", "LESTHRUR", "LESTIMER", "LESTORTN",
    "LESUSDTO", "LESUSING", "LESVIEWR", "LESWANTR", "LESWHENR", "LESWHERE", "LESWHILE", "LESWITHN",
    "LESWITHR", "LESWKDAY", "LESYOURT",
    nullptr,
};

}  // namespace

unsigned find_lex(const char* name) {
  if (!name) return 0;
  for (unsigned n = 1; LEXICAL_ROUTINE_NAMES[n]; ++n)
    if (std::strncmp(name, LEXICAL_ROUTINE_NAMES[n], std::strlen(LEXICAL_ROUTINE_NAMES[n])) == 0) return n;
  return 0;
}

// B56 may carry bit 0x80 of the lexical routines; a number outside the
// table names no routine.
const char* lex_name(unsigned n) { return n <= LEX_ROUTINES ? LEXICAL_ROUTINE_NAMES[n] : ""; }
