// English word initialisation, the first pass of every sentence: per word the
// lexical routine number, the markup, title, heading, quotation, year, gender
// and semantic-flag steps of the line initialisation, and the corrections of
// a few dictionary codes, over FW to EOS.
#pragma once

// The pass; returns 0.
int elinit();
