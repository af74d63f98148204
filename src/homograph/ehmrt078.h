// The flags of HMRTN078 and the names of its blocks for the step hook.
#pragma once

#include <cstdint>

// The coordinator flag of the correlative scan and the separator flag of
// the left look; cleared at the start of each run.
extern uint8_t hm078_coordsw;
extern uint8_t hm078_sepsw;
// The label name of a block of HMRTN078 ("A", "E", "M7" ...), "?" outside.
const char* hmrtn078_label(int label);
