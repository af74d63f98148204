// The verb phrase: the synthesis handler of finite verbs and modals and the
// routines that decide the Spanish form of a verb (person, agreement,
// voice, mood, tense, clitic objects).
#pragma once

// The handler of classes 0x04, 0x08, 0x40 and 0x54; result 0.
int VERBPHR();
// Person and number of CW from its subject WA.
int VERBAGR();
// Passive and reflexive voice of CW.
int VERBVOICE();
// The human subject WA of a passive predicate.
int PSVSUBJ();
// The subjunctive of CW.
int SUBJNCT();
// Object pronouns of CW that become clitics.
int VERBOBJCL();
