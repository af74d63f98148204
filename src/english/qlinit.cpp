// Line initialisation of each word (qlinit.h). Not built yet: every step
// leaves the word as it is.
#include "english/qlinit.h"

int qmarkup() { return 0; }
int qtitlecase() { return 0; }
int qheading() { return 0; }
int qquote() { return 0; }
int qyear() { return 0; }
int qgender() { return 0; }
int qsemflags() { return 0; }
