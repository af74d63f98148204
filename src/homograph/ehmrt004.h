// Homograph routines 4, 6 and 7 (ehmrt004.cpp), declared in hmrtn.h: the
// past participle, finite verb, infinitive or noun of a verb form.
#pragma once

// The label names of the routines' steps ("S4", "S8_2", "S7_4" ...), as the
// step hook reports them by number; "?" for a number outside the routine.
const char* hmrtn004_label(int label);
const char* hmrtn007_label(int label);
