// Cutting a sentence in two after a word, and bringing its second part to
// the front of the analysis area once the first part has been printed.
#pragma once

#include <cstdint>

// Cuts the sentence after word w (FW <= w < EOS; otherwise nothing happens);
// the rest is translated afterwards as a sentence of its own. Result 0.
int sent_end_word(unsigned w);
// Moves the rest of a cut sentence to records FW..; result 0.
int sent_split_restore();
// Forgets a cut that was never restored (a run that ended between the cut
// and its restore); done where a run starts.
void sent_split_reset();
// B0, B59, B192 and B193 of record index := n.
void sent_renumber(unsigned index, unsigned n);
