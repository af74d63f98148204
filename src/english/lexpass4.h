// The English lexical routines that pass 4's lexical pass runs once the
// sentence is linked. Each takes no arguments, works on CW (the word the
// pass is at) and the other word pointers, leaves CW as it found it, and
// returns 0. LEXITRTN and LEXTHEYR are declared beside their rearrangement
// halves (lexitrtn.h, lextheyr.h).
#pragma once

#include <cstdint>

int LEXOFRTN();  // OF-objects (once, before the word loop)
int LEXGOIVB();  // object-and-infinitive verbs
int LEXNCOVB();  // passive NCO verbs
int LEXPOS5C();  // participle clauses after a subordinating word
int LEXPOS7C();  // relative pronouns
int LEXTENSR();  // present or past of an ambiguous verb form
int LEXCOMPR();  // measure phrases before comparatives
int LEXNATNR();  // nationality words
int LEXTHERT();  // THE ... THE
int LEXPOS24();  // antecedents of POS 0x24 pronouns
int LEXNMRTN();  // verbal-noun readings (after the loop)
int LEXAMBHU();  // human or non-human nouns (after the loop)
int LEXAMBGN();  // gender of human nouns of either gender (after the loop)
int LEXARTIC();  // article usage (after the loop)

// LEXTHERT: the clause number it gives the clause THE opens. Kept from one
// run of the routine to the next, and over the sentences of a run.
extern uint8_t THECL;
// LEXTHERT's flags, cleared at every entry: K, the comparative keeps its
// head; Q, the comparative is a quantity word.
extern uint8_t THEKSW, THEQSW;
// The name of a label of LEXTHERT's steps, for the step hook of tests.
const char* lexthert_label(int label);
