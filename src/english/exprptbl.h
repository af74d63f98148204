// The English preposition table.
#pragma once

#include "rules/preplu.h"

// The 24 English prepositions (PREPID 1 to 24) with the record byte (B5, B9
// or B10) and bit by which a governing word governs each, and the end row.
extern const prep_row exprptbl[25];
