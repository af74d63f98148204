// The reading swap: making one of a word's further readings (records of the
// homograph area chained through B55) the word's current reading.
#pragma once

// Puts reading r in word w's place: the two records change places, r taking
// w's identity (index, output order, clause boundary, chain link, pre-text,
// set phrase) and, by TC and w's B106, some of its meaning and text fields.
// The former word record lands in r's slot and continues the chain, so the
// chain keeps all readings in order. For an English source the word is then
// marked resolved (B53 0x10), also when r equals w. Result 0.
int MVEHM(unsigned w, unsigned r);

// The LS move of a TC assignment: finds the reading of w that fits TC under
// the selection switches (TCB2SW, TCB4SW, TCB8SW, TCB5SW; the part of speech
// when all are clear) and moves it in with MVEHM. TC 255 or 254 moves the
// reading at WP. Result 0.
int mvehm_select(unsigned w);

// Makes the reading of CW whose part of speech is TC the current one; for
// some wanted codes, when there is no such reading, rewrites the current
// reading in place into that part of speech. Walks with WP. Result 0.
int Findhm();
