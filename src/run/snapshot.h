// The snapshot hooks around every pass of the pass sequence.
#pragma once

// The snapshot name's extension: [0] 'b' before or 'a' after a pass, [1]
// the source language in lower case, [2] the pass letter.
extern char snapshot_ext[4];

// Before a pass: notes the pass, makes its name the stage name (with debug
// bit 0x04 also "Now attempting %s" to the host).
void snapshot_before_pass(const char* base, char letter, const char* name);
// After the pass noted last.
void snapshot_after_pass(const char* base);
