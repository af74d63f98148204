// The Spanish preposition texts, entry for entry, and getpp. The choice of
// a preposition number is the preposition pass's (esprep).
#include "spanish/xsprptbl.h"

// Maps a preposition number to its fixed Spanish text by array position, with getpp as the
// range-checked way in. An entry's place is its number, so inserting or removing one would shift
// the meaning of those after it; unused numbers therefore keep a blank as placeholder. An
// apostrophe after a vowel stands for its accent, as in SEGU'N.
const char* const spanish_preposition_table[SPANISH_PREPOSITIONS + 2] = {
    /* 0 */ " ",           /* 1 */ " ",          /* 2 */ "ANTE",         /* 3 */ "BAJO",
    /* 4 */ "CON",         /* 5 */ "CONTRA",     /* 6 */ "DESDE",        /* 7 */ "DURANTE",
    /* 8 */ "EN",          /* 9 */ "ENTRE",      /* 10 */ "EXCEPTO",     /* 11 */ "HACIA",
    /* 12 */ "HASTA",      /* 13 */ "PARA",      /* 14 */ "POR",         /* 15 */ "SALVO",
    /* 16 */ "SEGU'N",     /* 17 */ "SIN",       /* 18 */ "SOBRE",       /* 19 */ "TRAS",
    /* 20 */ " ",          /* 21 */ " ",         /* 22 */ " ",           /* 23 */ " ",
    /* 24 */ " ",          /* 25 */ " ",         /* 26 */ " ",           /* 27 */ " ",
    /* 28 */ " ",          /* 29 */ " ",         /* 30 */ "A CAUSA",     /* 31 */ "A FIN",
    /* 32 */ "A FUERZA",   /* 33 */ "A PESAR",   /* 34 */ "ACERCA",      /* 35 */ "ADEMA'S",
    /* 36 */ "AL LADO",    /* 37 */ "ALREDEDOR", /* 38 */ "ANTES",       /* 39 */ "CERCA",
    /* 40 */ " ",          /* 41 */ "DEBAJO",    /* 42 */ "DELANTE",     /* 43 */ "DENTRO",
    /* 44 */ "DESPUE'S",   /* 45 */ "DETRA'S",   /* 46 */ "EN LUGAR",    /* 47 */ "EN VEZ",
    /* 48 */ "ENCIMA",     /* 49 */ "FUERA",     /* 50 */ "LEJOS",       /* 51 */ "A TRAVE'S",
    /* 52 */ " ",          /* 53 */ " ",         /* 54 */ " ",           /* 55 */ " ",
    /* 56 */ " ",          /* 57 */ " ",         /* 58 */ " ",           /* 59 */ " ",
    /* 60 */ " ",          /* 61 */ "CONFORME",  /* 62 */ "CONTRARIO",   /* 63 */ "EN CUANTO",
    /* 64 */ "FRENTE",     /* 65 */ "JUNTO",     /* 66 */ "RESPECTO",    /* 67 */ "TOCANTE",
    /* 68 */ "BAD-CODE",
};

const char* getpp(unsigned n) {
  // Entries 0 and 68 exist but are refused here, so BAD-CODE is reached only by indexing the table
  // directly. A blank entry still passes: 40 gives " ", not null, so a null test alone doesn't
  // tell whether a number has a text.
  if (n < 1 || n > SPANISH_PREPOSITIONS) return nullptr;
  return spanish_preposition_table[n];
}
