// Output reordering: moving a group of words to another place in the output
// order (B192 position of a word, B193 word at a position), never the
// records themselves.
#pragma once

// Moves the group LGA..RGA (record indexes) so that it stands right before
// IPA in the output order, widening it over an adjacent bracket or
// quotation mark. IPA may be the end pseudo-word (EOSSAVE + 1): the group
// then moves to the end. Failures only trace. Result 0.
int RMVE();

// Range check of one RMVE position against FWSAVE..EOSSAVE (EOSSAVE + 1 for
// the insertion point); 1 in range, 0 after tracing the error.
int CKBSES(int position, bool insertion_point);

// With verbose tracing: B192 and B193 of records 1 to EOS.
void RMVE_dump();
