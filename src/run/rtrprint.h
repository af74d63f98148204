// Printing the translated sentence: the sentence text built from the analysis
// area in output order, its post-edits, and the line printer that wraps the
// output at 70 columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// A line printer: one for the output file, one for the console. The pending
// line carries over from sentence to sentence, so that sentences follow each
// other on the same line. What separates a sentence from the next is owed
// until the next sentence prints, so that no line ends in it: two blanks
// between sentences, one between the parts of a cut sentence, none before
// a sentence that opens with a closing punctuation mark. No line is
// written with blanks at its end.
inline constexpr int RTR_WRAP_COLUMNS = 70;
inline constexpr int RTR_LINE_SIZE = 80;

enum class rtr_owed : uint8_t { nothing, blank, blanks };

struct rtr_printer {
  FILE* stream;
  int column;                // characters in the pending line
  char line[RTR_LINE_SIZE];  // the pending (not yet written) line
  rtr_owed owed;             // what goes before the next sentence
  bool long_line = false;    // the last line was one word longer than a line, ended already
};

// {stream, 0, empty, nothing}; done by the driver before the first sentence
// of a run.
void rtr_printer_init(rtr_printer* printer, FILE* stream);

// The three print operations of the sentence loop.
// Builds the sentence, post-edits it, keeps it in target_text and prints it
// through the wrapping printer (with no_wrap: written unchanged, no line end).
void rtr_print_output(rtr_printer* printer);
// The same text, written unwrapped after the pending line (interactive modes).
void rtr_print_sentence(rtr_printer* printer);
// The engine form of the sentence (case prefixes, codes unexpanded), for the
// lexicon-run ".top" file and the snapshots.
void rtr_print_plain(FILE* stream);

// The print step of the sentence loop: chooses the operation and the printers
// by interactive_mode; top is the ".top" stream or null.
int rtrprint(rtr_printer* output, rtr_printer* console, FILE* top);

// Adds text to the pending line with wrapping; "\n" writes the pending line.
void rtr_wrap_print(const char* text, rtr_printer* printer);
// Cuts text into words and blanks and hands them to rtr_wrap_print; the two
// blanks that separate sentences are then owed.
void rtr_print_words(const char* text, rtr_printer* printer);

// Appends the sentence, in output order, in the engine's text form.
void rtr_build_sentence(std::string& buffer);

// Case classes of a text: 0 and 1 nothing (lower case), 2 capital first
// letter ("C$"), 3 all capitals ("CC$").
// Appends text with the case class (a text "$$$" appends nothing; a first line
// feed in it is printed as '@').
void rtr_append_cased(const char* text, std::string& buffer, uint32_t case_class);
// Appends one piece with its case prefix.
void rtr_format_code(std::string_view text, std::string& buffer, uint32_t case_class);

// Turns the case prefixes into printed case, removes "$$ET" and puts the
// not-found marker in place of "$$NT".
void rtr_word_codes(std::string& text);
// The same on a NUL-terminated text in a buffer of size bytes. False, and the
// text unchanged, when the result would not fit.
bool rtr_word_codes(char* text, size_t size);

// Replaces every occurrence of from by to, left to right, resuming after
// each inserted text; an empty from changes nothing.
void rtr_replace_all(std::string& text, std::string_view from, std::string_view to);
// The same in place in a buffer of size bytes. False, and the text
// unchanged, when the result would not fit.
bool rtr_replace_all(char* text, size_t size, const char* from, const char* to);
// The same in place within the text's own length: false, and the text
// unchanged, when the replacements would make it longer.
bool rtr_replace_all(char* text, const char* from, const char* to);

// Removes every "$$ET".
void rtr_drop_et(std::string& text);

// The post-edits after rtr_word_codes, in the order they run.
void rtr_tidy_blanks(std::string& text);
void rtr_tidy_punct(std::string& text);
void rtr_expand_codes(std::string& text);
// The last step before printing: the Spanish notation of the edited text in
// Latin-1 and its passed-through texts given back as they were read, as
// print_conversion asks.
void rtr_convert_printed(std::string& text);
// A Spanish question or exclamation gets its opening mark (Latin-1 0xBF,
// 0xA1) before its first word, after any opening quotation mark or bracket:
// at the clause start marked while the sentence was built
// (RTR_CLAUSE_MARK, after a comma or colon), else at the sentence start.
// Every clause mark is removed.
inline constexpr char RTR_CLAUSE_MARK = '\x01';
void rtr_open_marks(std::string& text);
