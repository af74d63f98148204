// Spanish word-order rearrangement of the output order B192/B193, in its
// fixed order of steps.
#pragma once

#include <cstdint>

// The pass's switches, per sentence, start value 0 (sentence_state_reset()).
// REARRSW: 1 only while transpr has sprearr make the move of one predicate.
extern uint8_t REARRSW;
// The last word of the phrase that transpr_scan found.
extern uint8_t PHRASEEND;

// The pass: every step below in its order, each after its trace line, then
// the IT and THEY routines and the capitalisation, on the output order as
// the sentence start set it (aa_order_init) and the transfer routines moved
// it. Result 0.
int esrearr();

// Its steps, each seeing the order the steps before it left; result 0.
// REARRSW := 0.
int rearr_clear();
// A preposition whose object stands before it goes before the object.
int preprr();
// A word linked by B20 to a head before it moves, with its group, before
// that head.
int adnom();
// An apposition that stands before its word goes after it.
int appos();
// A left modifier of a noun goes after it unless it keeps its place.
int adjrearr();
// Predicates marked to go before their subjects go there; with REARRSW 1
// only the predicate in WP.
int sprearr();
// A phrase marked to be fronted goes before its predicate.
int transpr();
// The last word of the phrase that begins at WC, into PHRASEEND; WC and WP
// are kept.
int transpr_scan();
// Adverbs move next to the words they modify.
int advrearr();
// QUE (and LO) where the clauses word zero's B18 and B22 name begin.
int addque();
// Y becomes E before an I sound, O becomes U before an O sound.
int changeyo();
