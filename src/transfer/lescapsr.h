// Capitalisation after transfer: which Spanish words keep the capital of
// their English word, and the case of before-texts. The last step of the
// rearrangement pass.
#pragma once

// Settles B105 bit 0x10 and the before-text case of B170 for the printer.
// Result 0.
int lescapsr();
// Marks the words that keep their capital (B105 0x10). Result 0.
int LEXCAPSR();
// CW := FW; 1 when the first word's English form began with a capital.
int lescapsr_first_capital();
