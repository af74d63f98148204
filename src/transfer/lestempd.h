// The verb pre-pass of the preposition pass: fixed Spanish meanings and
// semantic codes for a few English words, and every word without a
// dictionary meaning its own English text as meaning.
#pragma once

// Runs over FW to EOS, settled words passed over; result 0.
int lestempd();
