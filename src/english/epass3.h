// Pass 3: subject and predicate of each clause over FW to EOS; a question
// (end record BPQ 207) first has every word marked.
#pragma once

int epass3();
