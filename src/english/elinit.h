// English word initialisation, the first pass of every sentence: per word the
// lexical routine number, the markup, title, heading, quotation, year, gender
// and semantic-flag steps of the line initialisation, over FW to EOS.
#pragma once

int elinit();
