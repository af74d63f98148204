// Homograph routines 30 and 31 (ehmrt030.cpp), declared in hmrtn.h: the
// adjective against a participle or an -ING form.
#pragma once

#include <cstdint>

// The index of CW's -ING reading found by routine 31's current call;
// NO_WORD (none) from the start of every call until one is found, so no
// test reads a record that an earlier word's call chose.
extern uint8_t INGREADING;

// The label names of the routines' steps ("S6", "C5", "M1" ...), as the
// step hook reports them by number; "?" for a number outside the routine.
const char* hmrtn030_label(int label);
const char* hmrtn031_label(int label);
