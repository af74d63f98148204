// Helpers shared by the units that hold the library's exports.
#pragma once

#include <cstdint>

// buffer := at most size - 1 characters of text and a NUL (the empty text
// for a null text); returns buffer. A null buffer or a size below 1 is
// left untouched.
char* export_bounded_copy(char* buffer, int32_t size, const char* text);
