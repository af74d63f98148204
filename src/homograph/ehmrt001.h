// Homograph routine 1 (ehmrt001.cpp), declared in hmrtn.h: finite verb or
// infinitive by what governs the word on its left. Its own switches:
#pragma once

#include <cstdint>

// Set by the forward scan of the comma case when it remembered an open
// verb-like word after a coordinator (CANDWD); cleared at every start of
// the left-context table. Per sentence, start value 0.
extern uint8_t CANDSW;
extern uint8_t CANDWD;
