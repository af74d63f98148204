// The verb stems: a verb meaning whose class names a verb type (100 and
// above) is turned into a chain of meaning nodes, one per stem of the verb,
// each with the conjugation class whose row holds the forms built on it.
#pragma once

#include <cstddef>
#include <cstdint>

struct DM;

// An entry of a stem list: a header (code VERB_STEM_HEADER | verb type)
// with its infinitive pattern ("@" any one letter), a stem with its
// conjugation class, or the end entry (VERB_STEM_END, no text).
struct VerbStemEntry {
  const char* text;
  uint16_t code;
};
inline constexpr uint16_t VERB_STEM_HEADER = 0x1000;
inline constexpr uint16_t VERB_STEM_END = 0xFFFF;
inline constexpr size_t VERB_STEM_HEADERS = 327;
inline constexpr size_t VERB_STEM_ENTRIES = 953;  // before the end entry

// The stem table searched for the Romance target languages, and the list
// searched first for target 'G'.
extern const VerbStemEntry verb_stem_table[];
extern const VerbStemEntry verb_stem_table_g[];

// Expands the node *node holds: 1 and *node := the first node of the new
// chain (whose last node leads on to the node's own next meanings), or 0
// and *node unchanged. The dictionary's nodes are never changed.
int Bstems(DM** node);
// Splits text around its word n (0 counts as 1; separators blank, "/" and
// "-"): before it, the word, and from the blank after it on. The three
// parts are temporary-store texts. 1, or 0 when the text has no word n.
int locwdi(const char* text, unsigned n, char** before, char** word, char** after);
// The first header of list whose pattern matches the end of word, or null.
const VerbStemEntry* bstems_find(const char* word, const VerbStemEntry* list);
// 1 when pattern ("@" any one letter) matches the end of word.
int bstems_match(const char* word, const char* pattern);
// The chain of stem nodes of header for the node's text split as given.
DM* bstems_build(const VerbStemEntry* header, const DM* node, const char* before, const char* word,
                 const char* after);
// The characters of pattern other than "@".
size_t bstems_len(const char* pattern);
// Copies pattern without its "@" into dest (room for bstems_len + 1).
void bstems_copy(char* dest, const char* pattern);
// A new node with the node's code bytes 12 to 14, class cls and a copy of
// text.
DM* Syn_newdm(const DM* node, const char* text, uint8_t cls);
