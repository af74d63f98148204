// Line initialisation: the per-word steps that English word initialisation
// runs on CW, in this order: markup (format markers, figures, titles),
// title case, headings, quotation marks, years, gender and semantic flags.
// Each works on the word at CW, may move WP, WA and WB, leaves CW as it
// found it and returns 0.
#pragma once

#include <cstdint>

int qmarkup();
int qtitlecase();
int qheading();
int qquote();
int qyear();
int qgender();
int qsemflags();

// ---- the steps that qmarkup runs, in this order ---------------------------
// "$$DTM" as the sentence's first word makes the document type 'M'.
int qdtm();
// A code word ("$$TITLE", "$$FIG" ...) becomes a format marker (POS 0xE4)
// whose BPQ names the code.
int qfmttag();
// Figure start and end markers: not translated; word zero's B50 0x80 set
// from the start marker on and cleared at the end marker. Leaves WP at
// word zero.
int qfigure();
// The same for title start and end markers.
int qtitlemark();

// ---- title detection -------------------------------------------------------
// Decides whether the whole sentence is written as a title and, when it is,
// ORs TC (0x08 all capitals, 0x04 initial capitals) into B105 of every word
// and reading from FW to EOS - 1. Leaves CW moved.
int qtitle();
// Set by qtitle at its start: every capitalised word so far is in all
// capitals; the sentence may still be a title.
extern uint8_t TITLECAPSSW, TITLEOKSW;

// ---- quotation marks -------------------------------------------------------
// Links every word and reading between a closing mark at CW and the nearest
// opening mark before it: B109 the closing mark, B110 the opening mark.
int qquotelink();
// The open marks of the sentence, cleared when qquote runs at FW and by the
// sentence reset: a "'" mark, another POS 0xC8 mark, "<" (with its word) and
// "<<" (with its word).
extern uint8_t QSQUOTESW, QOQUOTESW, QANGLESW, QANGLEWP, QDANGLESW, QDANGLEWP;
