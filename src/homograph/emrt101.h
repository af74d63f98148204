// The past-form sub-routine emrt101 (emrt101.cpp), declared in hmrtn.h.
#pragma once

// The label names of its steps ("A1", "B_SCAN", "J12" ...), as the step
// hook reports them by number; "?" for a number outside the routine.
const char* emrt101_label(int label);
