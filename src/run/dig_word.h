// The text form of one word record for the snapshots, and the trace of an
// LS rule that matched.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes record w of the analysis area as text: its header line, its
// texts, meanings, category bitmap and semantic names, its first clue node,
// its current SMC set, the misc line and the raw bytes 2-63 and 84-191 in
// eight rows. B88-B90 of the record first become the low three bytes of
// its LS number (B210).
void dig_word_write(FILE* stream, unsigned w);

// The LS match trace, written to standard output when debug_options is
// 0xFFFF or has bit 0x01: the word, the rule's point of execution, its
// entries (count of them) and its source text (null when it has none).
void ls_print_dot_form(unsigned word, unsigned poe, unsigned count, const uint32_t* codes,
                       const char* rule_text);
