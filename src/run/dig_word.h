// The text form of one word record for the snapshots, and the trace of an
// LS rule that matched.
#pragma once

#include <cstdint>
#include <cstdio>

// The LS match trace, written to standard output when debug_options is
// 0xFFFF or has bit 0x01: the word, the rule's point of execution, its
// entries (count of them) and its source text (null when it has none).
void ls_print_dot_form(unsigned word, unsigned poe, unsigned count, const uint32_t* codes,
                       const char* rule_text);
