// The LS look-up at one point of execution (0xCF C, 0xBF B, 0xAF A, 0x9F 9
// ... 0x3F 3; only the high nibble counts): every LS of the point is taken
// off its word and tried at every word of the sentence.
#pragma once

#include <cstdint>

void ls_lookup(uint8_t point);

// The points of execution, in the order the pass sequence reaches them.
inline constexpr uint8_t POE_C = 0xCF, POE_B = 0xBF, POE_A = 0xAF, POE_9 = 0x9F, POE_8 = 0x8F;
inline constexpr uint8_t POE_7 = 0x7F, POE_6 = 0x6F, POE_5 = 0x5F, POE_4 = 0x4F, POE_3 = 0x3F;
