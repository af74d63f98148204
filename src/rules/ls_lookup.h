// The LS look-up at one point of execution (0xCF C, 0xBF B, 0xAF A, 0x9F 9
// ... 0x3F 3; only the high nibble counts): every LS of the point is taken
// off its word and tried at every word of the sentence.
#pragma once

#include <cstdint>

void ls_lookup(uint8_t point);
