// Definitions of the engine's shared state declared in globals.h, in the
// same sections.
#include "globals.h"

// ---- sentence state --------------------------------------------------------
AA* aa_table = nullptr;
uint8_t FW = 1, EOS = 0, HMEND = 150, EOSSAVE = 0, FWSAVE = 1;
uint8_t CW = 0, WA = 0, WB = 0, WC = 0, WD = 0, WP = 0, PW = 0;
uint8_t TC = 0;
uint32_t SCANCNT = 0;
uint8_t ANDRES = 0;
uint8_t LGA = 0, RGA = 0, IPA = 0;

// ---- run control: options and settings -----------------------------------

// ---- dictionaries ----------------------------------------------------------

// ---- text input ----------------------------------------------------------

// ---- driver and sentence loop --------------------------------------------

// ---- output and printing -------------------------------------------------
