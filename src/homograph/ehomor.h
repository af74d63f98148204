// Homograph resolution, the pass: groups proper names, cancels the set
// phrases that a homograph contradicts, and walks the sentence twice,
// offering each word whose reading is still open to the homograph routine of
// its HMNUM (homograph_routine_table); between the walks it runs question
// analysis when the sentence is a question. The routines themselves and the
// choice operations are declared in hmrtn.h.
#pragma once

#include "homograph/hmrtn.h"

// The whole step for one sentence: HM2SW off, word zero's question verb
// cleared, the proper-noun scan, the first walk, the question test (and
// equest), HM2SW on, the second walk. Result 0.
int ehomor();
// One walk over FW to EOS; which one is given by HM2SW. The first walk
// starts with homor_sls_cancel. Result 0.
int homor_pass();
// Runs the routine of CW's HMNUM (after clearing SWA, SWB, TESTSW and TC),
// between the traces "Executing" and "Finished". 1 when a routine ran, 0
// for HMNUM 0 or a number past the table.
int exec_homograph();
// The set-phrase check before the first walk: a phrase whose homograph word
// contradicts it is cancelled. Result 0.
int homor_sls_cancel();
// Offers propnoun the words that may begin a proper name. Result 0.
int homor_propnoun_scan();
// The routine table, indexed by HMNUM: entry 0 null, entry n HMRTNnnn.
inline constexpr unsigned HOMOGRAPH_ROUTINES = 84;
extern const HmRoutine homograph_routine_table[HOMOGRAPH_ROUTINES];

// Test seams. A test may put its own routine in place of table entry n
// (null puts the table's own back); exec_homograph and hm_handover then run
// it. Returns the replacement that stood before.
HmRoutine homograph_routine_replace(unsigned n, HmRoutine r);
// What ehomor runs for question analysis and the proper-noun scan for a
// name: equest and propnoun unless a test replaced them.
extern HmRoutine homor_equest_call;
extern HmRoutine homor_propnoun_call;
