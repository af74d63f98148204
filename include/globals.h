// State that the engine shares between its units. Each section belongs to
// the units named in its heading; keep additions inside their section.
#pragma once

#include <cstdint>

#include "types.h"

// ---- sentence state: the word pointers and bounds of the analysis area ----
extern uint8_t FW, EOS, HMEND, EOSSAVE, FWSAVE;
extern uint8_t CW, WA, WB, WC, WD, WP, PW;
extern uint8_t TC;
extern uint32_t SCANCNT;
extern uint8_t ANDRES;
extern uint8_t LGA, RGA, IPA;

// ---- run control: options and settings -----------------------------------

// ---- dictionaries ----------------------------------------------------------

// ---- text input ----------------------------------------------------------

// ---- driver and sentence loop --------------------------------------------

// ---- output and printing -------------------------------------------------
