// LEXAARTN: an indefinite article used as PER ("ten dollars an hour",
// "three times a week") becomes a preposition with its noun as object.
#pragma once

// Changes at most one article of FW to EOS. Result 0; moves CW, WP, WA, WC.
int LEXAARTN();
