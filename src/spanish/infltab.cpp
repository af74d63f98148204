// The noun plural classes, the adjective form classes and the short-form
// classes, row for row. The routines that apply them are in inflect.
#include "spanish/infltab.h"

const InflEnding noun_plural_table[NOUN_PLURAL_CLASSES] = {
    /* 0 */ {0, ""},          // invariable; not applied
    /* 1 */ {0, "S"},
    /* 2 */ {0, "ES"},
    /* 3 */ {1, "CES"},       // final Z
    /* 4 */ {2, "NES"},       // final accented syllable in N
    /* 5 */ {2, "SES"},       // final accented syllable in S
    /* 6 */ {5, "CTERES"},
    /* 7 */ {6, "CI'MENES"},
    /* 8 */ {6, "GI'MENES"},
    /* 9 */ {0, "ES"},        // after the stressed vowel is marked
    /* 10 */ {1, "'IS"},
};

// feminine singular, masculine plural, feminine plural, short form
const InflEnding adjective_form_table[ADJECTIVE_CLASSES][4] = {
    /* 0 */ {{0, ""}, {0, ""}, {0, ""}, {0, ""}},  // invariable; not applied
    /* 1 */ {{0, ""}, {0, "S"}, {0, "S"}, {0, ""}},
    /* 2 */ {{0, ""}, {0, "ES"}, {0, "ES"}, {0, ""}},          // TAL
    /* 3 */ {{0, "A"}, {0, "ES"}, {0, "AS"}, {0, ""}},
    /* 4 */ {{0, ""}, {1, "CES"}, {1, "CES"}, {0, ""}},
    /* 5 */ {{1, "A"}, {0, "S"}, {1, "AS"}, {0, ""}},          // TODO, TANTO, SEGURO
    /* 6 */ {{2, "SA"}, {2, "SES"}, {2, "SAS"}, {0, ""}},
    /* 7 */ {{1, "A"}, {0, "S"}, {1, "AS"}, {1, ""}},
    /* 8 */ {{1, "A"}, {0, "S"}, {1, "AS"}, {2, "'N"}},        // ALGUNO, NINGUNO
    /* 9 */ {{0, ""}, {0, "S"}, {0, "S"}, {2, ""}},
    /* 10 */ {{1, "A"}, {0, "S"}, {1, "AS"}, {2, ""}},
    /* 11 */ {{1, "A"}, {1, "OS"}, {1, "AS"}, {0, ""}},        // UNO, E'STE
    /* 12 */ {{0, "*A"}, {0, "*OS"}, {0, "*AS"}, {0, ""}},     // AQUE'L: the last letter doubles
    /* 13 */ {{0, ""}, {0, "ES"}, {0, "ES"}, {0, ""}},         // accent dropped in the plural
    /* 14 */ {{0, "A"}, {0, "ES"}, {0, "AS"}, {0, ""}},        // accent only in the masculine singular
    /* 15 */ {{0, ""}, {6, "ESQUIERA"}, {6, "ESQUIERA"}, {1, ""}},  // CUALQUIERA
    /* 16 */ {{2, "LA"}, {2, "LOS"}, {2, "LAS"}, {0, ""}},     // EL
    /* 17 */ {{1, "A"}, {0, "S"}, {1, "AS"}, {1, ""}},
    /* 18 */ {{0, ""}, {0, "ES"}, {0, "ES"}, {0, ""}},         // stressed vowel marked in the plural
    /* 19 */ {{0, "A"}, {1, "CES"}, {0, "AS"}, {0, ""}},       // ANDALUZ
};

const uint8_t short_form_classes[] = {7, 8, 9, 10, 15, 17, 0};
