// Source verb and clitic splitting for Spanish and Portuguese source texts:
// a verb form written as one word with its object pronouns ("DA'MELO",
// "FAZ4E-LO") becomes a verb node followed by one or two pronoun nodes
// before the dictionary look-up. The sentence loop runs it only for the
// sources 'S' and 'P'.
#pragma once

#include <string>

struct llin_word;

// The idiom-flags byte of the nodes of a split word.
inline constexpr unsigned char SIP_VERB_FLAG = 137;
inline constexpr unsigned char SIP_PRON1_FLAG = 10;
inline constexpr unsigned char SIP_PRON2_FLAG = 11;

// Splits the words of the list in place (the splitter of source_language);
// new nodes are taken from the temporary store, and the list is numbered
// again from 1 after each split.
void sipavp(llin_word* list);

// The splitters: 1 when word was split, with the verb and the first and
// second pronoun in the temporary store (empty texts when absent); 0, and
// the outputs untouched, when it was not.
int sip_split_spanish(const char* word, char** verb, char** pron1, char** pron2);
int sip_split_portuguese(const char* word, char** verb, char** pron1, char** pron2);

// A split in progress: the text being cut, the parts found so far, and the
// Portuguese lost-letter flag and mesoclisis ending.
struct SipWork {
  std::string text;
  std::string verb, pron1, pron2;
  bool lost_letter = false;
  std::string mesoclisis;
};
extern SipWork sip_work;
