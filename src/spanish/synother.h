// The synthesis handlers of verbals, prepositions and pronouns.
#pragma once

// -ING forms (classes 0x4C, 0x84, 0x8C).
int prespart();
// Infinitives (classes 0x44, 0x48, 0x58).
int SYNPOS44();
// Prepositions (class 0x50).
int SYNPOS50();
// THAN (class 0x6C).
int SYNPOS6C();
// Personal pronouns (classes 0x70, 0x74, 0x78).
int SYNPOS70();
// Relative pronouns (classes 0x7C, 0x80).
int SYNPOS7C();
