// The language pair's own part of run control: its defaults, applied after
// the generic ones, and the per-file and per-sentence hooks of the driver.
#pragma once

// Source 'E', target 'S', their names, the output conversion, the
// temporary-store size, the synthesis switch and the version texts.
int tres_init();
int tres_file_hook();
int tres_sentence_hook();
