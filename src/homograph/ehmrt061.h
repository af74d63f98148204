// The values HMRTN061 keeps in its unit, and the names of its steps for the
// step hook.
#pragma once

#include <cstdint>

// The -ED flag: cleared at each run, set when the verb found for CW's
// clause is of routine 20 or 21; read by the last test.
extern uint8_t hm061_edsw;
// WD as it stood before the noun look of block V.
extern uint8_t hm061_wdsave;
// The label name of a step of HMRTN061 ("S1", "X2", "Y9" ...), "?" outside.
const char* hmrtn061_label(int label);
