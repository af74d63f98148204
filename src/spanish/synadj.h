// The synthesis handlers of adjectives, determiners, comparatives,
// ordinals, adverbs, past participles, English articles, numbers and the
// infinitive particle, and the agreement they share.
#pragma once

// Gender and number of the adjective or participle CW from its referent.
int PREDAGR();
// The adjective meaning of CW (else its first) into DMADJ; 0 when none.
int ADJMEAN();
// The A or DE an adjective or adverb asks for, written into the article of
// the noun after it.
int ADJCONTR();
int SYNPOS20();  // adjectives (0x20)
int SYNPOS24();  // pronominal determiners (0x24)
int SYNPOS28();  // comparatives (0x28)
int SYNPOS2C();  // ordinals (0x2C)
int SYNPOS30();  // adverbs (0x30)
int SYNPOS38();  // past participles (0x38, 0x88)
int SYNPOS3C();  // English articles (0x3C)
int SYNPOSA0();  // numbers (0xA0)
int SYNPOSA8();  // the infinitive particle (0xA8)
