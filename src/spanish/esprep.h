// The Spanish preposition pass: three steps over the sentence, then the
// word-zero link B35 moves into B36.
#pragma once

int esprep();
