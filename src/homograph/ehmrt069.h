// The FROM ... TO test of HMRTN069, and the names of its blocks for the
// step hook.
#pragma once

// TESTSW := 1 when WD is FROM and WA and WB have the same text or share a
// semantic category (CW and WC stand in for them during the test and are
// put back); else 0.
void hm069_from_test();
// The label name of a block of HMRTN069 ("A", "K", "U2" ...), "?" outside.
const char* hmrtn069_label(int label);
