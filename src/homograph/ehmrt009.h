// Homograph routine 9 (ehmrt009.cpp), declared in hmrtn.h: adverb,
// adjective or verb form for degree and direction words.
#pragma once

// The name of a label of HMRTN009 as the step hook reports it ("S12",
// "S33_4", "ADV" ...).
const char* hmrtn009_label(int label);
