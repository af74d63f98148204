// Capitalisation after transfer: which Spanish words keep the capital of
// their English word, and the case of before-texts. The last step of the
// rearrangement pass.
#pragma once

// Settles B105 bit 0x10 and the before-text case of B170 for the printer.
// Result 0.
int lescapsr();
