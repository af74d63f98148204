// LEXUSING: the meaning of the -ING form USING for the Spanish side.
#pragma once

// CW is USING. LXMNG 1 after a subordinating conjunction (adverbs passed),
// 2 after other words or at FW in a clause with a predicate. Result 0;
// moves WP.
int LEXUSING();
