// Homograph routine 45 (ehmrt045.cpp), declared in hmrtn.h: the THAT-type
// words. For tests that follow its steps through the step hook:
#pragma once

// The name of a label of HMRTN045 as the step hook reports it ("S17a",
// "S37g", "CONJUNCTION" ...); "?" for a number outside the routine.
const char* hmrtn045_label(int label);
