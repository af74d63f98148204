// The noun phrase of the synthesis: the noun's meaning and gender, where its
// article stands, which article it takes, its contraction with a preceding
// A or DE, the article written into the before-text of the word that opens
// the phrase, and the article of the objects of a governing word.
#pragma once

// The handler of nouns (class 0x10).
int NOUNPHR();
// The meaning and gender of the noun WA (node into DMNOUN).
int NOUNGEND();
// The word before which WA's article is written (B162).
int LOCART();
// Whether the left modifier m stays before its noun (B45 0x80) or goes
// after it (0x40), with its coordinated words.
int ADJPLACE(unsigned m);
// The article of WA: none, definite or indefinite (B43).
int DETART();
// WA's contraction mark (B161): '(' after DE, '<' after A.
int NOUNPREP();
// Writes WA's article.
int ARTPRT();
// A feminine singular noun that takes the masculine article.
void ARTMASC();
// The article of the object of the governing word WC, with the A or DE the
// governor asks for.
int OBJART();
// The article text of a noun by its contraction mark, article bits and
// gender and number ("" for none).
const char* article_text(unsigned char b161, unsigned char b43, unsigned char b44);

// text, a blank and w's old before-text become w's before-text, with its
// length byte.
void join_before(unsigned w, const char* text);
// w's after-text becomes a copy of text in the temporary store, with its
// length byte (no later edit writes into a constant).
void set_after_text(unsigned w, const char* text);
