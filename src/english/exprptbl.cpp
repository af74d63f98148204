// The English preposition table exprptbl: each preposition's identity
// (PREPID) and its governance bit. A word whose dictionary entry has the bit
// set in the named byte governs the preposition. Pass 4 and the Spanish
// preposition choice look prepositions up in it with prep_find.
#include "english/exprptbl.h"

const prep_row exprptbl[25] = {
    {1, 1, 0, 10, 0x10, 1, "ABOUT"},    {2, 1, 0, 5, 0x80, 1, "ABOVE"},
    {3, 1, 0, 9, 0x02, 1, "AGAINST"},   {4, 1, 0, 5, 0x20, 1, "ALONG"},
    {5, 1, 0, 5, 0x10, 1, "AROUND"},    {6, 1, 0, 10, 0x20, 1, "AT"},
    {7, 1, 0, 5, 0x08, 1, "BEFORE"},    {8, 1, 0, 5, 0x40, 1, "BELOW"},
    {9, 1, 0, 10, 0x80, 1, "BY"},       {10, 1, 0, 10, 0x02, 1, "DURING"},
    {11, 1, 0, 9, 0x80, 1, "FOR"},      {12, 1, 0, 9, 0x20, 1, "FROM"},
    {13, 1, 0, 10, 0x40, 1, "IN"},      {14, 1, 0, 5, 0x04, 1, "INTO"},
    {15, 1, 0, 5, 0x02, 1, "NEAR"},     {16, 1, 0, 10, 0x04, 1, "OF"},
    {17, 1, 0, 9, 0x10, 1, "ON"},       {18, 1, 0, 9, 0x08, 1, "OVER"},
    {19, 1, 0, 10, 0x01, 1, "THROUGH"}, {20, 1, 0, 9, 0x40, 1, "TO"},
    {21, 1, 0, 9, 0x04, 1, "UNDER"},    {22, 1, 0, 10, 0x08, 1, "UPON"},
    {23, 1, 0, 9, 0x01, 1, "WITH"},     {24, 1, 0, 5, 0x01, 1, "WITHIN"},
    {PREP_TABLE_END, 0, 0, 0, 0, 0, nullptr},
};
