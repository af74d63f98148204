// Printing a meaning text around its inflected word, the separating blank,
// keeping the word's meaning number, and the written accent of the word
// being printed.
#pragma once

#include <cstddef>

struct DM;

// The part of the last meaning text printed by print_meaning_word that
// follows its inflectable word.
struct MeaningRest {
  const char* text;
  size_t length;
};
extern MeaningRest meaning_rest;
// The copy of CW's B145 kept by save_meaning_number.
extern unsigned char kept_meaning_number;

// Prints the node's text up to the end of its inflectable word and keeps the
// rest.
void print_meaning_word(const DM* node);
// Prints the rest kept by print_meaning_word.
void print_meaning_rest();
// A blank, unless the last character written is "-" or "/".
void infl_space();
void save_meaning_number();
void restore_meaning_number();
// Writes the accent mark after the stressed vowel of the word just printed.
void ADDACCNT();
// Removes the last accent mark of the word being printed.
void drop_accent();

// The noun DMNOUN inflected for CW's number, with the adjectives its
// meaning holds before or after it.
int NOUNSYN();
// The adjective DMADJ made to agree with CW's B44 (which it completes), in
// its short form before a noun, after its degree prefix.
int ADJSYN();
// The article and MA'S before a compared adjective.
void adj_degree_prefix();
// The -MENTE adverb of the adjective DMADJ.
int MENTESYN();
