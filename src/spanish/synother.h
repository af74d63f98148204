// The synthesis handlers of the noun phrase, adjectives, participles,
// verbals and pronouns that the verb phrase hands words to. Until their
// own handlers are built: OBJART and SYNPOS70 do nothing, SYNPOS38,
// SYNPOS44 and prespart conjugate the word with VERBSYN.
#pragma once

// Past participles (classes 0x38, 0x88).
int SYNPOS38();
// Infinitives (classes 0x44, 0x48, 0x58).
int SYNPOS44();
// -ING forms (classes 0x4C, 0x84, 0x8C).
int prespart();
// Personal pronouns (classes 0x70, 0x74, 0x78).
int SYNPOS70();
