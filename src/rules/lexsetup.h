// Lexical routine selection: the word tables that give a few English words
// (function words and some troublesome verbs) a word-specific lexical
// routine, and Lexsetup, which writes that routine's number into LXNUM
// (B56) of a word and of its further readings.
#pragma once

#include <cstdint>

// A form of the exact-word table and its routine number; a null form ends a list.
struct LexExact {
  const char* form;
  uint32_t number;
};
// A stem whose rest the ending analysis must accept; a null stem ends a list.
struct LexMorph {
  const char* stem;
  uint32_t number;
  uint32_t ending_class;
  uint8_t code;
};
// A prefix of the text; a null prefix ends a list.
struct LexChar {
  const char* prefix;
  uint32_t number;
};

inline constexpr int LEX_SLOTS = 36;       // 'A' to 'Z', then '0' to '9'
inline constexpr int LEX_LIST_SEARCH = 50;  // pairs of a list searched at most

// The lists of a slot (null when the slot has none).
const LexExact* lex_exact_list(int slot);
const LexMorph* lex_morph_list(int slot);
const LexChar* lex_char_list(int slot);

// Gives word w and its further readings the routine its text (B251) selects:
// the routine number, or -1 (and nothing changes) when it selects none.
int Lexsetup(unsigned w);
// The routine number of a text, or -1.
int lex_select(const char* text);
// 1 when the text may have a routine: "$$ETTITLE", or a text that begins
// with '#', a letter or a digit.
int lex_eligible(const char* text);
// The character whose slot is searched: the text's first.
char lex_key_char(const char* text);
// 0 to 25 for a letter of either case, 26 to 35 for a digit, -1 otherwise.
int lex_slot(char c);
// The three searches: routine number or -1.
int lex_exact_match(const char* text, char key);
int lex_morph_match(const char* text, char key);
int lex_char_match(const char* text, char key);
// 1 when the ending analysis accepts rest after a stem of the morph table.
int Lex_pst_match(const char* rest, uint8_t code, uint32_t ending_class);
