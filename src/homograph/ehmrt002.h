// Homograph routine 2 (ehmrt002.cpp), declared in hmrtn.h: adjective,
// finite verb or infinitive. Its own bytes (per sentence, start value 0):
#pragma once

#include <cstdint>

namespace hm002 {
// A verb candidate stood after a coordinator in the forward scan; cleared
// at each start of the left-context rows.
extern uint8_t NEXTVBSW;
// CW's finite-verb reading: the first of CW and its further readings of
// POS 0x04, else the last reading of the chain.
extern uint8_t VERBRD;
}  // namespace hm002

// The name of a label of HMRTN002 as the step hook reports it ("S4", "TestG",
// "C5" ...).
const char* hmrtn002_label(int label);
