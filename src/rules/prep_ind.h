// The id of a preposition text of any source language, used when snapshot
// text is read back.
#pragma once

// The id of the first row, over the Russian, German, English, Portuguese,
// Italian, Spanish, French and Japanese tables in that order, whose text
// equals text; 0 when none (as for the first row of each table).
int prep_index(const char* text);
