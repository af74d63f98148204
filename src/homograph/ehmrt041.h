// Homograph routines 41 and 42 (ehmrt041.cpp), declared in hmrtn.h: the
// WH-words. For tests that follow the steps through the step hook:
#pragma once

// The name of a label of HMRTN041 as the step hook reports it ("S5c",
// "S17", "RELATIVE80" ...); "?" for a number outside the routine.
const char* hmrtn041_label(int label);
