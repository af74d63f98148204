// Homograph routine 39 (ehmrt039.cpp), declared in hmrtn.h: noun, adjective,
// adverb or preposition. For tests that follow its steps through the step
// hook:
#pragma once

// The name of a label of HMRTN039 as the step hook reports it ("A2", "Z3",
// "TO38" ...).
const char* hmrtn039_label(int label);
