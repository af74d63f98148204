// Homograph routine 38 (ehmrt038.cpp), declared in hmrtn.h: noun or
// adjective. For tests that follow its steps through the step hook:
#pragma once

// The name of a label of HMRTN038 as the step hook reports it ("A1", "C11",
// "NOUN" ...).
const char* hmrtn038_label(int label);
