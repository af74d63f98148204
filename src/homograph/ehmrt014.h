// Homograph routine 14 (ehmrt014.cpp), declared in hmrtn.h: adverb, noun,
// adjective or verb form for particles and adverbs after verbs.
#pragma once

// The name of a label of HMRTN014 as the step hook reports it ("S12",
// "S13_1", "ADV" ...).
const char* hmrtn014_label(int label);
