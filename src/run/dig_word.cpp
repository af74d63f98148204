// The record dump and the LS match trace (dig_word.h). Not built yet.
#include "run/dig_word.h"

void ls_print_dot_form(unsigned, unsigned, unsigned, const uint32_t*, const char*) {}
