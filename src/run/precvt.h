// Pre-conversion of raw text into the intermediate text (the ".pre" file):
// one sentence per line, each line opened by a numbered "$$&TEST" header,
// words in the engine's text form (upper case with "C$" / "CC$" case
// prefixes, "$$" codes) and punctuation as separate tokens. The sentence
// reader (nextsent) reads it back in input modes 2 and 3.
//
// The converter is four units: precvt1 (the token reader, the sentence-end
// decision and WriteWord), prec_str (splitting a token, writing its front
// and back punctuation), prec_for (the engine's text form of a word) and
// prec_se (the sentence-end test for a full stop, XXIsSE).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// A raw token is cut at this many characters; the rest is the next token.
inline constexpr size_t PREC_TOKEN_MAX = 200;
// A line is ended before a token once this many tokens stand on it.
inline constexpr int PREC_LINE_TOKENS = 120;

// ---- precvt1 ----------------------------------------------------------------

// Converts the whole of in into out; 1 when done, 0 (with a message to the
// host) when the output could not be written.
int precvt(FILE* in, FILE* out);
// Resets the text-input state of a run: the case state to its preset, the
// sentence text and the word list to none. The file driver calls it at the
// start of every run.
void precvt_reset();

// ---- prec_str ---------------------------------------------------------------

// Character classes of the pre-conversion (0 belongs to none).
bool prec_is_front(int c);
bool prec_is_back(int c);
bool prec_is_closing(int c);
bool prec_is_final(int c);
bool prec_is_printable_back(int c);

// Splits token into its leading punctuation, word and trailing punctuation.
// prev_end is the character that ended the previous token ('\n' at the
// start of a line).
void GetWord(std::string& word, std::string& front, std::string& back, std::string_view token,
             int prev_end);
// The front punctuation as it is written (without the blank before it).
void TokenFront(std::string& out, std::string_view front);
// The back punctuation as it is written, with its own blanks.
void TokenBack(std::string& out, std::string_view back, int se);

// ---- prec_for ---------------------------------------------------------------

// Whether a raw word is one of the in-text codes written with one '$': "$L",
// "$LS", "$S", "$T", "$P", "$NP" or "$ND", each with at most two digits
// after it, and nothing more ("$HOME" and "$5" are text).
bool prec_is_code_word(std::string_view word);
// The word in the engine's text form (reads sentence_case).
void FormatToken(std::string& out, std::string_view word);
// Upper case with "C$" before each capital, or "CC$" before a word whose
// letters are all capitals; a word without letters is unchanged.
void FormatCase(std::string& out, std::string_view word);

// ---- prec_se ----------------------------------------------------------------

// 1 when the full stop after current ends the sentence, judged by the words
// before and after it.
int XXIsSE(std::string_view current, std::string_view previous, std::string_view next);
