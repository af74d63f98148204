// Homograph routine 21 (ehmrt021.cpp), declared in hmrtn.h: adjective,
// participle or finite verb of an -ED form.
#pragma once

#include <cstdint>

// The last adjective reading of CW's chain (CW itself when it has none),
// set by routine 21 before its tests; VBSAVE (globals.h) holds the last
// finite-verb reading beside it.
extern uint8_t ADJSAVE;

// The label names of the routine's steps ("S6", "S13_6" ...), as the step
// hook reports them by number; "?" for a number outside the routine.
const char* hmrtn021_label(int label);
