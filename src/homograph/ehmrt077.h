// The flag that HMRTN077 keeps in its unit.
#pragma once

#include <cstdint>

// Set when an adjective, adverb or participle after CW is not followed by
// the end of its clause; cleared at each run.
extern uint8_t hm077_flag;
