// Line initialisation: the per-word steps that English word initialisation
// runs on CW, in this order: markup (format markers, figures, titles),
// title case, headings, quotation marks, years, gender and semantic flags.
// Each works on the word at CW, may move WP, leaves CW as it found it and
// returns 0.
#pragma once

int qmarkup();
int qtitlecase();
int qheading();
int qquote();
int qyear();
int qgender();
int qsemflags();
