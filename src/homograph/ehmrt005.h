// Homograph routine 5 (ehmrt005.cpp), declared in hmrtn.h: noun, adjective
// or verb. Its own byte (per sentence, start value 0; set again at each
// second-walk start, before any read):
#pragma once

#include <cstdint>

namespace hm005 {
// CW's first adjective reading (CW itself or the first on its chain) has
// B134 bit 0x80.
extern uint8_t ADJSW;
}  // namespace hm005

// The name of a label of HMRTN005 as the step hook reports it ("S31",
// "S43_2", "NOUN" ...).
const char* hmrtn005_label(int label);
