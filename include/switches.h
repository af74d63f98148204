// The one-byte switches of a pass, written once. A pass lists its switches
// in an X-macro, one X(name) a line with the switch's comment beside it in
// /* */ (see PASS3_SWITCHES in src/english/epass3.h), and takes from the
// one list
//
//   PASS3_SWITCHES(SWITCH_DECLARE)          in the pass's header,
//   PASS3_SWITCHES(SWITCH_DEFINE)           in its unit (each starts at 0),
//   void reset_state() { PASS3_SWITCHES(SWITCH_CLEAR) }
//
// so a switch added to the list is declared, defined and cleared with the
// others, and none can be left out of the reset.
#pragma once

#include <cstdint>

#define SWITCH_DECLARE(name) extern uint8_t name;
#define SWITCH_DEFINE(name) uint8_t name = 0;
#define SWITCH_CLEAR(name) name = 0;
