// Lexicon runs: a list of terms, one per line, translated term by term into
// a two-column lexicon file. The term list becomes the run's intermediate
// text (lex_prep), the lexicon handler stands in for homograph resolution
// on a one-word term (lex_ling), and after the run the source and target
// sides (.tip, .top) are joined into base + ".lex" (lex_merge).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// ---- the lexicon handler's state --------------------------------------------
// Kept across the sentences of a run, cleared by any sentence that is not a
// one-word term and at the start of every run (lex_state_reset).
// The text of the previous one-word term (B251 of its first word), in a
// permanent block of lex_last_term_size bytes; null or "" for none.
extern char* lex_last_term;
extern size_t lex_last_term_size;
// The reading of the homograph area to take when the same term comes again;
// 0 none.
extern uint8_t lex_next_reading;

// No last term, no next reading.
void lex_state_reset();
// The permanent block of the last term is gone (the pool was emptied).
void lex_forget_pool_blocks();

// ---- the run's files -----------------------------------------------------------

// base + ".pre" and base + ".lex".
std::string lex_pre_name(const char* base);
std::string lex_lex_name(const char* base);
// True when neither base + ".pre" nor base + ".lex" is the input, the
// output or a side file of the run; otherwise the run is refused with
// "Unable to open %s for output: %s is %s %s", naming both files.
bool lex_names_spare_input();

// Copies every line of the term list (cut at its first CR and its first LF)
// into base + ".pre" as "%s $$LN\n" (written as the run's output is, put in
// place when the run succeeds: xx_open_written), closes both and returns
// the .pre file reopened for reading; null (reported through the host) when
// it cannot be written or reopened. Starts the run's lexicon handler afresh.
FILE* lex_prep(FILE* terms, const char* base);

// Reads the next line of stream into line, whole, cut at its first CR, its
// first LF and its first " $$LN"; false at the end of the stream.
bool lex_read_line(std::string& line, FILE* stream);

// A one-word term: a single record, or two whose last is the term's line
// end (end punctuation).
bool lex_one_word_term();
// The lexicon handler, run by the pass sequence in place of homograph
// resolution on a one-word term of a lexicon run; returns 1.
int lex_ling();

// Joins the .tip and .top files of the run (work_names, read where the run
// is writing them: xx_written_path) into base + ".lex", written as the
// .pre is and put in place by xx_place_written; false (reported) when a
// file cannot be opened or the lexicon file cannot be written.
bool lex_merge(const char* base);
