// Option settings: their generic defaults, the letter options of TrOpts,
// option files, and the checked setters for the fixed-size text settings.
#pragma once

#include <cstddef>

// Every run-control setting to its generic default (no language pair yet:
// the pair's defaults follow with tres_init).
void tr_opts_init();

// Parses options ("-...", option files "@name"; empty elements are passed
// over) from argv[1] on, wherever they stand before an element "--", which
// ends them. The elements are put in order as GNU programs do: the options
// (and the "--") first, then the others in their order; returns the index
// of the first other element (the index of the closing null when there is
// none). option_errors counts what was refused. argc is not used: argv ends
// with a null element.
int tr_opts_parse(int argc, char** argv);

// The option file as an argument vector: element 0 the file name, then one
// element per non-empty line piece, then null. Null (with a message to the
// host) when the file cannot be opened or memory runs out.
char** tr_opts_read_file(const char* file_name);
void tr_opts_free_args(char** args);

// Option files name further option files at most this deep.
inline constexpr int TR_OPTS_MAX_NESTING = 16;

// field := text, cut to size - 1 characters (the cut is traced).
void tr_opts_set_text(char* field, size_t size, const char* text);
// field := text when it fits in size - 1 characters; a longer path is
// refused with a message to the host and the field keeps its value.
// A null text counts as empty.
bool tr_opts_set_path(char* field, size_t size, const char* text);
// The three customer dictionary names: the first length characters of base
// with ".cds", ".cdx" and ".cdw"; refused (names unchanged, message) when
// they would not fit their fields.
bool tr_opts_set_csd_names(const char* base, size_t length);

// -i5: plain text all in capitals, read as mode 3 with the capitals preset.
inline constexpr int INPUT_MODE_CAPITALS = 5;
// input_mode := mode with everything the mode implies: 5 is mode 3 with the
// capitals preset, every other mode clears the preset. A "$$AB" bypass of
// an earlier file ends with it.
void tr_opts_set_input_mode(int mode);
// The mode in force as the host names it (5 for mode 3 with the preset).
int tr_opts_input_mode();
// The settings of a lexicon run (-Pl, RunLexicon).
void tr_opts_lexicon_run();
// True when a setting that counts only before the dictionaries are loaded
// may change: nothing changes, or what it shapes is not made yet (fixed
// false: no dictionaries loaded, or no store made). Otherwise it is
// refused with a message to the host naming what.
bool tr_opts_before_load(const char* what, bool changes, bool fixed);
// stem_only := on (as 1 or 0), refused after the load when it would change.
bool tr_opts_set_stem_only(int on, const char* what);
